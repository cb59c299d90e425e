#!/usr/bin/env bash
# Undo, redo, the unsaved mark, Ctrl+S and recovery in the real window: paint three
# notes, undo one and save (two), redo and save (three); NEW SONG is taken back by
# Ctrl+Z; the title carries "*" while there are unsaved changes; a fourth note, then
# the program is killed; the next start asks, Enter restores all four notes.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" undo_e2e.sh <program>
E2E_BIN=$1
source "$(dirname "$0")/harness.sh"

# One Sine Wave instrument and one empty pattern in bar 0 (as the pattern editor's test).
song=$E2E_HOME/sine.vebo
printf '3,0,0,0,120,16,4,1,131,0,3,128,0,256,1,0,0,0,3,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,' >"$song"
recovery=$XDG_STATE_HOME/zavolirrum/recovery

# The pattern's note count: field 20 of the saved text (one slot, one pattern).
notes() { cut -d, -f20 "$song"; }
expecttitle() {
  local got
  for _ in $(seq 20); do
    got=$(e2e_title)
    [ "$got" = "$1" ] && return 0
    sleep 0.1
  done
  e2e_fail "the title is '$got', expected '$1'"
}
# Step s is at x = 62 + 44 s; roll index n on the row at y = 550 - 20 (n - 45).
paint() { e2e_click $((62 + 44 * $1)) $((550 - 20 * ($2 - 45))); }
save() {
  e2e_key ctrl+s
  sleep 0.3
}

e2e_start "$song"
e2e_window
expecttitle "sine.vebo - Zavo Lirrum"
paint 0 48
paint 4 52
paint 8 55
expecttitle "*sine.vebo - Zavo Lirrum"

e2e_key ctrl+z
save
[ "$(notes)" = 2 ] || e2e_fail "after one undo the saved song has $(notes) notes, not 2"
expecttitle "sine.vebo - Zavo Lirrum"
e2e_key ctrl+shift+z
expecttitle "*sine.vebo - Zavo Lirrum"
save
[ "$(notes)" = 3 ] || e2e_fail "after the redo the saved song has $(notes) notes, not 3"

e2e_click 500 50  # NEW SONG
expecttitle "untitled - Zavo Lirrum"
e2e_key ctrl+z
expecttitle "sine.vebo - Zavo Lirrum"
e2e_shot newsongundone
save
[ "$(notes)" = 3 ] || e2e_fail "NEW SONG undone: the saved song has $(notes) notes, not 3"

# A fourth note, not saved; a recovery copy within 10 s; then the program is killed.
paint 12 60
expecttitle "*sine.vebo - Zavo Lirrum"
sleep 12
ls "$recovery"/sine.vebo-*.recovery >/dev/null 2>&1 || e2e_fail "no recovery copy after 12 s"
kill -9 "$E2E_PID"
wait "$E2E_PID" 2>/dev/null || true
E2E_PID=
[ "$(notes)" = 3 ] || e2e_fail "the song file changed without a save"

e2e_start "$song"
e2e_window
sleep 0.5
e2e_shot recoveryquestion
e2e_key Return
expecttitle "*sine.vebo - Zavo Lirrum"
e2e_shot restored
save
[ "$(notes)" = 4 ] || e2e_fail "the restored song has $(notes) notes, not 4"
ls "$recovery"/sine.vebo-*.recovery >/dev/null 2>&1 || e2e_fail "the recovery copy is gone"

e2e_key Escape
e2e_waitexit
echo "e2e: undo ok"
