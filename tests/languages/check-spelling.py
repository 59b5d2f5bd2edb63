#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""Every translated text of the game spelt and (in French) written as the
trade's own tools would have it: hunspell, with the distribution's
dictionary of each language, on the catalogue, the manual page, the menu
entry and the software-centre listing; grammalecte-cli, Debian's French
grammar checker, on the French ones.

    check-spelling.py SOURCE_DIR

A word that is also in the English texts (a player's name, an option, a
variable) is the same in every language and is not looked up. What the tools
do not know and is right anyway is listed in spelling/<language>.words (a
word a line, with why after a #), and grammar reports that are wrong in
spelling/<language>.grammar (rule, then the text it flags, then why, split by
" | "). An entry nothing needs any longer fails too, so the lists stay short.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
DATA_CONTEXTS = ("Language", "Speech", "Marks")  # data and single letters, not words
PLACEHOLDER = re.compile(r"%([1-9n])")
# A word, with its hyphens and apostrophes ("Fantasy-Brettspiel", "l’argent").
# Marks over or under a letter (Arabic's vowel signs, a shadda) belong to
# the word.
LETTERS = r"[\w\u0300-\u036f\u0610-\u061a\u064b-\u065f\u0670\u06d6-\u06ed]+"
WORD = re.compile(rf"{LETTERS}(?:[-'’]{LETTERS})*")
SPACES = re.compile(r" {2,}")


def catalogue_texts(source, language):
    """(where, text, extracomment, plural form) of each translation."""
    root = ElementTree.parse(os.path.join(source, "translations",
                                          f"tollmark_{language}.ts")).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        if name in DATA_CONTEXTS:
            continue
        for message in context.iter("message"):
            source_text = message.findtext("source") or ""
            if not source_text:
                continue  # a comment for the translators only
            translation = message.find("translation")
            forms = ([f.text or "" for f in translation.iter("numerusform")] or
                     [f.text or "" for f in translation.iter("lengthvariant")] or
                     [translation.text or ""])
            for index, form in enumerate(forms):
                yield (f"{name} {source_text!r}", form, message.findtext("extracomment") or "",
                       index)


def manual_page(source, language):
    """The page as a reader sees it, a paragraph a line, unhyphenated."""
    name = "tollmark.6.in" if language == "en" else f"tollmark.{language}.6.in"
    with open(os.path.join(source, "packaging", name), encoding="utf-8") as page:
        # A no-break space kept as one, for the checker to see it there.
        text = page.read().replace("@PROJECT_VERSION@", "1.0").replace("\\~", "\u00a0")
    encoded = subprocess.run(["preconv", "-e", "UTF-8"], input=text.encode(),
                             capture_output=True, check=True).stdout
    rendered = subprocess.run(["groff", "-man", "-Tutf8", "-rHY=0", "-rLL=2000n", "-P-cbou"],
                              input=encoded, capture_output=True, check=True).stdout.decode()
    # The page's columns and the breaks after a sentence are spaces only.
    return [SPACES.sub(" ", line.strip(" ")) for line in rendered.splitlines() if line.strip()]


def desktop_texts(source, language, keys=("GenericName", "Comment")):
    suffix = "" if language == "en" else f"[{language}]"
    with open(os.path.join(source, "packaging", "io.github.tollmark.Tollmark.desktop"),
              encoding="utf-8") as entry:
        for line in entry:
            key, _, value = line.rstrip("\n").partition("=")
            if key in (k + suffix for k in keys):
                yield value.replace(";", " ")


def listing_texts(source, language):
    path = os.path.join(source, "packaging", "io.github.tollmark.Tollmark.metainfo.xml.in")
    root = ElementTree.parse(path).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for element in root.iter():
        if element.tag in ("summary", "p") and (element.get(lang) or "en") == language:
            yield re.sub(r"[ \t\n]+", " ", element.text.strip())


def english_words(source):
    """Every word of the English texts."""
    texts = [t for _, t, _, _ in catalogue_texts(source, "en")]  # plural forms only
    root = ElementTree.parse(os.path.join(source, "translations", "tollmark_de.ts")).getroot()
    texts += [m.findtext("source") or "" for m in root.iter("message")]
    texts += manual_page(source, "en") + list(desktop_texts(source, "en"))
    texts += list(desktop_texts(source, "en", ("Keywords",)))
    texts += list(listing_texts(source, "en"))
    return set(WORD.findall(" ".join(texts))) | set(re.findall(r"\w+", " ".join(texts)))


def allowed(language, kind):
    """The entries of an allowlist, each with its line."""
    path = os.path.join(HERE, "spelling", f"{language}.{kind}")
    entries = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                entry = line.split("#")[0].strip() if kind == "words" else line.strip()
                if entry and not entry.startswith("#"):
                    entries[entry] = f"spelling/{language}.{kind}:{number}"
    return entries


def dictionary(language):
    """The distribution's dictionary for the language: de_DE for de, ar for ar."""
    for name in (f"{language}_{language.upper()}", language):
        probe = subprocess.run(["hunspell", "-d", name, "-l"], input="", capture_output=True,
                               text=True)
        if probe.returncode == 0 and not probe.stderr:
            return name
    sys.exit(f"no hunspell dictionary for {language}: install hunspell-{language}")


def unknown_to(language, words):
    """Those of the words hunspell does not know."""
    found = subprocess.run(["hunspell", "-d", dictionary(language), "-l"],
                           input="\n".join(words) + "\n", capture_output=True, text=True,
                           check=True).stdout.split()
    return set(found)


def check_words(language, texts, english):
    """Unknown words outside the allowlist, and allowlist entries unused."""
    where = {}
    for place, text in texts:
        for word in WORD.findall(PLACEHOLDER.sub(" ", text)):
            where.setdefault(word, place)
    # A lone letter is an abbreviation's or a key's; in a language written in
    # another script, a word in Latin letters is a name or a key's label
    # that its dictionary cannot know.
    latin = re.compile(r"[A-Za-z\u00c0-\u024f]")
    in_latin = sum(bool(latin.match(c)) for w in where for c in w) > sum(map(len, where)) / 2
    where = {w: p for w, p in where.items()
             if len(w) > 1 and not w.isdigit() and (in_latin or not latin.search(w))}
    allow = allowed(language, "words")
    unknown = unknown_to(language, [w for w in where if w not in english])
    # A compound joined by a hyphen ("Fantasy-Brettspiel") is right when
    # each part is.
    parts = {p for w in unknown if "-" in w for p in w.split("-")}
    unknown_parts = unknown_to(language, sorted(parts)) - english - set(allow)
    unknown = {w for w in unknown
               if "-" not in w or any(p in unknown_parts for p in w.split("-"))}
    problems = [f"{language}: hunspell does not know {word!r} ({where[word][:70]})"
                for word in sorted(unknown - set(allow))]
    needed = unknown | (unknown_parts & set(allow)) | (parts & set(allow))
    problems += [f"{line}: {word!r} is known or no longer used: take it out"
                 for word, line in allow.items() if word not in needed]
    return problems


def filled(text, comment, form, place):
    """A text with placeholders as the game might fill it, so that a grammar
    checker reads a sentence: the translator's note says what each stands for."""
    def value(match):
        if match.group(1) == "n":
            return "1" if form == 0 else "2"
        # What the note says after the placeholder ("%2 the die") or just
        # before it ("rolled %3 to %4").
        after = re.search(rf"%{match.group(1)}\b([^,;%]*)", comment)
        before = re.search(rf"(\w+) %{match.group(1)}\b", comment)
        said, verb = after.group(1) if after else "", before.group(1) if before else ""
        if "die" in said or verb == "rolled":
            return "4"
        if re.search(r"rent|price|money|amount|pays|percentage|number", said):
            return "30"
        if (re.search(r"space|where|place", said) or verb in ("to", "on", "bought") or
                ("name" in said and re.search(r"space|tile", comment))):
            return place
        if re.search(r"\bkey\b", said):
            return "F2"
        return "Ann"
    return PLACEHOLDER.sub(value, text)


def check_grammar(language, lines):
    """grammalecte-cli's reports on the lines, outside the allowlist."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8") as checked:
        checked.write("\n".join(text for _, text in lines) + "\n")
        checked.flush()
        report = subprocess.run(["grammalecte-cli", "-f", checked.name, "-j"],
                                capture_output=True, text=True, check=True).stdout
    allow = allowed(language, "grammar")
    used, problems = set(), []
    for paragraph in json.loads(report)["data"]:
        where, text = lines[paragraph["iParagraph"] - 1]
        for error in paragraph["lGrammarErrors"]:
            flagged = text[error["nStart"]:error["nEnd"]]
            entry = next((e for e in allow if e.split(" | ")[0] == error["sRuleId"]
                          and e.split(" | ")[1] == flagged), None)
            if entry:
                used.add(entry)
                continue
            problems.append(f"{language}: grammalecte {error['sRuleId']} on {flagged!r} in "
                            f"{text!r} ({where}): {error['sMessage']}")
    problems += [f"{line}: {entry.split(' | ')[:2]} no longer reported: take it out"
                 for entry, line in allow.items() if entry not in used]
    return problems


def main():
    source = sys.argv[1]
    languages = sorted(re.fullmatch(r"tollmark_(.+)\.ts", name).group(1)
                       for name in os.listdir(os.path.join(source, "translations"))
                       if re.fullmatch(r"tollmark_(.+)\.ts", name) and name != "tollmark_en.ts")
    english = english_words(source)
    problems = []
    for language in languages:
        messages = list(catalogue_texts(source, language))
        page = manual_page(source, language)
        keywords = list(desktop_texts(source, language, ("Keywords",)))
        listing = (list(desktop_texts(source, language)) + keywords +
                   list(listing_texts(source, language)))
        texts = ([(where, text) for where, text, _, _ in messages] +
                 [("manual page", line) for line in page] + [("listing", t) for t in listing])
        problems += check_words(language, texts, english)
        if language == "fr":
            place = next(t for w, t, _, _ in messages if w == "Space 'Fairy Meadow'")
            lines = []
            for where, text, comment, form in messages:
                for line in filled(text, comment, form, place).split("\n"):
                    # The terminal's columns are lined up with spaces.
                    lines.append((where, SPACES.sub(" ", line.strip(" "))))
            lines += [("manual page", line) for line in page]
            # The keywords are a list, not a sentence.
            lines += [("listing", t) for t in listing if t not in keywords]
            problems += check_grammar(language, [(w, t) for w, t in lines if t])
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


main()
