#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Runs the style test for one look with a private X server behind it: the GTK
# theme opens the display even though the window is drawn offscreen.
#   run.sh TEST_BINARY LOOK
set -uo pipefail
binary=${1:?test binary} look=${2:?look}
# shellcheck source=../support/private-xvfb.sh
source "$(dirname "$0")/../support/private-xvfb.sh"
work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_private_xvfb "$work" || exit 1
export XDG_RUNTIME_DIR=$work
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
DISPLAY=$xvfb_display "$binary" "$look"
