#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""How fast the screen reader's voice speaks the game's narration in each language.

The game estimates how long a sentence takes to say (speech_ms in
window/SpeechTime.cpp) from a per-language voice: milliseconds per 100 letters,
a number's letters against its English words, and the pauses at commas and
full stops. English was timed through the screen reader itself; the other
languages are measured here, with the same synthesiser the screen reader
drives (espeak-ng), on sentences of the kind the game says during a round.

What it does:

1. Builds sentences in each of the game's languages (its catalogues in
   translations/) the way window/Phrases.cpp puts them together
   (a roll, a round of the computer players ending with the next turn, a
   purchase, who leads, a bankruptcy, the fortunes, the last round), with the
   players Ann, Bob, Cid and Dee, the translated space names, and money and
   plural forms as the game itself writes them in that language (it asks
   tools/in_language). The same random game is told in every language.
2. Says each one with `espeak-ng -v LANG -s RATE -w FILE` and takes the time
   from the first to the last sample louder than 1% of full scale. RATE is
   the one speech-dispatcher gives espeak-ng at the screen reader's default
   rate (EspeakNormalRate in its espeak-ng module configuration, 170 words a
   minute unless changed there).
3. Measures each language's pause at a comma and at a full stop inside a
   sentence by saying sentences with and without them; a language keeps
   English's pauses unless its own differ from English's by more than 80 ms.
4. Scales every measurement by one factor, the one that makes the English
   measurements fit English's constants from the screen reader (5350 ms per
   100 letters with numbers as their English words), so that every language
   is in the screen reader's time, then fits each language's ms per 100
   letters and number factor by least squares.
5. Prints the table and each language's errors against its measurements;
   with --write, puts each language's voice in its catalogue (the context
   Speech, which the game estimates with) and a spread of its measured
   sentences in translations/speech-<code>.tsv, which
   tests/window/speech_estimate_test.cpp holds the estimate to: those told
   during play, short to long. The last round, read out on request, is
   measured and fitted but left out of the rows: it runs 15 to 30 s in the
   translations, where the estimate may be a second or more out.

Run it by hand when a translation or the synthesiser changes, or a language
is added:

    cmake --build build/release --target in_language
    python3 bench/speech_rates.py --write      # measure and write
    python3 bench/speech_rates.py --rows 30    # more rows per language

It needs espeak-ng's command line program and its voices (Debian: apt-get
install espeak-ng), and takes about half a minute.
"""

import argparse
import array
import os
import random
import re
import subprocess
import sys
import tempfile
import wave
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRANSLATIONS = os.path.join(ROOT, "translations")
# The game's languages are its catalogues, English first; espeak-ng names its
# voices by the same codes.
LANGUAGES = ["en"] + sorted(
    re.fullmatch(r"tollmark_(.+)\.ts", name).group(1) for name in os.listdir(TRANSLATIONS)
    if re.fullmatch(r"tollmark_(.+)\.ts", name) and name != "tollmark_en.ts")
# The game's own answers to how it writes a number or a plural text.
IN_LANGUAGE = os.path.join(ROOT, "build", "release", "tools", "in_language")
SPEECHD_MODULE_CONF = "/etc/speech-dispatcher/modules/espeak-ng.conf"
ESPEAK_DEFAULT_RATE = 175
# How far the estimate may be from a measured sentence: English's own
# tolerance, and the most any language may need.
ENGLISH_MOST_MS = 600
MOST_MS = 1000

# English's voice in window/SpeechTime.cpp, fitted to the screen reader.
ENGLISH = {"ms_per_100_letters": 5350, "comma_ms": 270, "stop_ms": 325, "gap_ms": 530,
           "number_percent": 100}
# A pause that differs from English's by more than this is the language's own.
PAUSE_TOLERANCE_MS = 80
# A sample louder than this share of full scale is sound.
SOUND_THRESHOLD = 0.01

PLAYERS = ["Ann", "Bob", "Cid", "Dee"]
SPACES = ["GO", "Druids Camp", "Dragons Lair", "Elves Keep", "Fairy Meadow", "Ghouls Gate",
          "Gnomes Guild", "Goblin Cave", "Giants Hill", "Hydras Hideout", "Kobolds Stronghold",
          "Lichs Domain", "Mimics Mouth", "Ogres Pit", "Skeletons Grave", "Dwarves Mine",
          "Trolls Tower", "Unicorn Falls", "Vampires Crypt", "Wyvern Woods", "Zombie Inn",
          "Werewolf Ridge", "Mages Fire", "Warlocks Cove", "Halfling Holm"]
RENTS = [25, 50, 75, 150, 175, 350]
BALANCES = [75, 200, 400, 625, 750, 1000, 1050, 1100, 1750, 2400, 12500, 88325, 100000]
GO_PAYOUT = 200
AWARD = 100000
CUT_TO = 25


# --- the catalogues ---------------------------------------------------------

class Catalogue:
    """The Phrases and Space texts of one language, as the game looks them up."""

    def __init__(self, language):
        self.language = language
        self.texts = {}
        path = os.path.join(ROOT, "translations", "tollmark_%s.ts" % language)
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                comment = message.findtext("comment") or ""
                translation = message.find("translation")
                forms = [form.text or "" for form in translation.iter("numerusform")]
                # Of a text with shorter forms, the whole one is spoken.
                whole = [form.text or "" for form in translation.iter("lengthvariant")][:1]
                text = forms if forms else (whole[0] if whole else translation.text)
                if text and translation.get("type") not in ("unfinished", "obsolete", "vanished"):
                    self.texts[(name, source, comment)] = text

    def tr(self, source, comment="", context="Phrases", n=None):
        if n is not None:
            # The plural form the game chooses for n, %n filled in.
            return game_in(self.language).ask("text %s\t%s\t%d" % (context, source, n))
        text = self.texts.get((context, source, comment), source)
        return text[0] if isinstance(text, list) else text

    def space(self, name):
        return self.tr(name, context="Space")


class InLanguage:
    """The game itself, asked how it writes in a language (tools/in_language)."""

    def __init__(self, language):
        self.process = subprocess.Popen([IN_LANGUAGE, language], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")

    def ask(self, query):
        self.process.stdin.write(query + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().rstrip("\n")


_asked = {}


def game_in(language):
    if language not in _asked:
        _asked[language] = InLanguage(language)
    return _asked[language]


def number(language, value):
    """A whole number as the game writes an amount (language::number)."""
    return game_in(language).ask("number %d" % value)


def fill(pattern, *args):
    return re.sub(r"%([1-9])",
                  lambda m: args[int(m.group(1)) - 1] if int(m.group(1)) <= len(args)
                  else m.group(0), pattern)


# --- the sentences, put together as window/Phrases.cpp does --------------------

class Phrases:
    def __init__(self, catalogue):
        self.c = catalogue
        self.lang = catalogue.language

    def money(self, amount):
        return number(self.lang, amount)

    def list_of(self, first, next_):
        return fill(self.c.tr("%1, %2"), first, next_)

    def sentence(self, parts):
        said = ""
        for part in parts:
            if part:
                said = self.list_of(said, part) if said else part
        if not said:
            return said
        if said[0].isascii():
            said = said[0].upper() + said[1:]
        return fill(self.c.tr("%1."), said)

    def names(self, names):
        said = names[0]
        for i, name in enumerate(names[1:], 1):
            said = (fill(self.c.tr("%1 and %2"), said, name) if i + 1 == len(names)
                    else self.list_of(said, name))
        return said

    def turn_parts(self, name, for_sale):
        return [fill(self.c.tr("%1's turn"), name), self.c.tr("for sale") if for_sale else ""]

    def rent_paid(self, move, with_amount):
        rent = self.money(move["rent"])
        if move["bankrupt"]:
            return (fill(self.c.tr("paid %1 %2 and is bankrupt"), move["creditor"], rent)
                    if with_amount else fill(self.c.tr("paid %1 and is bankrupt"), move["creditor"]))
        return (fill(self.c.tr("paid %1 %2"), move["creditor"], rent) if with_amount
                else fill(self.c.tr("paid %1"), move["creditor"]))

    def named_landing(self, mover, die, place):
        return fill(self.c.tr("%1 %2 %3"), mover, self.money(die), place)

    def own_move(self, move, with_name, for_sale):
        place = self.c.space(move["place"])
        parts = [self.named_landing(move["mover"], move["die"], place)
                 if with_name or move["bankrupt"]
                 else fill(self.c.tr("%1 %2", "die, place"), self.money(move["die"]), place)]
        if move["go_payout"]:
            parts.append(fill(self.c.tr("plus %1"), self.money(move["go_payout"])))
        if move["creditor"]:
            parts.append(self.rent_paid(move, True))
        if for_sale:
            if len(parts) == 1:
                parts[0] = fill(self.c.tr("%1 for sale"), parts[0])
            else:
                parts.append(self.c.tr("for sale"))
        return self.sentence(parts)

    def computer_turn(self, turn, detail):
        brief = detail != "full"
        tight = detail in ("tight", "least")
        bought = bool(turn["bought"]) and detail != "least"
        player = turn["player"]
        if detail == "least" and not turn["moved"]:
            return ""
        if bought and not turn["moved"]:
            return (fill(self.c.tr("%1 buys"), player) if brief
                    else fill(self.c.tr("%1 buys %2"), player, self.c.space(turn["bought"])))
        move = turn["move"]
        place = self.c.space(move["place"])
        die = self.money(move["die"])
        if not tight:
            if not bought:
                said = self.named_landing(player, move["die"], place)
            elif brief:
                said = fill(self.c.tr("%1 buys, %2 %3"), player, die, place)
            else:
                said = fill(self.c.tr("%1 buys %2, %3 %4"), player,
                            self.c.space(turn["bought"]), die, place)
        elif bought:
            said = fill(self.c.tr("%1 buys, then %2"), player, place)
        else:
            said = fill(self.c.tr("%1 %2", "player, place"), player, place)
        if move["go_payout"] and not brief:
            said = self.list_of(said, fill(self.c.tr("plus %1"), self.money(move["go_payout"])))
        if move["creditor"] and (turn["paid_a_human"] or move["bankrupt"] or not tight):
            said = self.list_of(said, self.rent_paid(move, turn["paid_a_human"] or not brief))
        return said

    def purchase(self, buyer, space, balance):
        return self.sentence([fill(self.c.tr("%1 bought %2, has %3"), buyer, self.c.space(space),
                                   self.money(balance))])

    def standing(self, leaders, balance):
        return fill(self.c.tr("%1 leads with %2", n=len(leaders)), self.names(leaders),
                    self.money(balance))

    def bankruptcy(self, name, creditor, rent):
        return fill(self.c.tr("%1 paid %2 %3 and is bankrupt"), name, creditor, self.money(rent))

    def has_won(self, winner):
        return fill(self.c.tr("%1 has won the game"), winner)

    def fortune(self, winner, left):
        said = fill(self.c.tr("%1 gets a fortune of %2"), winner, self.money(AWARD))
        if not left:
            return said
        return self.list_of(said, fill(self.c.tr("%1 is left with %2", n=len(left)),
                                       self.names(left), self.money(CUT_TO)))

    def move_line(self, move, money_after):
        line = fill(self.c.tr("%1 rolled %2 to %3"), move["mover"], self.money(move["die"]),
                    self.c.space(move["place"]))
        if move["go_payout"]:
            line = self.list_of(line, fill(self.c.tr("collected %1 at GO"),
                                           self.money(move["go_payout"])))
        if move["creditor"]:
            line = self.list_of(line, fill(self.c.tr("paid %1 rent to %2"),
                                           self.money(move["rent"]), move["creditor"]))
        if move["bankrupt"]:
            return fill(self.c.tr("%1 and is bankrupt"), line)
        return self.list_of(line, fill(self.c.tr("has %1"), self.money(money_after)))

    def last_round(self, lines):
        return " ".join([self.c.tr("Last round.")] + [self.sentence([line]) for line in lines])

    def closing(self):
        return self.c.tr("The game is over, the window closes.")


# --- a random game, the same in every language ----------------------------------

def random_move(rng, mover, bankrupt=False):
    creditor = rng.choice([p for p in PLAYERS if p != mover]) if bankrupt or rng.random() < 0.25 \
        else ""
    return {"mover": mover, "die": rng.randint(1, 6), "place": rng.choice(SPACES),
            "go_payout": GO_PAYOUT if rng.random() < 0.2 else 0, "creditor": creditor,
            "rent": rng.choice(RENTS), "bankrupt": bankrupt}


def random_turn(rng, player):
    moved = rng.random() < 0.9
    bought = rng.choice(SPACES[1:]) if rng.random() < 0.3 else ""
    return {"player": player, "moved": moved or not bought, "bought": bought,
            "move": random_move(rng, player), "paid_a_human": rng.random() < 0.3}


def events(seed, count):
    """What the sentences tell, without their words."""
    rng = random.Random(seed)
    kinds = ["own"] * 4 + ["round"] * 6 + ["turn", "purchase", "standing", "bankruptcy",
                                           "fortune", "last_round", "last_round"]
    told = [("closing",)]
    while len(told) < count:
        kind = rng.choice(kinds)
        if kind == "own":
            told.append(("own", random_move(rng, "Ann"), rng.random() < 0.3, rng.random() < 0.4))
        elif kind == "round":
            turns = [random_turn(rng, p) for p in PLAYERS[1:]]
            detail = rng.choice(["full", "full", "brief", "tight", "least"])
            told.append(("round", turns, detail, rng.random() < 0.4))
        elif kind == "turn":
            told.append(("turn", rng.choice(PLAYERS), rng.random() < 0.5))
        elif kind == "purchase":
            told.append(("purchase", rng.choice(PLAYERS), rng.choice(SPACES[1:]),
                         rng.choice(BALANCES)))
        elif kind == "standing":
            told.append(("standing", sorted(rng.sample(PLAYERS, rng.choice([1, 1, 2]))),
                         rng.choice(BALANCES)))
        elif kind == "bankruptcy":
            name, creditor = rng.sample(PLAYERS, 2)
            told.append(("bankruptcy", name, creditor, rng.choice(RENTS), rng.random() < 0.5))
        elif kind == "fortune":
            winner = rng.choice(PLAYERS)
            others = [p for p in PLAYERS if p != winner]
            told.append(("fortune", winner, sorted(rng.sample(others, rng.randint(0, 3)))))
        else:
            moves = [random_move(rng, p) for p in PLAYERS]
            told.append(("last_round", [(m, rng.choice(BALANCES[:10])) for m in moves]))
    return told


def render(phrases, event):
    kind = event[0]
    if kind == "own":
        return phrases.own_move(event[1], event[2], event[3])
    if kind == "round":
        _, turns, detail, for_sale = event
        parts = [phrases.computer_turn(turn, detail) for turn in turns]
        return phrases.sentence(parts + phrases.turn_parts("Ann", for_sale))
    if kind == "turn":
        return phrases.sentence(phrases.turn_parts(event[1], event[2]))
    if kind == "purchase":
        return phrases.purchase(event[1], event[2], event[3])
    if kind == "standing":
        return phrases.sentence([phrases.standing(event[1], event[2])])
    if kind == "bankruptcy":
        _, name, creditor, rent, won = event
        return phrases.sentence([phrases.bankruptcy(name, creditor, rent),
                                 phrases.has_won(creditor) if won
                                 else phrases.standing([creditor], 95275)])
    if kind == "fortune":
        return phrases.sentence([phrases.fortune(event[1], event[2])])
    if kind == "last_round":
        return phrases.last_round([phrases.move_line(m, after) for m, after in event[1]])
    return phrases.closing()


# --- what the game's estimate counts (speech_ms in window/SpeechTime.cpp) ----------

ONES = [0, 3, 3, 5, 4, 4, 3, 5, 5, 4, 3, 6, 6, 8, 8, 7, 7, 9, 8, 8]
TENS = [0, 0, 6, 6, 5, 5, 5, 7, 6, 6]
SEPARATORS = [".", ",", "\u00a0", "\u202f", "\u066c"]


def spoken_length(value):
    """The letters of a number's English words, as the game counts them."""
    if value == 0:
        return 4
    length = 0

    def below_thousand(part):
        nonlocal length
        if part >= 100:
            length += ONES[part // 100] + 8
            part %= 100
        if part >= 20:
            length += TENS[part // 10] + 1
            part %= 10
        length += ONES[part] + 1

    for scale, word in ((10 ** 9, 8), (10 ** 6, 8), (10 ** 3, 9)):
        if value >= scale:
            below_thousand(value // scale % 1000)
            length += word
            value %= scale
    below_thousand(value)
    return length


def digit(c):
    if "0" <= c <= "9":
        return ord(c) - ord("0")
    if "\u0660" <= c <= "\u0669":
        return ord(c) - 0x660
    return None


def counted(text):
    """(letters, English number letters, commas, inner full stops) of a sentence."""
    letters = number_letters = commas = stops = 0
    i = 0
    while i < len(text):
        if digit(text[i]) is not None:
            value = 0
            while i < len(text) and value < 10 ** 12:
                if digit(text[i]) is not None:
                    value = value * 10 + digit(text[i])
                    i += 1
                elif text[i] in SEPARATORS and i + 1 < len(text) and digit(text[i + 1]) is not None:
                    i += 1
                else:
                    break
            number_letters += spoken_length(value)
            continue
        if text[i] in ",\u060c":
            commas += 1
        elif text[i] == ".":
            stops += 1 if i + 1 < len(text) else 0
        else:
            letters += 1
        i += 1
    return letters, number_letters, commas, stops


def estimate(voice, text):
    """The game's estimate of the sound alone, without the gap after it."""
    letters, number_letters, commas, stops = counted(text)
    letters += number_letters * voice["number_percent"] // 100
    return (letters * voice["ms_per_100_letters"] // 100 + commas * voice["comma_ms"]
            + stops * voice["stop_ms"])


# --- espeak-ng ------------------------------------------------------------------

def speechd_rate():
    """The rate speech-dispatcher gives espeak-ng at the screen reader's default."""
    try:
        with open(SPEECHD_MODULE_CONF) as conf:
            for line in conf:
                words = line.split()
                if len(words) == 2 and words[0] == "EspeakNormalRate":
                    return int(words[1])
    except OSError:
        pass
    return 170  # speech-dispatcher's own default for its espeak-ng module


def sound_ms(language, text, rate, workdir):
    """How long espeak-ng sounds saying `text`: the first loud sample to the last."""
    path = os.path.join(workdir, "said.wav")
    subprocess.run(["espeak-ng", "-v", language, "-s", str(rate), "-w", path, text],
                   check=True)
    with wave.open(path) as said:
        assert said.getsampwidth() == 2 and said.getnchannels() == 1
        samples = array.array("h", said.readframes(said.getnframes()))
        if sys.byteorder == "big":
            samples.byteswap()
        frame_rate = said.getframerate()
    threshold = SOUND_THRESHOLD * 32768
    loud = [i for i, sample in enumerate(samples) if abs(sample) > threshold]
    return 0.0 if not loud else (loud[-1] - loud[0] + 1) * 1000.0 / frame_rate


# --- fitting --------------------------------------------------------------------

def fit_letters(rows, pauses, number_percent=None):
    """Least squares of time = A * letters + B * number letters, the pauses taken off.

    rows: (counted, ms). Returns (ms per 100 letters, number percent)."""
    sll = snn = sln = sly = sny = 0.0
    for (letters, numbers, commas, stops), ms in rows:
        rest = ms - commas * pauses[0] - stops * pauses[1]
        sll += letters * letters
        snn += numbers * numbers
        sln += letters * numbers
        sly += letters * rest
        sny += numbers * rest
    if number_percent is not None:
        p = number_percent / 100.0
        a = (sly + p * sny) / (sll + 2 * p * sln + p * p * snn)
        return 100 * a, number_percent
    det = sll * snn - sln * sln
    a = (sly * snn - sny * sln) / det
    b = (sny * sll - sly * sln) / det
    return 100 * a, 100 * b / a


def english_scale(rows):
    """The factor that makes espeak-ng's English fit the screen reader's constants.

    Measured times times the factor, less English's pauses, fit 5350 ms per
    100 letters with numbers as their English words: solved in closed form."""
    p = ENGLISH["number_percent"] / 100.0
    target = ENGLISH["ms_per_100_letters"] / 100.0
    slx = sly = slp = 0.0
    for (letters, numbers, commas, stops), ms in rows:
        x = letters + p * numbers
        slx += x * x
        sly += x * ms
        slp += x * (commas * ENGLISH["comma_ms"] + stops * ENGLISH["stop_ms"])
    return (target * slx + slp) / sly


def pause_probe(phrases, told, language, rate, workdir):
    """A language's pause at a comma and at an inner full stop, in espeak-ng's ms.

    The same sentences are said with and without them: the round of the
    computer players joined by commas or by spaces alone, the last round in
    full stops or without them."""
    joins = ("Phrases", "%1, %2", "")
    comma_gain = comma_count = stop_gain = stop_count = 0.0
    for event in told:
        if event[0] == "round":
            with_commas = render(phrases, event)
            join = phrases.c.texts.get(joins)
            phrases.c.texts[joins] = "%1 %2"
            without = render(phrases, event)
            if join is None:
                del phrases.c.texts[joins]
            else:
                phrases.c.texts[joins] = join
            commas = counted(with_commas)[2] - counted(without)[2]
            if commas >= 2:
                comma_gain += (sound_ms(language, with_commas, rate, workdir)
                               - sound_ms(language, without, rate, workdir))
                comma_count += commas
        elif event[0] == "last_round":
            with_stops = render(phrases, event)
            without = re.sub(r"\.(?= )", "", with_stops)
            stops = counted(with_stops)[3] - counted(without)[3]
            stop_gain += (sound_ms(language, with_stops, rate, workdir)
                          - sound_ms(language, without, rate, workdir))
            stop_count += stops
    return comma_gain / max(comma_count, 1), stop_gain / max(stop_count, 1)


def spread(rows, count):
    """`count` rows spread over the lengths, short to long, for the test's table."""
    ordered = sorted(rows, key=lambda row: (row[1], row[0]))
    if len(ordered) <= count:
        return ordered
    step = (len(ordered) - 1) / (count - 1)
    return [ordered[round(i * step)] for i in range(count)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sentences", type=int, default=80, help="sentences per language")
    parser.add_argument("--rows", type=int, default=24, help="test rows per language")
    parser.add_argument("--seed", type=int, default=7, help="the random game told")
    parser.add_argument("--rate", type=int, default=None,
                        help="espeak-ng's words a minute (default: speech-dispatcher's)")
    parser.add_argument("--write", action="store_true",
                        help="put the voices in the catalogues and the rows in "
                             "translations/speech-<code>.tsv")
    args = parser.parse_args()
    rate = args.rate or speechd_rate()

    told = events(args.seed, args.sentences)
    sentences = {lang: [render(Phrases(Catalogue(lang)), e) for e in told] for lang in LANGUAGES}

    with tempfile.TemporaryDirectory() as workdir:
        measured = {}
        for lang in LANGUAGES:
            measured[lang] = [(text, sound_ms(lang, text, rate, workdir))
                              for text in sentences[lang]]
            print("measured %s: %d sentences" % (lang, len(measured[lang])), file=sys.stderr)
        english_default_rate = [(text, sound_ms("en", text, ESPEAK_DEFAULT_RATE, workdir))
                                for text in sentences["en"]]
        pauses_raw = {lang: pause_probe(Phrases(Catalogue(lang)), told, lang, rate, workdir)
                      for lang in LANGUAGES}

    rows = {lang: [(counted(text), ms) for text, ms in measured[lang]] for lang in LANGUAGES}
    scale = english_scale(rows["en"])
    scale_default = english_scale([(counted(t), ms) for t, ms in english_default_rate])

    print("espeak-ng at %d words a minute (speech-dispatcher's rate for the screen reader's "
          "default); at espeak-ng's own default, %d, English would scale by %.3f instead."
          % (rate, ESPEAK_DEFAULT_RATE, scale_default))
    print("Scale from espeak-ng to the screen reader (English): %.3f" % scale)
    print()

    voices = {}
    print("pauses, espeak-ng ms scaled: comma, full stop")
    en_comma, en_stop = pauses_raw["en"]
    for lang in LANGUAGES:
        comma, stop = pauses_raw[lang]
        voice = dict(ENGLISH)
        notes = []
        if lang != "en":
            if abs(comma - en_comma) * scale > PAUSE_TOLERANCE_MS:
                voice["comma_ms"] = round(ENGLISH["comma_ms"] + (comma - en_comma) * scale)
                notes.append("own comma")
            if abs(stop - en_stop) * scale > PAUSE_TOLERANCE_MS:
                voice["stop_ms"] = round(ENGLISH["stop_ms"] + (stop - en_stop) * scale)
                notes.append("own full stop")
        print("  %s %6.0f %6.0f  %s" % (lang, comma * scale, stop * scale,
                                        ", ".join(notes) or "as English"))
        voices[lang] = voice

    scaled = {lang: [(c, ms * scale) for c, ms in rows[lang]] for lang in LANGUAGES}
    print()
    print("lang  ms/100 letters  number %  comma  stop  gap   max error  mean error  (ms)")
    for lang in LANGUAGES:
        voice = voices[lang]
        if lang != "en":
            per_100, percent = fit_letters(scaled[lang], (voice["comma_ms"], voice["stop_ms"]))
            voice["ms_per_100_letters"] = round(per_100)
            voice["number_percent"] = round(percent)
        # English keeps the screen reader's constants; espeak-ng's own fit, for comparison.
        alone = fit_letters(scaled[lang], (voice["comma_ms"], voice["stop_ms"]))
        errors = [estimate(voice, text) - ms * scale for text, ms in measured[lang]]
        print("  %s  %14d  %8d  %5d  %4d  %4d  %9.0f  %10.0f%s"
              % (lang, voice["ms_per_100_letters"], voice["number_percent"], voice["comma_ms"],
                 voice["stop_ms"], voice["gap_ms"], max(abs(e) for e in errors),
                 sum(errors) / len(errors),
                 "   (espeak-ng alone: %.0f, %.0f%%)" % alone
                 if lang == "en" else ""))

    print()
    print("Each language's voice, for its catalogue's Speech text:")
    for lang in LANGUAGES[1:]:
        print("  %s  %s" % (lang, voice_figures(voices[lang])))

    # The sentences of play spread over their lengths; the last round, read
    # out on request, is left out.
    tables = {}
    for lang in LANGUAGES[1:]:
        chosen = spread([(text, round(ms * scale))
                         for (text, ms), event in zip(measured[lang], told)
                         if event[0] != "last_round"], args.rows)
        errors = [estimate(voices[lang], text) - ms for text, ms in chosen]
        most = max(ENGLISH_MOST_MS, round_up(max(abs(e) for e in errors), 100))
        print("  %s: %d rows, largest error %d ms, mean %d ms"
              % (lang, len(chosen), max(abs(e) for e in errors), sum(errors) / len(errors)))
        tables[lang] = (most, chosen)
    # The test holds each language to what was measured here; a language the
    # estimate cannot follow within a second needs a better estimate, not a
    # looser test.
    unfit = [lang for lang, (most, _) in tables.items() if most > MOST_MS]
    if unfit:
        sys.exit("the estimate is more than %d ms out in %s: nothing written"
                 % (MOST_MS, ", ".join(unfit)))
    if args.write:
        for lang in LANGUAGES[1:]:
            write_voice(lang, voices[lang])
            write_table(lang, *tables[lang])
        print("written: the catalogues' voices and translations/speech-<code>.tsv")
    else:
        print("(--write puts them in the catalogues and translations/speech-<code>.tsv)")


def voice_figures(voice):
    return "%d %d %d %d %d" % (voice["ms_per_100_letters"], voice["comma_ms"], voice["stop_ms"],
                               voice["gap_ms"], voice["number_percent"])


def round_up(value, step):
    return -(-int(value) // step) * step


def write_voice(language, voice):
    """The catalogue's Speech text: the figures the game estimates with."""
    path = os.path.join(TRANSLATIONS, "tollmark_%s.ts" % language)
    with open(path, encoding="utf-8") as catalogue:
        text = catalogue.read()
    english = voice_figures(ENGLISH)
    found = re.search(r"(<source>%s</source>.*?<translation)[^>]*>.*?(</translation>)"
                      % re.escape(english), text, re.S)
    if not found:
        sys.exit("%s has no Speech text %r" % (path, english))
    text = (text[:found.start()] + found.group(1) + ">" + voice_figures(voice) + found.group(2)
            + text[found.end():])
    with open(path, "w", encoding="utf-8") as catalogue:
        catalogue.write(text)


def write_table(language, most, rows):
    """translations/speech-<code>.tsv, which the speech estimate's test reads."""
    with open(os.path.join(TRANSLATIONS, "speech-%s.tsv" % language), "w",
              encoding="utf-8") as table:
        table.write("# How long sentences of this catalogue take to say: milliseconds, a tab, the\n"
                    "# sentence. Said by espeak-ng at the screen reader's rate, in the screen\n"
                    "# reader's time; bench/speech_rates.py writes this file. The game's\n"
                    "# estimate keeps within the \"most\" milliseconds of each.\n")
        table.write("most\t%d\n" % most)
        for text, ms in rows:
            table.write("%d\t%s\n" % (ms, text))


if __name__ == "__main__":
    main()
