# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Sourced by the tests that need a real X server: starts a private Xvfb on a
# display it picks itself (nothing depends on the machine's own displays) and
# waits until it accepts clients.
#
#   start_private_xvfb DIR   sets xvfb_pid and xvfb_display (":N"); returns 1,
#                            with Xvfb's own words on stderr, if it did not start
start_private_xvfb() {
  local dir=$1
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    grep -q '^[0-9]' "$dir/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  local number
  number=$(head -n1 "$dir/display" 2>/dev/null)
  if [ -z "$number" ]; then
    echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
    return 1
  fi
  xvfb_display=":$number"
}
