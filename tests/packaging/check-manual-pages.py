#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""Every translated manual page is the whole English one: the same sections
in the same order, each with as many items (options, keys, variables) as the
English, naming the same options and environment variables, and not a
summary of it (at least half its length).

    check-manual-pages.py PACKAGING_DIR LANGUAGE...
"""

import os
import re
import sys

# An option as the page writes it (\-\-help, \-h), and an environment
# variable's name.
NAMED = re.compile(r"\\-\\-[a-z][a-z-]*|\\-[a-zA-Z]\b|\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\b|"
                   r"\b(?:DISPLAY|LANGUAGE|LANG|HOME)\b")
ITEM = re.compile(r"^\.(?:TP|IP)\b")


def sections(path):
    """The page's sections, in order: its heading line and its other lines."""
    found = []
    with open(path, encoding="utf-8") as page:
        for line in page.read().splitlines():
            if line.startswith(".SH"):
                found.append((line, []))
            elif found and not line.startswith('.\\"'):
                found[-1][1].append(line)
    return found


def text_length(lines):
    return sum(len(line) for line in lines if not line.startswith("."))


def main():
    packaging, languages = sys.argv[1], sys.argv[2:]
    english = sections(os.path.join(packaging, "tollmark.6.in"))
    problems = []
    for language in languages:
        page = f"tollmark.{language}.6.in"
        translated = sections(os.path.join(packaging, page))
        if len(translated) != len(english):
            problems.append(f"{page} has {len(translated)} sections, the English "
                            f"{len(english)}: {[h for h, _ in translated]}")
            continue
        for (heading, lines), (their_heading, theirs) in zip(english, translated):
            where = f"{page}, {their_heading} (English {heading})"
            items, their_items = (sum(1 for line in body if ITEM.match(line))
                                  for body in (lines, theirs))
            if items != their_items:
                problems.append(f"{where}: {their_items} items, the English {items}")
            missing = set(NAMED.findall("\n".join(lines))) - set(NAMED.findall("\n".join(theirs)))
            if missing:
                problems.append(f"{where}: does not name {', '.join(sorted(missing))}")
            if text_length(theirs) < text_length(lines) / 2:
                problems.append(f"{where}: {text_length(theirs)} characters of text, the "
                                f"English {text_length(lines)}")
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


main()
