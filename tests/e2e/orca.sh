#!/usr/bin/env bash
# Runs orca_game.py: the real program under the desktop's screen reader, Orca,
# on a private Xvfb display in a private D-Bus session with a private home, so
# that Orca starts with its default settings and nothing of the machine's own
# desktop is used or changed. Speech goes through speech-dispatcher and
# espeak-ng to a private PulseAudio server whose only sink plays into nothing
# in real time, as a loudspeaker would; the test records that sink's monitor,
# and speech-dispatcher logs (LogLevel 5) when each sentence began, ended or
# was cut off.
#
#   orca.sh TOLLMARK LSAN_SUPP
#
# With ORCA_KEEP=DIR the run's files (Orca's whole debug output and
# speech-dispatcher's log among them) are copied to DIR at the end.
set -uo pipefail

game=${1:?tollmark binary}
lsan_supp=${2:?lsan suppressions}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/private-xvfb.sh
source "$here/../support/private-xvfb.sh"
# shellcheck source=../support/e2e-setup.sh
source "$here/../support/e2e-setup.sh"
# The whole run, however it goes; the test's own waits are shorter.
readonly LIMIT=720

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

# Orca's commands that repeat its last notifications are unbound until a
# player binds them in Orca's preferences: F8 and F7 here, and nothing else
# differs from Orca's defaults.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'CONF'
{"general": {"firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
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
  "$work" >"$work/run.log" 2>&1
status=$?
grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon is running' "$work/run.log"
if [ "$status" -ne 0 ] && [ -s "$GAME_ERR" ]; then
  echo "--- game's stderr ---" >&2
  cat "$GAME_ERR" >&2
fi
[ "$status" -eq 124 ] && fail "the run took more than $LIMIT s"
exit "$status"
