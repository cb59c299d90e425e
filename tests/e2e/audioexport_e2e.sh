#!/usr/bin/env bash
# The window's audio export under Xvfb with no sound device (SDL's dummy driver) and the
# file dialog scripted: EXPORT .wav of a 32-bar song writes the whole song within seconds;
# a long song's progress panel is seen moving in screenshots while the window works on,
# and its CANCEL leaves no file.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" audioexport_e2e.sh <program>
E2E_BIN=$1
source "$(dirname "$0")/harness.sh"

songs=$E2E_HOME/songs
mkdir -p "$songs"
e2e_fakedialogs
export XDG_CACHE_HOME=$E2E_HOME/cache

# A version-2 song of BARS bars at 130 bpm (1.846 s a bar): a piano and a drum kit, their
# two patterns in every bar on channels 1 and 2, or with ALL on every channel.
song() {
  local bars=$1 cells="0,1,-1,-1,-1,-1,-1,-1," s b
  [ "${2:-}" = all ] && cells="0,1,0,1,0,1,0,1,"
  s="2,-4,130,16,4,2,0,0,0,100,2,180,363,1,20,64,5,90,2,3,1,0,0,1,48,4,0,0,0,0,0,1,20,1,0,1,0,0,1,"
  for _ in $(seq 16); do s+="256,128,0,"; done
  s+="$bars,0,$bars,"
  for b in $(seq "$bars"); do s+=$cells; done
  printf '%s' "$s"
}
song 32 >"$songs/short.vebo"
song 1000 all >"$songs/long.vebo"

e2e_start "$songs/short.vebo"
e2e_window

# EXPORT .wav: rendered, then the dialog, then the file, all within a few seconds.
e2e_answer "$songs/short"
began=$(date +%s%N)
e2e_click 670 50  # EXPORT...
e2e_click 640 76  # EXPORT .wav
for _ in $(seq 100); do [ -s "$songs/short.wav" ] && break; sleep 0.1; done
[ -s "$songs/short.wav" ] || e2e_fail "no WAV file: $(cat "$E2E_HOME/program.log")"
took=$((($(date +%s%N) - began) / 1000000))
grep -q -- "--title=Export .wav File" "$E2E_HOME/zenity.log" || e2e_fail "dialog: $(cat "$E2E_HOME/zenity.log")"
e2e_shot exported
seconds=$(soxi -D "$songs/short.wav")
awk -v s="$seconds" 'BEGIN { exit !(s >= 59.07 && s <= 69.1) }' || e2e_fail "the file holds $seconds s, not 32 bars"
echo "e2e: 32 bars ($seconds s of sound) exported in $took ms"
[ "$took" -lt 10000 ] || e2e_fail "the export took $took ms"

# A long song's FLAC export: the panel's bar grows from shot to shot; the menu still works.
XDG_CONFIG_HOME=$E2E_HOME/config XDG_RUNTIME_DIR=$E2E_HOME SDL_AUDIODRIVER=dummy "$E2E_BIN" "$songs/long.vebo" ||
  e2e_fail "handing the long song over failed"
sleep 0.5
e2e_answer "$songs/long"
e2e_click 670 50   # EXPORT...
e2e_click 640 116  # > More
e2e_click 640 116  # EXPORT .flac
lit() {  # pixels of the bar's fill in its middle row
  convert "$E2E_OUT/$1.png" -crop 226x1+450+522 txt:- | grep -c "$(e2e_pixel "$1" 450 522 | awk -F, '{printf "(%d,%d,%d", $1, $2, $3}')" || true
}
sleep 0.5
e2e_shot progress1
sleep 1.5
e2e_shot progress2
e2e_click 60 10   # the FILE tab again: the window works while it renders
sleep 1
e2e_shot progress3
a=$(lit progress1) b=$(lit progress2) c=$(lit progress3)
echo "e2e: the bar's fill $a, $b, $c pixels"
[ "$a" -lt "$b" ] && [ "$b" -lt "$c" ] || e2e_fail "the progress bar does not move: $a $b $c"
e2e_click 722 522  # CANCEL
sleep 0.5
e2e_shot cancelled
[ ! -e "$songs/long.flac" ] || e2e_fail "a cancelled export left a file"
ls -A "$E2E_HOME/cache/zavolirrum" | grep -q '\.tmp' && e2e_fail "a cancelled export left its temporary file"
kill -0 "$E2E_PID" || e2e_fail "the program ended"
echo "e2e: audio export ok"
