#!/usr/bin/env bash
# Display scales in the real window: a first start on a 1920 x 1200 screen takes 2x,
# drawn in whole 2 x 2 blocks; the SCALE button cycles the scales that fit; a scaled
# window is moved back onto the screen.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" scale_e2e.sh <program>
E2E_BIN=$1
E2E_FIRSTRUN=1
E2E_AUTOSCALE=1
source "$(dirname "$0")/harness.sh"

e2e_start
e2e_window
e2e_waitsize 1536 1120
e2e_click 1000 612  # the welcome dialog's NO, at (500, 306) on the 1x screen
xdotool mousemove --window "$E2E_WIN" 1400 200
e2e_key space
e2e_shot twice
# Every pixel of the picture a 2 x 2 block: one pixel of each block, enlarged again,
# gives the very same picture.
convert "$E2E_OUT/twice.png" -sample 50% -sample 200% "$E2E_OUT/twice-blocks.png"
blocks=$(compare -metric AE "$E2E_OUT/twice.png" "$E2E_OUT/twice-blocks.png" null: 2>&1 || true)
[ "$blocks" = 0 ] || e2e_fail "$blocks pixels at 2x are not in whole blocks"
[ "$(e2e_colours twice)" -gt 3 ] || e2e_fail "the window looks blank"

# ADVANCED, then SCALE: 3x does not fit this screen, so the cycle goes back to 1x.
e2e_click 1274 20
e2e_click 1000 300
e2e_waitsize 768 560
sleep 0.8
[ "$(e2e_setting scalemode)" = 0 ] || e2e_fail "scale 1x not saved"

# Near the right edge, SCALE again: 1.5x is 1152 x 840, moved back onto the screen.
xdotool windowmove "$E2E_WIN" 1100 600
sleep 0.5
e2e_click 500 150
e2e_waitsize 1152 840
sleep 0.5
read -r x y < <(xwininfo -id "$E2E_WIN" | awk -F: '/Absolute upper-left X/{x=$2} /Absolute upper-left Y/{y=$2} END{print x+0, y+0}')
[ $((x + 1152)) -le 1920 ] && [ $((y + 840)) -le 1200 ] || e2e_fail "the scaled window reaches off the screen at $x,$y"
e2e_key Escape
e2e_waitexit
[ "$(e2e_setting scalemode)" = 1 ] || e2e_fail "scale 1.5x not saved"
echo "e2e: scale ok"
