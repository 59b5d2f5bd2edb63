#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Runs the real program as a user would from a terminal: --help, --version and
# a mistyped option must answer without any display, a start with no display
# must say so and exit 1 (not abort), and the toolkit's own options must
# still reach the toolkit.
# On X11 the window names its desktop entry by its class and carries the
# game's icon, so that docks and window lists show it as the entry's.
# Usage: check-command-line.sh TOLLMARK VERSION DESKTOP_ENTRY LANGUAGE...
set -uo pipefail
game=${1:?tollmark binary} version=${2:?version} desktop_entry=${3:?desktop entry}
languages=("${@:4}")
# shellcheck source=../support/private-xvfb.sh
source "$(dirname "$0")/../support/private-xvfb.sh"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# No display of any kind, whatever the calling environment has, and English
# unless a case asks for another language.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_MESSAGES
export XDG_RUNTIME_DIR=$work LANGUAGE=en

# run NAME COMMAND...: leaves its status, stdout and stderr in status, out, err.
run() {
  local name=$1
  shift
  timeout 20 "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err"
  status=$?
  out=$(cat "$work/$name.out")
  err=$(cat "$work/$name.err")
}

run help "$game" --help
[ "$status" -eq 0 ] || fail "--help exited $status"
[[ $out == "Usage: tollmark [OPTION]..."* ]] || fail "--help printed: $out"
grep -q -- '--version' <<<"$out" || fail "--help does not mention --version"
[ -z "$err" ] || fail "--help wrote to stderr: $err"

# In the desktop's language, whole (every line, the options as they are);
# a C locale is English whatever LANGUAGE says.
english_help=$out
[ ${#languages[@]} -gt 0 ] || fail "no languages given to check"
for language in "${languages[@]}"; do
  run "help-$language" env LANGUAGE=$language "$game" --help
  [ "$status" -eq 0 ] || fail "--help in $language exited $status"
  [ "$out" != "$english_help" ] || fail "--help in $language is English"
  [ "$(grep -c "" <<<"$out")" -eq "$(grep -c "" <<<"$english_help")" ] ||
    fail "--help in $language has other lines than English: $out"
  grep -q -- '--version' <<<"$out" || fail "--help in $language does not mention --version"
  run "unknown-$language" env LANGUAGE=$language "$game" --frobnicate
  [[ $err == *--frobnicate* && $err != *"unknown option"* ]] ||
    fail "an unknown option in $language wrote: $err"
done
run help-c env LC_ALL=C LANGUAGE=de "$game" --help
[ "$out" = "$english_help" ] || fail "--help in the C locale is not the English: $out"
# The first language the game has, of LANGUAGE's list, else LANG's.
run help-fr env LANGUAGE=fr "$game" --help
french_help=$out
run help-lang env -u LANGUAGE LANG=fr_FR.UTF-8 "$game" --help
[ "$out" = "$french_help" ] || fail "--help with LANG=fr_FR.UTF-8 is not the French: $out"
run help-list env LANGUAGE=tlh:fr:de "$game" --help
[ "$out" = "$french_help" ] || fail "--help with LANGUAGE=tlh:fr:de is not the French: $out"

run version "$game" --version
[ "$status" -eq 0 ] || fail "--version exited $status"
[ "$out" = "tollmark $version" ] || fail "--version printed '$out', expected 'tollmark $version'"
[ -z "$err" ] || fail "--version wrote to stderr: $err"

run unknown "$game" --frobnicate
[ "$status" -eq 2 ] || fail "an unknown option exited $status, expected 2"
[ -z "$out" ] || fail "an unknown option wrote to stdout: $out"
expected="tollmark: unknown option '--frobnicate'
Try 'tollmark --help' for more information."
[ "$err" = "$expected" ] || fail "an unknown option wrote: $err"

# A display number with no server behind it.
unused=99
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do
  unused=$((unused + 1))
done
# The second line says what would help and never asks for what is already
# set: Qt's Wayland platform is installed here (scripts/install-deps), so only
# the displays and the platform are left to name.
choose="choose a platform with -platform or QT_QPA_PLATFORM"
while IFS='|' read -r name env args advice; do
  # shellcheck disable=SC2086 # $env and $args are word lists
  run "${name// /-}" env $env "$game" $args
  [ "$status" -eq 1 ] || fail "$name: exited $status, expected 1 (134 is an abort)"
  expected_first='^tollmark: could not open a display \(.+\)$'
  first=$(sed -n 1p <<<"$err") second=$(sed -n 2p <<<"$err")
  lines=$(grep -c "" <<<"$err")
  if [[ ! $first =~ $expected_first ]] || [ "$lines" -ne 2 ] ||
    [ "$second" != "tollmark: $advice" ]; then
    fail "$name: expected the reason and 'tollmark: $advice', got:
$err"
  fi
done <<CASES
no display at all|||set DISPLAY or WAYLAND_DISPLAY, or $choose
an X display nobody serves|DISPLAY=:$unused||set WAYLAND_DISPLAY, or $choose
a Wayland display nobody serves|WAYLAND_DISPLAY=tollmark-nobody||set DISPLAY, or $choose
both displays, neither served|DISPLAY=:$unused WAYLAND_DISPLAY=tollmark-nobody||$choose
a platform that is not installed||-platform nosuchplatform|choose another platform than nosuchplatform
X11 chosen, no X display|QT_QPA_PLATFORM=xcb||set DISPLAY, or choose another platform than xcb
CASES

# -platform: with no display the offscreen platform is the only way to start.
"$game" -platform offscreen -style Fusion >"$work/offscreen.out" 2>"$work/offscreen.err" &
offscreen=$!
pids+=("$offscreen")
sleep 3
if kill -0 "$offscreen" 2>/dev/null; then
  grep -q '^tollmark:' "$work/offscreen.err" &&
    fail "-platform offscreen: $(cat "$work/offscreen.err")"
else
  wait "$offscreen"
  fail "-platform offscreen: the game ended with status $? instead of running:
$(cat "$work/offscreen.err")"
fi

# -display: the window opens on the display named there, with DISPLAY unset.
start_private_xvfb "$work" || fail "no X server for -display"
pids+=("$xvfb_pid")
display=$xvfb_display
"$game" -display "$display" >"$work/x.out" 2>"$work/x.err" &
pids+=("$!")
window=$(DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible \
  --name '^Tollmark - Vaultacre$' | head -n1)
if [ -z "$window" ]; then
  fail "-display $display: no window appeared there:
$(cat "$work/x.err")"
else
  wm_class=$(DISPLAY=$display xprop -id "$window" WM_CLASS)
  startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
  [ "$wm_class" = "WM_CLASS(STRING) = \"tollmark\", \"$startup_class\"" ] ||
    fail "the window's class is '$wm_class', the desktop entry's StartupWMClass '$startup_class'"
  # _NET_WM_ICON holds width, height and the pixels of each size.
  icon=$(DISPLAY=$display xprop -id "$window" -notype 32c _NET_WM_ICON)
  [[ $icon == "_NET_WM_ICON = "[1-9]* ]] ||
    fail "the window carries no icon: ${icon:0:120}"
  echo "X11: $wm_class; icon starts ${icon:15:30}"
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "command line OK"
