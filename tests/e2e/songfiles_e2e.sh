#!/usr/bin/env bash
# The real program under Xvfb with the file dialog scripted: a stand-in zenity on PATH
# prints the path the test chose. Save, new song, load, save again: the same file.
# A folder that cannot be written shows a status and loses nothing; a song handed to
# the running program opens in it. Screenshots of every tab.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" songfiles_e2e.sh <program>
E2E_BIN=$1
source "$(dirname "$0")/harness.sh"

songs=$E2E_HOME/songs
mkdir -p "$songs"
e2e_fakedialogs
waitfile() {
  for _ in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.1; done
  e2e_fail "no file $1"
}

e2e_start
e2e_window
e2e_click 367 185  # stop: the logo stands still for the screenshots

# A song of our own: tempo 135, pattern length 17.
for _ in 1 2 3; do e2e_click 695 185; done
e2e_click 725 145
e2e_answer "$songs/one"
e2e_click 670 100  # SAVE .vebo
waitfile "$songs/one.vebo"
grep -q -- "--save" "$E2E_HOME/zenity.log" || e2e_fail "no save dialog: $(cat "$E2E_HOME/zenity.log")"
grep -q -- "--title=Save .vebo File" "$E2E_HOME/zenity.log" || e2e_fail "save dialog title"
grep -q -- "--filename=$HOME/Desktop/\*.vebo" "$E2E_HOME/zenity.log" || e2e_fail "save dialog start: $(cat "$E2E_HOME/zenity.log")"

e2e_click 500 50  # NEW SONG
e2e_answer "$songs/fresh"
e2e_click 670 100
waitfile "$songs/fresh.vebo"
cmp -s "$songs/one.vebo" "$songs/fresh.vebo" && e2e_fail "the new song is the saved one"

e2e_answer "$songs/one.vebo"
e2e_click 500 100  # LOAD .vebo
grep -q -- "--file-filter=Vebo | \*.vebo" "$E2E_HOME/zenity.log" || e2e_fail "load dialog filter"
grep -q -- "--title=Load .vebo File" "$E2E_HOME/zenity.log" || e2e_fail "load dialog title"
e2e_answer "$songs/two"
e2e_click 670 100
waitfile "$songs/two.vebo"
cmp "$songs/one.vebo" "$songs/two.vebo" || e2e_fail "the loaded song differs from the saved one"

# A cancelled dialog changes nothing.
e2e_answer ""
e2e_click 500 100
e2e_answer "$songs/three"
e2e_click 670 100
waitfile "$songs/three.vebo"
cmp "$songs/one.vebo" "$songs/three.vebo" || e2e_fail "a cancelled load changed the song"

# A file stands where the folder should be: a status line, nothing lost.
touch "$songs/blocked"
e2e_answer "$songs/blocked/four"
e2e_click 670 100
e2e_shot savefailed
[ "$(e2e_pixel savefailed 5 550)" = "0,132,255" ] || e2e_fail "no status line after a failed save"
kill -0 "$E2E_PID" || e2e_fail "the program ended on a failed save"
cmp "$songs/one.vebo" "$songs/three.vebo" || e2e_fail "a failed save touched other files"

# A second start with a song hands it to this one and ends.
e2e_click 500 50  # NEW SONG
XDG_CONFIG_HOME=$E2E_HOME/config XDG_RUNTIME_DIR=$E2E_HOME SDL_AUDIODRIVER=dummy "$E2E_BIN" "$songs/one.vebo" ||
  e2e_fail "the second start failed"
sleep 0.5
e2e_answer "$songs/handed"
e2e_click 670 100
waitfile "$songs/handed.vebo"
cmp "$songs/one.vebo" "$songs/handed.vebo" || e2e_fail "the handed-over song did not open"

# Every tab, stopped, after a new song.
e2e_click 500 50
e2e_click 367 185
sleep 1.6  # until the status line has gone
e2e_shot tab_file
e2e_compare tab_file tab_file
e2e_click 80 185
e2e_shot tab_credits
e2e_compare tab_credits tab_credits
e2e_click 680 198
e2e_click 210 185
e2e_shot tab_help
e2e_compare tab_help tab_help
e2e_click 250 10
e2e_shot tab_arrangement
e2e_compare tab_arrangement tab_arrangement
e2e_click 440 10
e2e_shot tab_instrument
e2e_compare tab_instrument tab_instrument
e2e_click 640 10
e2e_shot tab_advanced
e2e_compare tab_advanced tab_advanced
e2e_key Escape
e2e_waitexit
echo "e2e: song files ok"
