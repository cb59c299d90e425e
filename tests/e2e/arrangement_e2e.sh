#!/usr/bin/env bash
# The arrangement and instrument tabs in the real window: a pattern dragged from
# the pattern list into the grid, a duplicate made with the middle button and
# dragged, the category list opened and a category chosen.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" arrangement_e2e.sh <program>
E2E_BIN=$1
source "$(dirname "$0")/harness.sh"

# Left or middle button down at one place, up at another.
e2e_drag() {
  local button=$1
  xdotool mousemove --window "$E2E_WIN" "$2" "$3"
  sleep 0.3
  xdotool mousedown "$button"
  sleep 0.3
  xdotool mousemove --window "$E2E_WIN" $((($2 + $4) / 2)) $((($3 + $5) / 2))
  sleep 0.3
  xdotool mousemove --window "$E2E_WIN" "$4" "$5"
  sleep 0.3
  xdotool mouseup "$button"
  sleep 0.5
}

e2e_start
e2e_window
e2e_click 250 10  # ARRANGEMENT
# Pattern 1 from the list's first slot into bar 3, channel 4; a copy of the cell
# in bar 1 (middle button) into bar 4, channel 2.
e2e_drag 1 702 36 266 104
e2e_drag 2 54 32 374 56
xdotool mousemove --window "$E2E_WIN" 400 400
sleep 0.5
e2e_shot arrangement
# The label block of a thumbnail, compared with pattern 1's in the pattern list.
label() { e2e_pixel arrangement $((108 * $1 + 30)) $((20 + 24 * $2 + 18)); }
listed=$(e2e_pixel arrangement 685 40)
[ "$(label 2 3)" = "$listed" ] || e2e_fail "no pattern in bar 3, channel 4: $(label 2 3) vs $listed"
[ "$(label 3 1)" = "$listed" ] || e2e_fail "no duplicate in bar 4, channel 2"
[ "$(label 2 2)" != "$listed" ] || e2e_fail "bar 3, channel 3 should be empty"
[ "$(label 1 0)" != "$listed" ] || e2e_fail "bar 2, channel 1 should be empty"

# The INSTRUMENT tab, its category list open, then BASS chosen.
e2e_click 450 10
e2e_shot instrument
e2e_click 350 56
e2e_shot categorylist
[ "$(e2e_pixel categorylist 330 300)" != "$(e2e_pixel instrument 330 300)" ] || e2e_fail "the category list did not open"
e2e_click 320 176
e2e_shot bass
[ "$(e2e_pixel bass 330 300)" != "$(e2e_pixel categorylist 330 300)" ] || e2e_fail "the category list stayed open"
[ "$(e2e_pixel bass 100 30)" != "$(e2e_pixel instrument 100 30)" ] || e2e_fail "the instrument kept its colours: no BASS voice"

e2e_key Escape
e2e_waitexit
