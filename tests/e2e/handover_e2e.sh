#!/usr/bin/env bash
# One copy per display: a second start with a song on the same display hands it over and
# says so; a start on another display (a second X server) opens a window of its own.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" handover_e2e.sh <program>
E2E_BIN=$1
source "$(dirname "$0")/harness.sh"

song=$E2E_HOME/song.vebo
printf '3,0,120,16,4,0,0,0,0,128,0,256,1,0,0,1,4,0,0,0,1,0,0,1,0,-1,-1,-1,-1,-1,-1,-1,' >"$song"
other=
otherpid=
stopother() {
  [ -n "$otherpid" ] && { kill "$otherpid" 2>/dev/null; wait "$otherpid" 2>/dev/null || true; }
  [ -n "$other" ] && { kill "$other" 2>/dev/null; wait "$other" 2>/dev/null || true; }
  e2e_cleanup
}
trap stopother EXIT

e2e_start
e2e_window

# A second X server, as a second seat or a remote session of the same user.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$E2E_HOME/display" 2>/dev/null &
other=$!
for _ in $(seq 50); do [ -s "$E2E_HOME/display" ] && break; sleep 0.1; done
display=:$(cat "$E2E_HOME/display")
[ "$display" != ":" ] || e2e_fail "no second X server"

# On the other display: its own window, no hand-over.
DISPLAY=$display XDG_CONFIG_HOME=$E2E_HOME/config XDG_RUNTIME_DIR=$E2E_HOME SDL_AUDIODRIVER=dummy \
  "$E2E_BIN" "$song" >"$E2E_HOME/other.log" 2>&1 &
otherpid=$!
win=
for _ in $(seq 100); do
  win=$(DISPLAY=$display xdotool search --name 'Zavo Lirrum' 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  kill -0 "$otherpid" 2>/dev/null || e2e_fail "the start on $display ended: $(cat "$E2E_HOME/other.log")"
  sleep 0.1
done
[ -n "$win" ] || e2e_fail "no window on the second display $display: $(cat "$E2E_HOME/other.log"); $(DISPLAY=$display xdotool search --name Zavo 2>&1)"
! grep -q 'handed' "$E2E_HOME/other.log" || e2e_fail "the start on $display handed its song over"

# On this display: handed to the running copy, said on standard output, status 0.
out=$(XDG_CONFIG_HOME=$E2E_HOME/config XDG_RUNTIME_DIR=$E2E_HOME SDL_AUDIODRIVER=dummy \
  timeout 10 "$E2E_BIN" "$E2E_HOME/./sub/../song.vebo" 2>&1) && rc=0 || rc=$?
[ "$rc" = 0 ] || e2e_fail "the second start ended with $rc: $out"
[ "$out" = "handed to the running Zavo Lirrum" ] || e2e_fail "the second start said: $out"
e2e_shot loaded
e2e_key Escape
e2e_waitexit
echo "e2e: handover ok"
