#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""What a screen reader is told in one language, checked for meaning against
what the rules did: games of Ann and three computer players, played offscreen
by told_game, each round heard as ../support/heard.py hears it (who moved
where, what was paid to whom, who went bankrupt, no amount dropped, no two
numbers in a row), and each purchase of Ann's told with its place and what
she has left.

    heard_for_meaning.py TOLD_GAME LANGUAGE

The games are chosen so that between them every kind of fact is told: Ann
passing GO, paying rent, being paid, going bankrupt, a computer player going
bankrupt, a round told tightly, the game's end. A choice that stopped showing one fails, so
that the check never passes for want of anything to check."""

import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import heard  # noqa: E402

GAMES = ((3, 40), (7, 40), (11, 40))  # seed, most rolls


def play(told_game, language, seed, rolls):
    """What was told after each of Ann's rolls and purchases, and the record."""
    with tempfile.TemporaryDirectory() as scratch:
        record = os.path.join(scratch, "record.jsonl")
        played = subprocess.run([told_game, language, str(rolls), str(seed)],
                                env=dict(os.environ, TOLLMARK_RECORD=record,
                                         QT_QPA_PLATFORM="offscreen"),
                                capture_output=True, text=True, timeout=300)
        if played.returncode != 0:
            sys.exit(f"told_game {language} {rolls} {seed} failed ({played.returncode}):\n"
                     + played.stderr)
        with open(record) as lines:
            events = [json.loads(line) for line in lines]
    told = [line.split("\t") for line in played.stdout.splitlines()]
    return [(what, sentences) for what, *sentences in told], events


def check_purchase(words, where, said, event):
    """Ann's purchase told with its place and what she has left."""
    place, left = words.space(event["place"]), event["balances"][heard.ANN]
    problems = heard.missing_facts(words, "Ann's purchase", " ".join(said),
                                   [heard.ANN, place], [left])
    expected = words.sentence(words.phrase("%1 bought %2, has %3", heard.ANN, place,
                                           words.number(left)))
    if expected not in said:
        problems.append(f"{expected!r} not in {said!r}")
    return [f"{where}: {p}" for p in problems]


def shown(events):
    """The kinds of fact a stretch of the record holds."""
    kinds = set()
    moves = [e for e in events if e["event"] == "move"]
    for move in moves:
        own = move["mover"] == heard.ANN
        if own and move["go"]:
            kinds.add("Ann passing GO")
        if own and move["creditor"]:
            kinds.add("Ann paying rent")
        if move["creditor"] == heard.ANN:
            kinds.add("Ann being paid")
        if move["bankrupt"]:
            kinds.add("Ann going bankrupt" if own else "a computer player going bankrupt")
    return kinds


def main():
    told_game, language = sys.argv[1], sys.argv[2]
    words = heard.Words(language)
    problems, kinds, rounds = [], set(), 0
    for seed, rolls in GAMES:
        told, events = play(told_game, language, seed, rolls)
        words.learn_numbers(events[:1])
        owns = [i for i, e in enumerate(events) if e["event"] == "move" and e["mover"] == heard.ANN]
        purchases = iter(e for e in events if e["event"] == "purchase" and e["buyer"] == heard.ANN)
        if len(owns) != sum(what == "said" for what, _ in told):
            problems.append(f"game {seed}: {len(owns)} moves of Ann's recorded, "
                            f"{sum(what == 'said' for what, _ in told)} told")
            continue
        spans = iter(zip(owns, owns[1:] + [len(events)]))
        for index, (what, said) in enumerate(told):
            where = f"game {seed}, line {index + 1}"
            if what == "bought":
                problems += check_purchase(words, where, said, next(purchases))
                continue
            begin, end = next(spans)
            span = events[begin:end]
            if events[begin]["bankrupt"]:
                # With no human left the game plays on to its end, told as
                # who leads and how it ended, not move by move.
                span = span[:1] + [e for e in span if e["event"] in ("fortune", "won")]
                kinds |= {"the game's end" for e in span if e["event"] == "won"}
            problems += heard.check_heard(words, where, said, span)
            kinds |= shown(span)
            if any(words.phrase("%1 %2", e["mover"], words.space(e["place"]),
                                disambiguation="player, place") in " ".join(said)
                   for e in span if e["event"] == "move"):
                kinds.add("a round told tightly")
            rounds += 1
    wanted = {"Ann passing GO", "Ann paying rent", "Ann being paid", "Ann going bankrupt",
              "a computer player going bankrupt", "a round told tightly", "the game's end"}
    if wanted - kinds:
        problems.append(f"the games no longer show {', '.join(sorted(wanted - kinds))}: "
                        "choose others")
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print(f"{language}: {rounds} rounds heard for meaning, showing {', '.join(sorted(kinds))}")


main()
