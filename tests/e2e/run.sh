#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Plays the real game on a private Xvfb display, through mouse clicks on its
# window, and checks how the program ends.
#
#   run.sh full  TOLLMARK HELPERS_DIR LSAN_SUPP   an all-computer game must
#                                                 end the program by itself
#   run.sh close TOLLMARK HELPERS_DIR LSAN_SUPP   closing the window while the
#                                                 computer players are moving
#                                                 must end it promptly
#   run.sh close-under-load TOLLMARK HELPERS_DIR LSAN_SUPP
#                                                 the same, while two other
#                                                 programs keep both cores
#                                                 busy, at several moments of
#                                                 a run of computer turns:
#                                                 CLOSE_TRIES tries (default
#                                                 1) at each
#
# HELPERS_DIR holds e2e_close_window and e2e_window_changes.
set -uo pipefail

mode=${1:?mode}
game=${2:?tollmark binary}
helpers=${3:?helpers directory}
lsan_supp=${4:?lsan suppressions}
# shellcheck source=../support/private-xvfb.sh
source "$(dirname "$0")/../support/private-xvfb.sh"

# The canvas's size, as the game's code gives it.
canvas_size() {
  sed -n "s/.*$1 = \([0-9]*\);.*/\1/p" "$(dirname "$0")/../../window/GuiHub.hpp"
}
CANVAS_WIDTH=$(canvas_size kCanvasWidth) CANVAS_HEIGHT=$(canvas_size kCanvasHeight)
readonly CANVAS_WIDTH CANVAS_HEIGHT
[ -n "$CANVAS_WIDTH" ] && [ -n "$CANVAS_HEIGHT" ] || { echo "no canvas size in window/GuiHub.hpp"; exit 1; }
# Canvas positions (top-left) of the buttons used, in canvas pixels.
readonly TYPE_TOGGLE=(1150 835) ADD_PLAYER=(1150 900) ROLL_DICE=(1050 173)
# Time for the whole all-computer game, and for the program to leave after a
# close: a close interrupts at most one 100 ms pause, the rest is teardown.
readonly GAME_LIMIT=120 CLOSE_LIMIT=5
# However the dice fall, an all-computer game runs dozens of turns, each with
# 100 ms pauses; ending sooner means the game never really played.
readonly GAME_FLOOR=3
readonly CLOSE_AFTER=3
# From the close request to the end of the process, at most a second and the
# one pause under way, however busy the machine.
readonly CLOSE_BOUND=1.1

fail() {
  echo "FAIL: $*" >&2
  if [ -s "${work:-}/game.err" ]; then
    echo "--- game's stderr ---" >&2
    cat "$work/game.err" >&2
  fi
  exit 1
}

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps)"
done
[ -x "$game" ] || fail "no game binary at $game"
for helper in e2e_close_window e2e_window_changes; do
  [ -x "$helpers/$helper" ] || fail "no $helper in $helpers (is libx11-dev installed?)"
done

work=$(mktemp -d)
xvfb_pid='' game_pid='' busy_pids=''
cleanup() {
  for pid in $busy_pids $game_pid $xvfb_pid; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

start_private_xvfb "$work" || fail "no X server for the test"
export DISPLAY=$xvfb_display
unset WAYLAND_DISPLAY XAUTHORITY

# The test build runs the tests on the offscreen platform; this one needs a
# real X connection. Any sanitizer report other than the one library's leak
# fails the run.
export QT_QPA_PLATFORM=xcb
export LSAN_OPTIONS="suppressions=$lsan_supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export XDG_RUNTIME_DIR="$work"

# Starts the game and finds its window; sets game_pid, window, X and Y.
start_game() {
  "$game" >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tollmark - Vaultacre$' |
    head -n1)
  [ -n "$window" ] || fail "the game's window did not appear within 60 s"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # 1600x1200 has room for the whole canvas, so it must be shown 1:1.
  if [ "$WIDTH" -ne "$CANVAS_WIDTH" ] || [ "$HEIGHT" -ne "$CANVAS_HEIGHT" ]; then
    fail "window is ${WIDTH}x${HEIGHT}, expected the canvas 1:1 at ${CANVAS_WIDTH}x${CANVAS_HEIGHT}"
  fi
}

# No window manager runs, so the client area starts at the window's position.
# Clicks land a little inside each button's corner, and far enough apart in
# time that two on the same button are not taken for a double click. No
# --sync: it waits for the pointer to move, which it does not when it is
# already there, and the server keeps the warp and the click in order anyway.
click() {
  sleep 0.5
  kill -0 "$game_pid" 2>/dev/null || fail "the game exited before the click on $3"
  xdotool mousemove $((X + $1 + 15)) $((Y + $2 + 10)) click 1
}

# A human (when asked) and three computer players; then "roll dice", which
# the computer player added last waits for.
add_players_and_roll() {
  [ "$1" = with-human ] && click "${ADD_PLAYER[@]}" "add player"
  click "${TYPE_TOGGLE[@]}" "the type toggle"
  for _ in 1 2 3; do
    click "${ADD_PLAYER[@]}" "add player"
  done
  click "${ROLL_DICE[@]}" "roll dice"
}

# Waits up to $1 seconds for the game to end; sets status and ended.
wait_for_exit() {
  local deadline
  deadline=$(awk -v t="$(now)" -v d="$1" 'BEGIN { printf "%.3f", t + d }')
  while kill -0 "$game_pid" 2>/dev/null; do
    awk -v t="$(now)" -v d="$deadline" 'BEGIN { exit !(t > d) }' && return 1
    sleep 0.02
  done
  ended=$(now)
  wait "$game_pid"
  status=$?
  game_pid=''
  return 0
}

check_clean_exit() {
  [ "$status" -eq 0 ] || fail "the game $1 with exit status $status"
  if grep -Eq 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/game.err"; then
    fail "the game $1 with status 0 but a sanitizer reported a fault"
  fi
}

# Closes the window as a window manager's close button does; checks that the
# game leaves within `limit` seconds, cleanly; sets took to how long it took.
close_and_check() {
  local limit=$1 closing
  closing=$(now)
  "$helpers/e2e_close_window" "$window" || fail "could not ask window $window to close"
  wait_for_exit "$CLOSE_LIMIT" ||
    fail "the game was still running ${CLOSE_LIMIT} s after its window was closed"
  took=$(elapsed "$closing" "$ended")
  check_clean_exit "left $took s after the close"
  awk -v t="$took" -v l="$limit" 'BEGIN { exit !(t <= l) }' ||
    fail "the game left $took s after the close, more than $limit s"
}

case "$mode" in
  full)
    start_game
    add_players_and_roll computers-only
    started=$(now)
    wait_for_exit "$GAME_LIMIT" ||
      fail "the all-computer game was still running ${GAME_LIMIT} s after the roll"
    took=$(elapsed "$started" "$ended")
    check_clean_exit "ended after $took s"
    awk -v t="$took" -v f="$GAME_FLOOR" 'BEGIN { exit !(t >= f) }' ||
      fail "the game ended only $took s after the roll: too soon to have been played"
    echo "PASS: the all-computer game ended the program by itself $took s after the roll, status 0"
    ;;
  close)
    start_game
    add_players_and_roll computers-only
    sleep "$CLOSE_AFTER"
    kill -0 "$game_pid" 2>/dev/null ||
      fail "the game ended within ${CLOSE_AFTER} s of the roll, before it could be closed mid-game"
    # Otherwise the close would only prove that an idle window closes.
    "$helpers/e2e_window_changes" "$window" 1000 ||
      fail "the board did not change for 1 s: the computer players were not moving"
    close_and_check "$CLOSE_LIMIT"
    echo "PASS: closing the window mid-game ended the program $took s later, status 0"
    ;;
  close-under-load)
    tries=${CLOSE_TRIES:-1}
    # Two programs that keep a core busy each, for no longer than the tries
    # may take (a minute for each round of four), and stopped with them.
    for _ in 1 2; do
      timeout "$((300 + 60 * tries))" sh -c 'while :; do :; done' &
      busy_pids="$busy_pids $!"
    done
    # Seconds after the press that starts the computer players' run: early
    # in a game of computer players, well into it, near its award; and inside
    # the run that follows a human's roll.
    for moment in 1.3 4 9 human; do
      for try in $(seq "$tries"); do
        start_game
        if [ "$moment" = human ]; then
          # The press sets the computer players off, and they stop at the
          # human; then the human rolls, and the close comes inside the run
          # of computer turns that follows.
          add_players_and_roll with-human
          sleep 2
          click "${ROLL_DICE[@]}" "roll dice"
          sleep 0."$((RANDOM % 10))"
        else
          add_players_and_roll computers-only
          sleep "$moment"
        fi
        kill -0 "$game_pid" 2>/dev/null ||
          fail "the game ended by itself before the close at $moment, try $try"
        close_and_check "$CLOSE_BOUND"
        echo "closed at $moment, try $try: the game left $took s after the close, status 0"
      done
    done
    echo "PASS: every close under load ended the program within $CLOSE_BOUND s, status 0"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
