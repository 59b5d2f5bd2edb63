#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Runs screen_reader.py against the real program: a private Xvfb display and
# a private D-Bus session, in which the accessibility bus and its registry
# (at-spi2-core) start on demand, as on a desktop.
#
#   screen_reader.sh TOLLMARK HELPERS_DIR LSAN_SUPP
set -uo pipefail

game=${1:?tollmark binary}
helpers=${2:?helpers directory}
lsan_supp=${3:?lsan suppressions}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/private-xvfb.sh
source "$here/../support/private-xvfb.sh"
# shellcheck source=../support/e2e-setup.sh
source "$here/../support/e2e-setup.sh"
# The whole run, however it goes; the test's own waits are shorter.
readonly LIMIT=150

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_tools Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher
require_pyatspi
[ -x "$game" ] || fail "no game binary at $game"
[ -x "$helpers/e2e_close_window" ] || fail "no e2e_close_window in $helpers"

make_work_dir

start_private_xvfb "$work" || fail "no X server for the test"
server_pid=$xvfb_pid
export DISPLAY=$xvfb_display
unset WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export LSAN_OPTIONS="suppressions=$lsan_supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export GAME_ERR="$work/game.err"
# The bus and the services it starts keep whatever output they were given:
# a file, so that nothing they leave behind holds the test's output open.
timeout -k 5 "$LIMIT" dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$game" \
  "$helpers" >"$work/run.log" 2>&1
status=$?
grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon is running' "$work/run.log"
[ "$status" -eq 124 ] && fail "the run took more than $LIMIT s"
exit "$status"
