#!/usr/bin/env bash
# Processor time of the program's window while nothing moves: starts the program on a
# virtual X display of its own (Xvfb with openbox, no sound card, a settings folder of its
# own), stops the playback it starts with (the space key), waits for it to settle, then
# counts its user and system time over a stretch of wall time.
# Prints "idle: P% of a core over S s (U ms user, K ms system)".
#   bench/idlecpu.sh PROGRAM [SECONDS] [--playing] [--firstrun]
# --playing leaves the start-up song playing (its playing position moves); --firstrun
# leaves the settings folder empty, so the welcome dialog stays open.
set -euo pipefail
program=${1:?usage: idlecpu.sh PROGRAM [SECONDS] [--playing] [--firstrun]}
seconds=${2:-30}
shift $(($# < 2 ? $# : 2))
playing=0
firstrun=0
for a in "$@"; do
  case $a in
    --playing) playing=1 ;;
    --firstrun) firstrun=1 ;;
    *) echo "idlecpu.sh: unknown option $a" >&2; exit 2 ;;
  esac
done
home=$(mktemp -d /tmp/zlidle-XXXXXX)
mkdir -p "$home/config/zavolirrum"
[ "$firstrun" = 1 ] || echo firstrun=1 >"$home/config/zavolirrum/zavolirrum_settings"
xvfb= wm= app=
cleanup() {
  for p in $app $wm $xvfb; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT
export DISPLAY=:${IDLE_DISPLAY:-$((300 + RANDOM % 600))}  # IDLE_DISPLAY=N: display :N
Xvfb "$DISPLAY" -screen 0 1920x1200x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
openbox --sm-disable --config-file /dev/null >"$home/wm.log" 2>&1 &
wm=$!
sleep 0.5
XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home SDL_AUDIODRIVER=dummy "$program" >"$home/program.log" 2>&1 &
app=$!
sleep 3  # start-up and the first frames
if [ "$playing" = 0 ]; then
  win=$(xdotool search --onlyvisible --name 'Zavo Lirrum$' | head -n 1)
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool mousemove --window "$win" 300 120 keydown space sleep 0.1 keyup space
  sleep 2  # the status message fades, the last frames settle
fi
ticks() { awk '{print $14, $15}' "/proc/$app/stat"; }
read -r u0 s0 < <(ticks)
sleep "$seconds"
read -r u1 s1 < <(ticks)
[ -z "${IDLE_SHOT:-}" ] || import -window root "$IDLE_SHOT"
hz=$(getconf CLK_TCK)
awk -v u=$((u1 - u0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$seconds" 'BEGIN {
  printf "idle: %.2f%% of a core over %d s (%d ms user, %d ms system)\n", 100 * (u + s) / hz / t, t, 1000 * u / hz, 1000 * s / hz }'
