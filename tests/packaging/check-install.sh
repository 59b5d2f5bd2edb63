#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Installs the build into a scratch prefix and checks that each file lands
# where desktops and man look for it, and that the files name each other
# correctly: the menu entry's Exec and Icon, and the metainfo's launchable,
# must all resolve to installed files. Each language the game speaks must
# reach the menu, the software centre and man as well.
# Usage: check-install.sh CMAKE BUILD_DIR BUILT_BINARY PREFIX LANGUAGE...
set -euo pipefail
cmake=$1 build=$2 built=$3 prefix=$4
shift 4
languages=("$@")
app_id=io.github.tollmark.Tollmark

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$built" ] || fail "$built is not built yet: run cmake --build first"
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

bin=$prefix/games/tollmark
desktop=$prefix/share/applications/$app_id.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
manual=$prefix/share/man/man6/tollmark.6.gz
docs=$prefix/share/doc/tollmark
for file in "$bin" "$desktop" "$icon" "$metainfo" "$manual" "$docs/copyright" "$docs/changelog.gz"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ ${#languages[@]} -gt 0 ] || fail "no languages given to check"
[ -x "$bin" ] || fail "games/tollmark is not executable"
cmp -s "$bin" "$built" || fail "games/tollmark differs from the binary just built"
# The catalogues travel inside the program: installed alone, it speaks each
# language.
english_help=$(LANGUAGE=en ASAN_OPTIONS=detect_leaks=0 "$bin" --help)
for language in "${languages[@]}"; do
  help=$(LANGUAGE=$language ASAN_OPTIONS=detect_leaks=0 "$bin" --help)
  [ -n "$help" ] && [ "$help" != "$english_help" ] ||
    fail "the installed program does not answer --help in $language"
done

key() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(key Exec)
[ -x "$prefix/games/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$(key Icon).svg" ] ||
  fail "Icon=$(key Icon) names no installed icon"
grep -q '<svg' "$icon" || fail "the icon is not an SVG image"

launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$prefix/share/applications/$launchable" ] ||
  fail "metainfo launchable '$launchable' names no installed desktop entry"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id does not match its file name"

# Translated menu texts: present, and not the English left in by mistake.
# The name is the game's own and is never translated.
localized() { awk -v key="$1[$2]" 'index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$desktop"; }
for language in "${languages[@]}"; do
  for name in GenericName Comment Keywords; do
    text=$(localized "$name" "$language")
    [ -n "$text" ] || fail "the desktop entry has no ${name}[$language]"
    [ "$text" != "$(key "$name")" ] || fail "${name}[$language] is the English text"
  done
done
translated_name=$(grep '^Name\(\[[^]]*\]\)\?=' "$desktop" | grep -v '=Tollmark$' || true)
[ -z "$translated_name" ] || fail "the desktop entry translates the name: $translated_name"

# The software centre: every text in every language, and the languages listed.
/usr/bin/python3 - "$metainfo" "${languages[@]}" <<'PY' || fail "metainfo translations incomplete"
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
path, *languages = sys.argv[1:]
root = ET.parse(path).getroot()
problems = []


def text(element):
    return " ".join("".join(element.itertext()).split())


listed = [lang.text for lang in root.findall("languages/lang")]
for language in ["en", *languages]:
    if language not in listed:
        problems.append(f"<languages> lacks {language}")
if any(name.get(LANG) or text(name) != "Tollmark" for name in root.findall("name")):
    problems.append("<name> is translated")

# The summary and every paragraph or list item of each description (the
# game's and its releases') need a translation of their own.
groups = [root.findall("summary")]
for description in root.iter("description"):
    groups += [description.findall("p"), description.findall(".//li")]
for group in filter(None, groups):
    tag = group[0].tag
    english = [text(e) for e in group if e.get(LANG) is None]
    for language in languages:
        translated = [text(e) for e in group if e.get(LANG) == language]
        if len(translated) != len(english):
            problems.append(f"{len(translated)} <{tag} xml:lang=\"{language}\"> for {len(english)} English")
        problems += [f"<{tag} xml:lang=\"{language}\"> is English: {t}" for t in translated if t in english]

for problem in problems:
    print(f"FAIL: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
PY

# The manual pages: each where man looks for it in its language, compressed
# fully with neither file name nor time stamp, rendered without a single warning at
# a terminal's usual width and at lintian's, and with a NAME line for whatis
# to index, in its own language: not the English one.
english_whatis=
for language in en "${languages[@]}"; do
  case $language in
    en) page=$prefix/share/man/man6/tollmark.6.gz ;;
    *) page=$prefix/share/man/$language/man6/tollmark.6.gz ;;
  esac
  [ -f "$page" ] || fail "not installed: ${page#"$prefix"/}"
  header=$(od -An -tx1 -N9 "$page" | tr -d ' \n')
  [ "$header" = 1f8b08000000000002 ] ||
    fail "the $language page is not compressed as gzip -n -9 does: header $header"
  for width in 80 120; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
      fail "man cannot render the $language page: $warnings"
    [ -z "$warnings" ] || fail "the $language page renders with warnings at $width columns: $warnings"
  done
  whatis=$(LC_ALL=C.UTF-8 lexgrog "$page") || fail "no NAME line whatis can read in the $language page"
  if [ "$language" = en ]; then
    english_whatis=${whatis#*:}
  elif [ "${whatis#*:}" = "$english_whatis" ]; then
    fail "the $language page's NAME line is the English one: $whatis"
  fi
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page")
  ! grep -qE '@[A-Z_]+@' <<<"$rendered" || fail "the $language page has a placeholder left unfilled"
  for variable in LANGUAGE LANG; do
    grep -qw "$variable" <<<"$rendered" || fail "the $language page does not name $variable"
  done
done

echo "install layout OK"
