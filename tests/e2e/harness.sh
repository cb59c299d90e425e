#!/usr/bin/env bash
# The end-to-end harness: sourced by the tests/e2e/*_e2e.sh scripts, which ctest runs
# inside xvfb-run (a fresh X display per test). Starts the real program with a
# settings folder of its own and no sound card, finds its window, drives it with
# xdotool and takes screenshots with ImageMagick.
#
# A window manager (openbox) runs on the display for the whole test.
#
#   e2e_start [song]         start the program (settings in $E2E_HOME/config)
#
# The settings folder starts marked as not a first run, so no welcome dialog covers
# the screen, unless the script sets E2E_FIRSTRUN=1 before sourcing this.
#   e2e_window               wait for the window; sets E2E_WIN
#   e2e_title                the window's title ("*song.vebo - Zavo Lirrum")
#   e2e_geometry             prints "W H" of the window's inner area
#   e2e_waitsize W H         wait until the window has that size
#   e2e_shot NAME            screenshot of the window to $E2E_OUT/NAME.png
#   e2e_pixel NAME X Y       "r,g,b" of one pixel of a screenshot
#   e2e_colours NAME         how many different colours a screenshot holds
#   e2e_compare NAME REF     the screenshot against reference/REF.png, small tolerance
#   e2e_click X Y, e2e_key KEYS...  mouse and keyboard, in window pixels
#   e2e_waitexit             wait for the program to end; fails if it does not
#   e2e_setting KEY          a value of the settings file
#   e2e_fakedialogs          a stand-in zenity on PATH (HOME becomes $E2E_HOME/home, with a
#                            Desktop): each dialog logs its arguments to $E2E_HOME/zenity.log
#                            and answers what e2e_answer last set (nothing: a cancel)
#   e2e_answer PATH          the file the next dialogs choose ("" cancels them)
set -euo pipefail

E2E_BIN=${E2E_BIN:?the program to test}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_HOME=$(mktemp -d /tmp/zle2e-XXXXXX)
E2E_OUT=${E2E_OUT:-$E2E_HOME/shots}
mkdir -p "$E2E_OUT" "$E2E_HOME/config"
mkdir -p "$E2E_HOME/config/zavolirrum"
if [ "${E2E_FIRSTRUN:-}" != 1 ]; then
  echo firstrun=1 >"$E2E_HOME/config/zavolirrum/zavolirrum_settings"
elif [ "${E2E_AUTOSCALE:-}" != 1 ]; then
  # Still a first run, but at scale 1x whatever the screen: the pictures are made at 1x.
  echo scalemode=0 >"$E2E_HOME/config/zavolirrum/zavolirrum_settings"
fi
# Recovery copies of every start of the program go to the test's own folder.
export XDG_STATE_HOME=$E2E_HOME/state
E2E_PID=
E2E_WIN=
E2E_WM=

for tool in xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool missing: run ./scripts/setup.sh" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "e2e: no X display: run under xvfb-run" >&2; exit 1; }

e2e_fail() { echo "e2e: FAIL: $*" >&2; exit 1; }

e2e_cleanup() {
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then kill "$E2E_PID"; wait "$E2E_PID" || true; fi
  if [ -n "$E2E_WM" ]; then kill "$E2E_WM" 2>/dev/null; wait "$E2E_WM" 2>/dev/null || true; fi
  [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_HOME"
}
trap e2e_cleanup EXIT

# A window manager, as on a desktop: it honours size hints and full-screen requests.
command -v openbox >/dev/null || { echo "e2e: openbox missing: run ./scripts/setup.sh" >&2; exit 1; }
openbox --sm-disable --config-file /dev/null >"$E2E_HOME/wm.log" 2>&1 &
E2E_WM=$!
sleep 0.5

e2e_start() {
  XDG_CONFIG_HOME=$E2E_HOME/config XDG_RUNTIME_DIR=$E2E_HOME SDL_AUDIODRIVER=dummy \
    "$E2E_BIN" "$@" >"$E2E_HOME/program.log" 2>&1 &
  E2E_PID=$!
}

e2e_window() {
  E2E_WIN=
  for _ in $(seq 100); do
    E2E_WIN=$(xdotool search --onlyvisible --name ' - Zavo Lirrum$' 2>/dev/null | head -n 1 || true)
    [ -n "$E2E_WIN" ] && break
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended: $(cat "$E2E_HOME/program.log")"
    sleep 0.1
  done
  [ -n "$E2E_WIN" ] || e2e_fail "no window after 10 s"
  sleep 0.5  # the first frames
}

e2e_title() { xdotool getwindowname "$E2E_WIN"; }

e2e_geometry() {
  xdotool getwindowgeometry --shell "$E2E_WIN" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w, h}'
}

e2e_waitsize() {
  local got
  for _ in $(seq 50); do
    got=$(e2e_geometry)
    [ "$got" = "$1 $2" ] && { sleep 0.3; return 0; }
    sleep 0.1
  done
  e2e_fail "window is $got, expected $1 $2"
}

e2e_shot() { import -window "$E2E_WIN" "$E2E_OUT/$1.png"; }

e2e_pixel() {
  convert "$E2E_OUT/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

e2e_colours() { convert "$E2E_OUT/$1.png" -format %k info:; }

# At most 0.5% of the pixels may differ by more than 3% of full scale.
e2e_compare() {
  local ref=$E2E_DIR/reference/$2.png diff
  [ -f "$ref" ] || e2e_fail "no reference image $ref (the shot is $E2E_OUT/$1.png)"
  diff=$(compare -metric AE -fuzz 3% "$E2E_OUT/$1.png" "$ref" null: 2>&1 || true)
  local total
  total=$(convert "$ref" -format "%[fx:w*h]" info:)
  awk -v d="$diff" -v t="$total" 'BEGIN { exit !(d ~ /^[0-9.e+]+$/ && d <= t * 0.005) }' ||
    e2e_fail "$1 differs from reference $2 in $diff pixels"
}

e2e_click() {
  xdotool mousemove --window "$E2E_WIN" "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.4
}

# Each key combination held for 0.1 s, as a hand would (the program polls keys 30
# times a second).
e2e_key() {
  xdotool windowactivate --sync "$E2E_WIN" 2>/dev/null || xdotool windowfocus --sync "$E2E_WIN" || true
  for k in "$@"; do
    xdotool keydown "$k"
    sleep 0.1
    xdotool keyup "$k"
  done
  sleep 0.4
}

e2e_waitexit() {
  for _ in $(seq 50); do
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      local rc=0
      wait "$E2E_PID" || rc=$?
      E2E_PID=
      [ "$rc" -eq 0 ] || e2e_fail "the program ended with status $rc: $(cat "$E2E_HOME/program.log")"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "the program did not end"
}

e2e_setting() {
  sed -n "s/^$1=//p" "$E2E_HOME/config/zavolirrum/zavolirrum_settings"
}

e2e_fakedialogs() {
  mkdir -p "$E2E_HOME/fakebin" "$E2E_HOME/home/Desktop"
  cat >"$E2E_HOME/fakebin/zenity" <<FAKE
#!/bin/sh
# One line of arguments per dialog, then the chosen path (exit 0), or a cancel (exit 1).
printf '%s\n' "\$*" >>"$E2E_HOME/zenity.log"
answer=\$(cat "$E2E_HOME/answer")
[ -n "\$answer" ] || exit 1
printf '%s\n' "\$answer"
FAKE
  chmod +x "$E2E_HOME/fakebin/zenity"
  export PATH=$E2E_HOME/fakebin:$PATH HOME=$E2E_HOME/home
  e2e_answer ""
}

e2e_answer() { printf '%s' "$1" >"$E2E_HOME/answer"; }
