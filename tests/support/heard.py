# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""What a player hears of a round of Ann (the human player) and computer
players, checked against the game's own record of what the rules did (the
game writes it, an event a line, to the file TOLLMARK_RECORD names): Ann's
move first, with its die, place, payout, rent and offer; every computer
player's move by name, die and place, in turn; every bankruptcy with its
creditor; every amount Ann gained or lost; no two numbers in a row.

The words listened for are the translation catalogue's, read from the
catalogue itself, so that a new translation changes what is listened for
instead of failing for no fault of its own. Beside those sentence forms, the
facts themselves are looked for where they belong, whatever the words about
them: a translation that drops or misplaces one fails even where its own
wording would match."""

import os
import re
from xml.etree import ElementTree

ANN = "Ann"
CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
NUMBERS_IN_A_ROW = re.compile(r"\d+ \d+")


class HearingError(Exception):
    """The words to listen for cannot be known: no catalogue, or no record of
    how the game writes numbers."""


class Words:
    """What the program says in one language: the texts of the translation
    catalogue it is built from. English is the program's own text, its
    catalogue holding only plural forms. A text a translation lacks would be
    said in English: that fails here, as a gap in the translation."""

    def __init__(self, language):
        self.language = language
        # How the program writes an amount, as its record says once it runs.
        self.numbers = None
        self._own_move = None
        self.texts = {}
        path = os.path.join(CATALOGUES, f"tollmark_{language}.ts")
        try:
            root = ElementTree.parse(path).getroot()
        except (OSError, ElementTree.ParseError) as error:
            raise HearingError(f"cannot read the catalogue {path}: {error}") from error
        for context in root.iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("vanished", "obsolete"):
                    continue  # left out of the compiled catalogue
                source = message.findtext("source")
                forms = [form.text or "" for form in translation.iter("numerusform")]
                # Of a text with shorter forms for where room is short, the
                # whole one is spoken.
                whole = [form.text or "" for form in translation.iter("lengthvariant")][:1]
                # An empty translation is said as its source.
                self.texts[(context.findtext("name"), source, message.findtext("comment"))] = [
                    form or source for form in forms or whole or [translation.text or ""]]

    def forms(self, context, source, disambiguation=None):
        """The text in all its plural forms (one for most texts)."""
        found = self.texts.get((context, source, disambiguation))
        if found is not None:
            return found
        if self.language == "en":
            return [source]
        raise HearingError(f"the {self.language} catalogue has no {context} text {source!r}"
                           + (f" ({disambiguation})" if disambiguation else ""))

    def text(self, context, source, disambiguation=None):
        return self.forms(context, source, disambiguation)[0]

    def control(self, label):
        return self.text("Controls", label)

    def space(self, name):
        """A space's name, from the rules' own (English) name."""
        return self.text("Space", name)

    def phrase(self, source, *parts, disambiguation=None):
        """A text of the narration filled in as the program fills it: %1 the
        first part, and so on."""
        return re.sub(r"%([1-9])", lambda m: parts[int(m.group(1)) - 1]
                      if int(m.group(1)) <= len(parts) else m.group(0),
                      self.text("Phrases", source, disambiguation))

    def pattern(self, source, *parts, disambiguation=None, form=0):
        """A regular expression for a text of the narration, its parts given
        as regular expressions."""
        # Split on the placeholders: the words between them, then each
        # placeholder's number.
        pieces = re.split(r"%([1-9])", self.forms("Phrases", source, disambiguation)[form])
        said = ""
        for index, piece in enumerate(pieces):
            if index % 2 == 0:
                said += re.escape(piece)
            elif int(piece) <= len(parts):
                said += parts[int(piece) - 1]
            else:
                said += re.escape("%" + piece)
        return said

    def sentence(self, text):
        return self.phrase("%1.", text)

    def learn_numbers(self, events):
        """How the game writes an amount, from the first line of its record."""
        for event in events:
            if event["event"] == "language":
                if event["language"] != self.language:
                    raise HearingError(
                        f"the game spoke {event['language']!r}, not {self.language!r}")
                digits, ten_thousand = event["digits"], event["ten_thousand"]
                self.numbers = {
                    "digits": str.maketrans("0123456789", digits),
                    # "-1" written out, its digit aside.
                    "minus": event["minus_one"].replace(digits[1], ""),
                    "separator": ten_thousand[2:-3],
                    # Whether 1000 is grouped too, or only 10000 on.
                    "group_from": 1000 if len(event["thousand"]) > 4 else 10000,
                }

    def _numbers(self):
        if self.numbers is None:
            raise HearingError("the game's record does not say how it writes an amount")
        return self.numbers

    def number(self, amount):
        numbers = self._numbers()
        digits = str(abs(amount))
        if numbers["separator"] and abs(amount) >= numbers["group_from"]:
            digits = f"{abs(amount):,}".replace(",", numbers["separator"])
        return (numbers["minus"] if amount < 0 else "") + digits.translate(numbers["digits"])

    def number_pattern(self):
        separator = self._numbers()["separator"]
        return r"(?:\d{1,3}(?:%s\d{3})+|\d+)" % re.escape(separator) if separator else r"\d+"

    def numbers_in(self, text):
        """The amounts written in a text, whole."""
        return re.findall(f"(?<!\\d){self.number_pattern()}(?!\\d)", text)

    def place_pattern(self):
        """Any space's name: in English capitalised words; in a translation
        its names as the catalogue has them, the longest first."""
        if self.language == "en":
            return r"[A-Z][A-Za-z']*(?: [A-Z][A-Za-z']*)*"
        names = sorted((forms[0] for (context, _, _), forms in self.texts.items()
                        if context == "Space"), key=len, reverse=True)
        return "(?:" + "|".join(re.escape(name) for name in names) + ")"

    def own_move(self):
        if self._own_move is None:
            self._own_move = OwnMove(self)
        return self._own_move


class OwnMove:
    """Ann's own move, told as her token sets off: "4 Fairy Meadow, plus 200,
    for sale.", "Ann 3 Goblin Cave, paid Bob 30 and is bankrupt.", and the
    same in the catalogue's words: her die and where she landed, named or
    not, maybe for sale, maybe with more clauses, as one sentence."""

    def __init__(self, words):
        die, place = r"(?P<die>\d)", f"(?P<place>{words.place_pattern()})"
        self.forms = []  # each with whether it offers the place for sale
        for landing in (words.pattern("%1 %2", die, place, disambiguation="die, place"),
                        words.pattern("%1 %2 %3", re.escape(ANN), die, place)):
            for told, offered in ((landing, False),
                                  (words.pattern("%1 for sale", landing), True)):
                for whole in (told, words.pattern("%1, %2", told, ".*")):
                    self.forms.append((re.compile(words.pattern("%1.", whole) + "$"), offered))

    def _found(self, sentence):
        return next(((found, offered) for form, offered in self.forms
                     if (found := form.match(sentence))), (None, None))

    def match(self, sentence):
        """The die and the place, or None for another sentence."""
        found, _ = self._found(sentence)
        return (found.group("die"), found.group("place")) if found else None

    def offered(self, sentence):
        """Whether the move offers the place for sale."""
        return self._found(sentence)[1]


def missing_facts(words, who, told, names=(), amounts=()):
    """What of the names and amounts is not in what was told of `who`."""
    said = words.numbers_in(told)
    return ([f"{who}: {name!r} not in {told!r}" for name in names if name not in told] +
            [f"{who}: {words.number(amount)} not in {told!r}"
             for amount in amounts if words.number(amount) not in said])


def check_heard(words, where, said, events):
    """What was heard of a round against what the rules did in it. `said`
    is the round's sentences, Ann's own move first. The record names the
    spaces as the rules do; they are heard in the game's language."""
    own_move = words.own_move()
    problems = []
    for sentence in said:
        if NUMBERS_IN_A_ROW.search(sentence):
            problems.append(f"two numbers in a row in {sentence!r}")
    moves = [e for e in events if e["event"] == "move"]
    if not moves or moves[0]["mover"] != ANN:
        return [f"{where}: the record has no move of Ann's: {events!r}"]
    own, rest = moves[0], moves[1:]
    first = said[0] if said else ""
    own_place = words.space(own["place"])
    if own_move.match(first) != (words.number(own["die"]), own_place):
        problems.append(f"Ann rolled {own['die']} to {own_place}; first heard {first!r}")
    names, amounts = [own_place], [own["die"]]
    if own["go"]:
        amounts.append(own["go"])
    if own["creditor"]:
        names.append(own["creditor"])
        amounts.append(own["rent"])
    problems += missing_facts(words, "Ann's move", first, names, amounts)
    if own["go"] and words.phrase("plus %1", words.number(own["go"])) not in first:
        problems.append(f"Ann's {own['go']} at GO was not in {first!r}")
    if own["creditor"]:
        paid = words.phrase("paid %1 %2", own["creditor"], words.number(own["rent"]))
        if own["bankrupt"]:
            paid = words.phrase(
                "%1, %2", words.phrase("%1 %2 %3", ANN, words.number(own["die"]), own_place),
                words.phrase("paid %1 %2 and is bankrupt", own["creditor"],
                             words.number(own["rent"])))
        if paid not in first:
            problems.append(f"{paid!r} was not in {first!r}")
    # The offer ends the move ("4 Fairy Meadow for sale.") or follows it as
    # a clause of its own ("6 Fairy Meadow, plus 200, for sale.").
    offered = own_move.offered(first) or words.phrase("for sale") in first
    if own["offered"] != bool(offered):
        problems.append(f"the offer ({own['offered']}) was told otherwise: {first!r}")
    # The computer players' moves, in turn, each by its mover's name.
    rest_said = " ".join(said[1:])
    # The clauses of a sentence, each player's begun by the name.
    joint = words.phrase("%1, %2", "", "")
    # A clause ends at the language's comma or full stop ("،" in Arabic).
    stop = words.phrase("%1.", "")
    clause_end = f"(?={re.escape(joint.strip())}|{re.escape(stop)})"
    at = 0
    for move in rest:
        mover, die = re.escape(move["mover"]), re.escape(words.number(move["die"]))
        place = words.space(move["place"])
        # The die may be left out when a round is told tightly; a purchase
        # where the player stood may come first.
        told = "|".join((
            words.pattern("%1 %2 %3", mover, die, re.escape(place)),
            words.pattern("%1 %2", mover, re.escape(place), disambiguation="player, place"),
            words.pattern("%1 buys %2, %3 %4", mover, "[^,]*", die, re.escape(place)),
            words.pattern("%1 buys, %2 %3", mover, die, re.escape(place)),
            words.pattern("%1 buys, then %2", mover, re.escape(place))))
        found = re.compile(f"(?:{told}){clause_end}").search(rest_said, at)
        if not found:
            problems.append(f"{move['mover']} rolled {move['die']} to {place}; "
                            f"not heard in turn in {rest_said!r}")
            continue
        at = found.end()
        part = rest_said[at:].split(stop + " ")[0]
        nxt = min([part.find(f"{joint}{m['mover']} ") for m in rest
                   if part.find(f"{joint}{m['mover']} ") > 0] + [len(part)])
        part = part[:nxt]
        if move["creditor"] == ANN:
            problems += missing_facts(words, f"{move['mover']}'s rent to Ann", part, [ANN],
                                      [move["rent"]])
            if words.phrase("paid %1 %2", ANN, words.number(move["rent"])) not in part:
                problems.append(f"{move['mover']} paid Ann {move['rent']}; heard {part!r}")
        creditor = re.escape(move["creditor"])
        bankrupt = "|".join((
            words.pattern("paid %1 %2 and is bankrupt", creditor,
                          re.escape(words.number(move["rent"]))),
            words.pattern("paid %1 and is bankrupt", creditor)))
        if move["bankrupt"]:
            problems += missing_facts(words, f"{move['mover']}'s bankruptcy", part,
                                      [move["creditor"]])
            if not re.match(f"{re.escape(joint)}(?:{bankrupt})", part):
                problems.append(f"{move['mover']} went bankrupt to {move['creditor']}; "
                                f"heard {part!r}")
    for event in events:
        if event["event"] == "fortune" and not fortune_heard(words, event, rest_said):
            problems.append(f"the fortune to {event['winner']} was not told as it was: "
                            f"{rest_said!r}")
        elif event["event"] == "won" and words.phrase(
                "%1 has won the game", event["winner"]) not in " ".join(said):
            problems.append(f"{event['winner']} won, which was not heard")
    return [f"{where}: {p}" for p in problems]


def fortune_heard(words, event, said):
    """Whether an award at the game's end was told, in any of its lengths,
    and with it that Ann was left with 25 when she was."""
    any_names, amount = "[^.]*", words.number_pattern()
    winner = re.escape(event["winner"])
    several = "fortunes to %1 in turn, each time all others with money left with %2"
    told = (words.pattern("%1 gets a fortune of %2", winner, amount),
            words.pattern("fortune to %1", winner),
            words.pattern(several, any_names + winner + any_names, amount))
    if not any(re.search(form, said) for form in told):
        return False
    if ANN not in event["left"]:
        return True
    cut_to = re.escape(words.number(25))
    left = [words.pattern("%1 is left with %2", any_names, cut_to, form=form)
            for form in range(len(words.forms("Phrases", "%1 is left with %2")))]
    left += [words.pattern("fortune to %1, %2 left with %3", winner, any_names, cut_to),
             words.pattern(several, any_names, cut_to)]
    return any(re.search(form, said) for form in left)
