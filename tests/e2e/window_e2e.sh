#!/usr/bin/env bash
# The real window under Xvfb: first start, menu bar, minimum size, full screen,
# Escape, settings kept across starts, scale 1.5.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" window_e2e.sh <program>
E2E_BIN=$1
E2E_FIRSTRUN=1
source "$(dirname "$0")/harness.sh"

panel=80,101,106   # palette 5: the current tab's slot
screen=52,66,70    # palette 1: the screen behind the other slots

# First start: the default window with the FILE tab.
e2e_start
e2e_window
[ "$(e2e_geometry)" = "768 560" ] || e2e_fail "first window is $(e2e_geometry)"
# The window's icon, as the window manager sees it: 64 x 64 pixels (two numbers, then
# one a pixel).
icon=$(xprop -id "$E2E_WIN" -notype 32c _NET_WM_ICON 2>/dev/null | tr -d ' ' | cut -d= -f2)
[ "$(cut -d, -f1,2 <<<"$icon")" = "64,64" ] || e2e_fail "no 64 x 64 window icon: ${icon:0:40}"
e2e_click 500 306  # the welcome dialog's NO
# A still picture: the mouse off the pattern editor and off every control (where no
# tooltip comes up) and the music stopped (Space), so neither the cursor outline nor the
# playing position moves.
xdotool mousemove --window "$E2E_WIN" 410 190
e2e_key space
e2e_shot startup
[ "$(e2e_colours startup)" -gt 3 ] || e2e_fail "the window looks blank"
e2e_compare startup startup
[ "$(e2e_pixel startup 178 2)" = "$panel" ] || e2e_fail "FILE is not highlighted"
[ "$(e2e_setting firstrun)" = 1 ] || e2e_fail "first run not recorded"

# The menu bar switches tabs.
e2e_click 250 10
e2e_shot arrangement
[ "$(e2e_pixel arrangement 360 2)" = "$panel" ] || e2e_fail "ARRANGEMENT is not highlighted"
[ "$(e2e_pixel arrangement 178 2)" = "$screen" ] || e2e_fail "FILE is still highlighted"

# Too small a window grows back to the minimum, and the size is saved.
xdotool windowsize "$E2E_WIN" 500 300
e2e_waitsize 768 540
sleep 0.8
[ "$(e2e_setting windowheight)" = 540 ] || e2e_fail "resized window not saved"

# Ctrl+F and the menu bar's icon: full screen and back.
read -r sw sh < <(xdotool getdisplaygeometry)
e2e_key ctrl+f
e2e_waitsize "$sw" "$sh"
e2e_shot fullscreen
[ "$(e2e_pixel fullscreen $((sw - 20)) 2)" = "146,163,170" ] || e2e_fail "no full-screen box at the right end"
[ "$(e2e_setting fullscreen)" = 1 ] || e2e_fail "full screen not saved"
e2e_click $((sw - 15)) 10
e2e_waitsize 768 540
[ "$(e2e_setting fullscreen)" = 0 ] || e2e_fail "windowed mode not saved"

# Escape ends the program.
e2e_key Escape
e2e_waitexit

# Second start: the same store, now asking for scale 1.5 at a size below its minimum.
settings=$E2E_HOME/config/zavolirrum/zavolirrum_settings
sed -i 's/^scalemode=.*/scalemode=1/' "$settings"
e2e_start
e2e_window
e2e_waitsize 1152 690
xdotool mousemove --window "$E2E_WIN" 615 285  # (410, 190) at scale 1.5: no control
e2e_key space
e2e_shot scaled
e2e_compare scaled scaled
[ "$(e2e_pixel scaled 270 3)" = "$panel" ] || e2e_fail "FILE slot not drawn at scale 1.5"
e2e_key Escape
e2e_waitexit
[ "$(e2e_setting firstrun)" = 1 ] && [ "$(e2e_setting scalemode)" = 1 ] && [ "$(e2e_setting windowwidth)" = 1152 ] ||
  e2e_fail "settings of the second run not kept: $(cat "$settings")"

# A third start back at scale 1 opens at the stored size.
sed -i -e 's/^scalemode=.*/scalemode=0/' -e 's/^windowwidth=.*/windowwidth=900/' -e 's/^windowheight=.*/windowheight=600/' "$settings"
e2e_start
e2e_window
e2e_waitsize 900 600
e2e_key Escape
e2e_waitexit
echo "e2e: window ok"
