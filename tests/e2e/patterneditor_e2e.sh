#!/usr/bin/env bash
# The pattern editor in the real window: a short melody painted with the mouse (and one
# note lengthened by the wheel) is heard in the program's own output at its steps and
# pitches. The sound goes to a file through SDL's disk driver.
# Usage (ctest does this): xvfb-run -a -s "-screen 0 1920x1200x24" patterneditor_e2e.sh <program>
E2E_BIN=$1
source "$(dirname "$0")/harness.sh"
command -v sox >/dev/null || e2e_fail "sox missing: run ./scripts/setup.sh"

# One Sine Wave instrument (catalogue row 131, colour 3) and one empty pattern in bar 0.
song=$E2E_HOME/sine.vebo
printf '3,0,0,0,120,16,4,1,131,0,3,128,0,256,1,0,0,0,3,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,' >"$song"
raw=$E2E_HOME/live.raw
XDG_CONFIG_HOME=$E2E_HOME/config XDG_RUNTIME_DIR=$E2E_HOME SDL_AUDIODRIVER=disk \
  SDL_DISKAUDIOFILE=$raw "$E2E_BIN" "$song" >"$E2E_HOME/program.log" 2>&1 &
E2E_PID=$!
e2e_window

# The empty pattern's view starts at roll index 46: index n is on the row at
# y = 550 - 20 (n - 45); step s is at x = 62 + 44 s. Notes two steps long (wheel up once).
xdotool mousemove --window "$E2E_WIN" 300 400 click 4
sleep 0.3
declare -A melody=([0]=48 [4]=52 [8]=55 [12]=60)  # step -> pitch: C3 E3 G3 C4
for step in 0 4 8 12; do
  e2e_click $((62 + 44 * step)) $((550 - 20 * (${melody[$step]} - 45)))
done
xdotool mousemove --window "$E2E_WIN" 700 150
sleep 0.5
e2e_shot melody
# The note bodies (palette family 3: +5 is 255,255,192) at their cells, an empty cell beside.
for step in 0 4 8 12; do
  y=$((550 - 20 * (${melody[$step]} - 45)))
  [ "$(e2e_pixel melody $((62 + 44 * step + 44)) "$y")" = "255,255,192" ] ||
    e2e_fail "no two-step note drawn at step $step"
  [ "$(e2e_pixel melody $((62 + 44 * step + 88)) "$y")" != "255,255,192" ] || e2e_fail "note at step $step too long"
done
sleep 5  # two and a half bars of the loop
e2e_key Escape
e2e_waitexit

# The last three seconds of the output: every onset after a silence, with its frequency from
# zero crossings over the next 0.1 s. Four onsets a bar, four steps (0.5 s) apart, at the
# painted pitches in the painted order.
total=$(($(stat -c %s "$raw") / 8))
[ "$total" -gt $((44100 * 4)) ] || e2e_fail "only $total frames of sound"
heard=$(sox -t f32 -r 44100 -c 2 "$raw" -t dat - trim $((total - 44100 * 3))s | awk '
  /^;/ { next }
  { x[n++] = $2 }
  END {
    quiet = 0
    for (i = 1; i < n - 4410; i++) {
      v = x[i] < 0 ? -x[i] : x[i]
      if (v < 0.002) { quiet++; continue }
      if (quiet >= 2000) {
        c = 0; first = -1; last = -1
        for (j = i + 200; j < i + 4610; j++) if (x[j - 1] < 0 && x[j] >= 0) { if (first < 0) first = j; last = j; c++ }
        f = (c > 1) ? (c - 1) * 44100 / (last - first) : 0
        printf "%d %.1f\n", i, f
        i += 4410
      }
      quiet = 0
    }
  }')
echo "$heard"
count=$(wc -l <<<"$heard")
[ "$count" -ge 5 ] || e2e_fail "expected at least five note onsets in three seconds, heard $count"
# Pitch of each frequency, and the spacing of the onsets.
pitches=$(awk '{ printf "%d ", int(69 + 12 * log($2 / 440) / log(2) + 0.5) }' <<<"$heard")
gaps=$(awk 'NR > 1 { printf "%d ", $1 - prev } { prev = $1 }' <<<"$heard")
echo "pitches: $pitches; gaps: $gaps"
for g in $gaps; do
  [ "$g" -gt 21950 ] && [ "$g" -lt 22150 ] || e2e_fail "onsets $g frames apart, not four steps (22050)"
done
cycle="48 52 55 60 48 52 55 60 48 52 55 60 "
read -r -a got <<<"$pitches"
[[ "$cycle" == *"${got[*]:0:4} "* ]] || e2e_fail "heard pitches $pitches, not the painted C3 E3 G3 C4"
echo "e2e: pattern editor ok"
