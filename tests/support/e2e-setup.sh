# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Sourced by the end-to-end scripts that run the game beside a display server
# and a private D-Bus session. Each script defines its own fail() first.
#
#   require_tools TOOL...    fails, naming the install step, unless each tool
#                            is on the PATH (or is an executable path)
#   require_pyatspi          likewise for the accessibility bus's Python binding
#   make_work_dir            sets `work` to a new folder; at exit the servers
#                            whose pids are in `server_pid` and `helper_pids`
#                            are stopped, the folder copied to `keep_work_in`
#                            when that is set, and removed
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps)"
  done
}

require_pyatspi() {
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is not installed (scripts/install-deps)"
}

make_work_dir() {
  work=$(mktemp -d)
  server_pid=''
  trap remove_work_dir EXIT
  trap 'exit 1' INT TERM
}

remove_work_dir() {
  local pid
  for pid in ${helper_pids:-} $server_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  if [ -n "${keep_work_in:-}" ]; then
    cp -r "$work" "$keep_work_in"
  fi
  rm -rf "$work"
}
