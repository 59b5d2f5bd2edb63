#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""Writes a catalogue of a make-believe language whose every text is the
English stretched: by 40%, or to twice its length when it has ten letters or
fewer, as translations often are. The window has to fit it as it fits a real
language.

usage: pseudo_translation.py ALL.ts ENGLISH_PLURALS.ts OUTPUT.ts
ALL.ts is any language's catalogue (for the list of texts), ENGLISH_PLURALS.ts
the English catalogue (for the plural forms)."""

import re
import sys
import xml.etree.ElementTree as ElementTree

# What a translation must keep as it is: the places of the values, the
# direction word a right-to-left language would change, the voice's measured
# figures and the owners' letters.
PLACE = re.compile(r"(%[1-9n])")
KEPT_CONTEXTS = {"Language", "Speech", "Marks"}


def stretch_piece(piece, factor):
    letters = [i for i, c in enumerate(piece) if c.isalpha()]
    extra = round(len(letters) * (factor - 1))
    if not letters or extra <= 0:
        return piece
    # Doubled letters spread evenly over the piece, so that words stay words
    # and lines break where they did.
    doubled = {letters[round(k * len(letters) / extra)] for k in range(extra)}
    return "".join(c * 2 if i in doubled else c for i, c in enumerate(piece))


def stretch(text):
    letters = sum(c.isalpha() for c in PLACE.sub("", text))
    factor = 2.0 if letters <= 10 else 1.4
    return "".join(part if PLACE.fullmatch(part) else stretch_piece(part, factor)
                   for part in PLACE.split(text))


def main(all_ts, english_ts, output):
    plurals = {}
    for message in ElementTree.parse(english_ts).iter("message"):
        plurals[message.findtext("source")] = [form.text for form in message.iter("numerusform")]
    tree = ElementTree.parse(all_ts)
    root = tree.getroot()
    root.set("language", "en")  # the English plural rules
    for context in root.iter("context"):
        kept = context.findtext("name") in KEPT_CONTEXTS
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            translation.attrib.pop("type", None)
            translation.attrib.pop("variants", None)
            translation.text = None
            for form in list(translation):
                translation.remove(form)
            if message.get("numerus") == "yes":
                for english in plurals[source]:
                    ElementTree.SubElement(translation, "numerusform").text = stretch(english)
            else:
                translation.text = source if kept else stretch(source)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
