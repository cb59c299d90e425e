#!/usr/bin/env bash
# Taps and note selection in the real window: quick clicks (press and release with no
# delay) at three steps paint three notes; Shift+drag over them and Ctrl+Up, then a save:
# each note one row higher; Delete and a save: none left. Each key combination is let go
# modifier first, as xdotool does, so the keys held with Control must not scroll the view.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" selection_e2e.sh <program>
E2E_BIN=$1
source "$(dirname "$0")/harness.sh"

# One Sine Wave instrument and one empty pattern in bar 0 (chromatic, key of C).
song=$E2E_HOME/sine.vebo
printf '3,0,0,0,120,16,4,1,131,0,3,128,0,256,1,0,0,0,3,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,' >"$song"
saved=$(cat "$song")
# The pattern's note count is field 20 of the saved text; each note follows as pitch,
# length, step, reserved.
notes() { cut -d, -f20 "$song"; }
pitches() { cut -d, -f21,25,29 "$song"; }
# Step s is at x = 62 + 44 s; roll index n on the row at y = 550 - 20 (n - 45).
x() { echo $((62 + 44 * $1)); }
y() { echo $((550 - 20 * ($1 - 45))); }
# Waits up to 5 s for a condition (a shell command); fails with the message when it never holds.
waitfor() {
  local what=$1
  shift
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  e2e_fail "$what"
}
untitled() { [ "$(e2e_title)" = "$1" ]; }
changed() { [ "$(cat "$song")" != "$saved" ]; }
# Ctrl+S, then the file rewritten and the unsaved mark gone from the title.
save() {
  e2e_key ctrl+s
  waitfor "Ctrl+S did not save the song" changed
  waitfor "the title still marks unsaved changes: $(e2e_title)" untitled "sine.vebo - Zavo Lirrum"
  saved=$(cat "$song")
}
# An edit shows as the unsaved mark in the title.
edited() { waitfor "$1 made no change" untitled "*sine.vebo - Zavo Lirrum"; }

e2e_start "$song"
e2e_window
waitfor "the window's title is $(e2e_title)" untitled "sine.vebo - Zavo Lirrum"
for step in 2 6 10; do
  xdotool mousemove --window "$E2E_WIN" "$(x $step)" "$(y 50)" click 1
  sleep 0.2
done
edited "three quick clicks"
save
[ "$(notes)" = 3 ] || e2e_fail "three quick clicks painted $(notes) notes, not 3"
[ "$(pitches)" = "50,50,50" ] || e2e_fail "the painted pitches are $(pitches)"

# Shift+drag from before the first note to past the last: all three selected.
xdotool mousemove --window "$E2E_WIN" "$(x 1)" "$(y 51)"
sleep 0.1
xdotool keydown shift
sleep 0.2
# A logic step has to see the press before the pointer moves on: the step places a
# click where the pointer is by then.
xdotool mousedown 1
sleep 0.1
for step in 3 5 7 9 11; do
  xdotool mousemove --window "$E2E_WIN" "$(x $step)" "$(y 49)"
  sleep 0.1
done
xdotool mouseup 1
sleep 0.1
xdotool keyup shift
sleep 0.2
e2e_shot selected
e2e_key ctrl+Up
edited "Ctrl+Up"
save
[ "$(pitches)" = "51,51,51" ] || e2e_fail "after Ctrl+Up the pitches are $(pitches), not 51,51,51"

e2e_key Delete
edited "Delete"
save
[ "$(notes)" = 0 ] || e2e_fail "after Delete the pattern has $(notes) notes"
e2e_key Escape
e2e_waitexit
