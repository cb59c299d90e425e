#!/usr/bin/env bash
# Tooltips in the real window: the pointer resting on the FILE tab's tempo read-out brings
# up its tip, under the read-out, after 0.6 s and not before; a press takes it away, and it
# does not come back while the pointer stays where it was.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" tooltip_e2e.sh <program>
E2E_BIN=$1
source "$(dirname "$0")/harness.sh"

tipbody=109,133,141  # palette entry 11, the lists' and the tips' body
e2e_start
e2e_window
e2e_key space  # stopped: nothing moves in the shots
xdotool mousemove --window "$E2E_WIN" 300 400
sleep 0.3
# The tempo read-out "120" of the BPM strip; the tip's body comes under it, at y 204 on.
xdotool mousemove --window "$E2E_WIN" 638 188
sleep 0.2
e2e_shot early
[ "$(e2e_pixel early 600 206)" != "$tipbody" ] || e2e_fail "the tip came before 0.6 s"
sleep 1
e2e_shot tip
[ "$(e2e_pixel tip 600 206)" = "$tipbody" ] || e2e_fail "no tip after resting 1.2 s: $(e2e_pixel tip 600 206)"
e2e_compare tip tooltip
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 1
e2e_shot pressed
[ "$(e2e_pixel pressed 600 206)" != "$tipbody" ] || e2e_fail "the tip stayed after a press"
e2e_key Escape
e2e_waitexit
