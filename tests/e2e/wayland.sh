#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Plays an all-computer game of the real program on a private headless
# weston, natively on Wayland: the game must start there without a word on
# stderr, end by itself with status 0, and announce the desktop entry's id as
# its app id, so that docks tie the window to the entry and its icon. Weston's
# headless output has no input devices, so the buttons are pressed through
# the accessibility bus, as an assistive tool would press them.
#
#   wayland.sh TOLLMARK DESKTOP_ENTRY LSAN_SUPP
set -uo pipefail

game=${1:?tollmark binary}
desktop_entry=${2:?desktop entry}
lsan_supp=${3:?lsan suppressions}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/e2e-setup.sh
source "$here/../support/e2e-setup.sh"
readonly LIMIT=150

fail() {
  echo "FAIL: $*" >&2
  if [ -s "${work:-}/game.err" ]; then
    echo "--- the game's stderr, without the protocol ---" >&2
    grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$work/game.err" | tail -n 40 >&2
  fi
  exit 1
}

require_tools weston dbus-run-session /usr/libexec/at-spi-bus-launcher
require_pyatspi
[ -x "$game" ] || fail "no game binary at $game"

make_work_dir

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
weston --backend=headless-backend.so --socket=tollmark-e2e --width=1600 --height=1200 \
  --idle-time=0 --no-config --log="$work/weston.log" &
server_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/tollmark-e2e" ] && break
  kill -0 "$server_pid" 2>/dev/null || fail "weston did not start"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/tollmark-e2e" ] || fail "weston opened no socket"

# As a Wayland session hands it to programs: no X display at all, so that a
# fall-back to XWayland cannot pass for a native start.
export WAYLAND_DISPLAY=tollmark-e2e XDG_SESSION_TYPE=wayland
# Suppressed leaks are not the game's, and their summary would be a line on
# stderr. Mesa's driver, built without frame pointers and unloaded before the
# leak check, leaves the fast unwinder a stack of two frames that name no
# module: only the slow unwinder, at the allocation, records the frames of Qt
# that the suppression names. It goes last so that no caller's option undoes
# it; it costs the run about a tenth.
export LSAN_OPTIONS="suppressions=$lsan_supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}:fast_unwind_on_malloc=0"
export GAME_ERR="$work/game.err"
timeout -k 5 "$LIMIT" dbus-run-session -- /usr/bin/python3 "$here/wayland_game.py" "$game" \
  >"$work/run.log" 2>&1
status=$?
grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon is running' "$work/run.log"
[ "$status" -eq 124 ] && fail "the run took more than $LIMIT s"
[ "$status" -eq 0 ] || fail "the game did not play to its end"

# WAYLAND_DEBUG puts the protocol on stderr, each line stamped "[time]";
# nothing else may be there.
others=$(grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$GAME_ERR")
[ -z "$others" ] || fail "the game wrote to stderr:
$others"
app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$GAME_ERR" | head -n1)
entry=$(basename "$desktop_entry" .desktop)
[ "$app_id" = "$entry" ] || fail "the window announced the app id '$app_id', not '$entry'"
echo "PASS: native on Wayland, app id $app_id, status 0, nothing else on stderr"
