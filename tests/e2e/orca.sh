#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Runs orca_game.py: the real program under the desktop's screen reader, Orca,
# on a private Xvfb display in a private D-Bus session with a private home, so
# that Orca starts with its default settings and nothing of the machine's own
# desktop is used or changed. Speech goes through speech-dispatcher and
# espeak-ng to a private PulseAudio server whose only sink plays into nothing
# in real time, as a loudspeaker would; the test records that sink's monitor,
# and speech-dispatcher logs (LogLevel 5) when each sentence began, ended or
# was cut off.
#
#   orca.sh TOLLMARK LSAN_SUPP [LANGUAGE]
#
# With a LANGUAGE other than English (de), the game alone is started in that
# language and Orca reads with that language's voice, as a player of that
# language sets it in Orca's preferences; Orca itself, its words for the
# controls among them, stays English.
#
# With ORCA_KEEP=DIR the run's files (Orca's whole debug output and
# speech-dispatcher's log among them) are copied to DIR at the end.
set -uo pipefail

game=${1:?tollmark binary}
lsan_supp=${2:?lsan suppressions}
language=${3:-en}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/private-xvfb.sh
source "$here/../support/private-xvfb.sh"
# shellcheck source=../support/e2e-setup.sh
source "$here/../support/e2e-setup.sh"
# The whole run, however it goes; the test's own waits are shorter. In
# another language it is one game of six rounds instead of four games.
if [ "$language" = en ]; then
  readonly LIMIT=720
else
  readonly LIMIT=360
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_tools Xvfb xdotool dbus-run-session openbox orca speech-dispatcher pulseaudio parec pactl
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
  fail "speech-dispatcher-espeak-ng is not installed (scripts/install-deps)"
[ -x "$game" ] || fail "no game binary at $game"

keep_work_in=${ORCA_KEEP:-}
make_work_dir

start_private_xvfb "$work" || fail "no X server for the test"
server_pid=$xvfb_pid
export DISPLAY=$xvfb_display
unset WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS PULSE_SERVER
# The test command runs the window tests offscreen; this one needs the real
# window on the X display, where Orca and the window manager see it.
export QT_QPA_PLATFORM=xcb

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
  "$work/speechd"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 5
LogDir "$work/speechd"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF

voices=
if [ "$language" != en ]; then
  # Orca asks speech-dispatcher for the language of its default voice, or
  # else of its own locale (English here): speech-dispatcher's default
  # language alone would not be used. Its four voices are Orca's defaults,
  # the default one given the language as Orca's preferences save it (under
  # the name Orca gives the synthesizer's default voice, so that no named
  # voice is asked for).
  echo "DefaultLanguage \"$language\"" >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  voices=$(printf '%s' '"voices": {"default": {"family": {"name": "default default voice", ' \
    '"lang": "'"$language"'", "dialect": "", "gender": null, "variant": null}}, ' \
    '"uppercase": {"average-pitch": 7.0}, "hyperlink": {}, "system": {}},')
fi
# Orca's commands that repeat its last notifications are unbound until a
# player binds them in Orca's preferences: F8 and F7 here, and nothing else
# differs from Orca's defaults but the voice's language above.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<CONF
{"general": {"firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, $voices
   "keybindings": {"repeatLastNotificationMessageHandler": [["F8", "365", "0", "1"]],
                   "repeatPreviousNotificationMessageHandler": [["F7", "365", "0", "1"]]}}},
 "pronunciations": {}, "keybindings": {}}
CONF

pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
  -L "module-null-sink sink_name=speaker" -L "module-native-protocol-unix" &
pulse_pid=$!
helper_pids=$pulse_pid
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$pulse_pid" 2>/dev/null || fail "PulseAudio did not start: $(cat "$work/pulse.log")"
  sleep 0.1
done
pactl set-default-sink speaker || fail "no loudspeaker: $(cat "$work/pulse.log")"

export LSAN_OPTIONS="suppressions=$lsan_supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export GAME_ERR="$work/game.err"
timeout -k 5 "$LIMIT" dbus-run-session -- /usr/bin/python3 "$here/orca_game.py" "$game" \
  "$work" "$language" >"$work/run.log" 2>&1
status=$?
grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon is running' "$work/run.log"
if [ "$status" -ne 0 ] && [ -s "$GAME_ERR" ]; then
  echo "--- game's stderr ---" >&2
  cat "$GAME_ERR" >&2
fi
[ "$status" -eq 124 ] && fail "the run took more than $LIMIT s"
exit "$status"
