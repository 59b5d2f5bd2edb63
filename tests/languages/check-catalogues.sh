#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Every catalogue is complete: lrelease finds no unfinished or untranslated
# text in it, and every translation keeps the places of its source's values
# (%1, %n) and its line breaks.
# usage: check-catalogues.sh LRELEASE TRANSLATIONS_DIR
set -euo pipefail
lrelease=$1
dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$dir"/tollmark_*.ts; do
  report=$("$lrelease" "$ts" -qm "$scratch/out.qm" 2>&1)
  if ! grep -Eq '\(([0-9]+) finished and 0 unfinished\)' <<<"$report" ||
     grep -q 'untranslated' <<<"$report"; then
    echo "$(basename "$ts") is not complete:"
    echo "$report"
    status=1
  fi
done
python3 - "$dir" <<'PYTHON' || status=1
import pathlib, re, sys
import xml.etree.ElementTree as ElementTree
place = re.compile(r"%[1-9n]")
faults = []
for ts in sorted(pathlib.Path(sys.argv[1]).glob("tollmark_*.ts")):
    for message in ElementTree.parse(ts).iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        forms = ([form.text or "" for form in translation.iter("numerusform")] or
                 [form.text or "" for form in translation.iter("lengthvariant")] or
                 [translation.text or ""])
        for form in forms:
            if sorted(set(place.findall(form))) != sorted(set(place.findall(source))):
                faults.append(f"{ts.name}: {form!r} does not keep the values of {source!r}")
            if form.count("\n") != source.count("\n"):
                faults.append(f"{ts.name}: {form!r} breaks lines unlike {source!r}")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
PYTHON
exit $status
