#!/usr/bin/env bash
# The help tour in the real window: a first start opens the welcome dialog over the
# darkened screen, YES starts the basic guide, its pages move on by NEXT and by doing
# what they ask, the close box ends the tour; a second start opens no dialog.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" helptour_e2e.sh <program>
E2E_BIN=$1
E2E_FIRSTRUN=1
source "$(dirname "$0")/harness.sh"

black=0,0,0
yellow=255,255,0  # palette 18: a highlight box

e2e_start
e2e_window
xdotool mousemove --window "$E2E_WIN" 700 100
e2e_key space  # a still picture: the music stopped
e2e_shot welcome
# Striped dark behind the dialog: every fourth pair of rows is black, the rows
# between keep the screen.
[ "$(e2e_pixel welcome 100 100)" = "$black" ] || e2e_fail "the screen behind the dialog is not darkened"
[ "$(e2e_pixel welcome 100 102)" != "$black" ] || e2e_fail "the darkening covers every row"

# YES (the dialog is 700 x 155 at (34, 203); YES at x 192, NO at x 425, y 293).
e2e_click 267 306
sleep 1.5  # the highlight's 30 blinking steps, then it stays
e2e_shot help1
[ "$(e2e_pixel help1 40 300)" = "$yellow" ] || e2e_fail "help1 does not mark the pattern editor"
[ "$(e2e_pixel help1 100 100)" != "$black" ] || e2e_fail "a tour page darkens the screen"

# NEXT on help1 to help4 (each page at its own place), then the ARRANGEMENT name.
e2e_click 653 200
e2e_click 648 190
e2e_click 626 185
e2e_shot help4
e2e_click 641 164
e2e_click 270 10   # help5 waits for the ARRANGEMENT tab
e2e_shot help6
[ "$(e2e_pixel help6 360 2)" = "80,101,106" ] || e2e_fail "help6 does not show the ARRANGEMENT tab"
e2e_click 712 205  # ADD NEW: help6 waits for a new pattern
sleep 0.3
e2e_shot help7
[ "$(e2e_pixel help7 400 300)" != "$(e2e_pixel help6 400 300)" ] || e2e_fail "help7 did not open"
# The close box at the right end of help7's title strip (the window is at (23, 235), 600 wide).
e2e_click 613 245
e2e_shot closed
# A new pattern after the tour closed does not bring it back.
e2e_click 712 205
e2e_shot closedafteradd
[ "$(e2e_pixel closedafteradd 300 330)" = "$(e2e_pixel closed 300 330)" ] || e2e_fail "the closed tour came back"

e2e_key Escape
e2e_waitexit
[ "$(e2e_setting firstrun)" = 1 ] || e2e_fail "first run not recorded"

# A second start: no dialog. (The tour's new pattern was not saved, so the first run
# left a recovery copy, whose question is not what this start is about.)
rm -rf "$E2E_HOME/state"
e2e_start
e2e_window
xdotool mousemove --window "$E2E_WIN" 700 100
e2e_key space
e2e_shot second
[ "$(e2e_pixel second 100 100)" != "$black" ] || e2e_fail "the second start is darkened"
# The tips from the HELP tab: the first one, with its rows of keys.
e2e_click 214 187
e2e_click 384 163
e2e_shot tips1
[ "$(e2e_pixel tips1 360 2)" = "80,101,106" ] || e2e_fail "the tips do not show the ARRANGEMENT tab"
e2e_key Escape
e2e_waitexit
