// Keys, scales and the piano roll of the current pattern.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/control.h"

namespace {

// Intervals in semitones, applied cyclically from the key; each row sums to 12.
// A 0 ends a row.
constexpr std::array<std::array<int, 12>, control::numscales> scaleintervals{{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // Normal (chromatic)
    {2, 2, 1, 2, 2, 2, 1},                 // Major
    {2, 1, 2, 2, 2, 2, 1},                 // Minor
    {3, 2, 1, 1, 3, 2},                    // Blues
    {2, 1, 2, 2, 1, 3, 1},                 // Harmonic Minor
    {2, 3, 2, 2, 3},                       // Pentatonic Major
    {3, 2, 2, 3, 2},                       // Pentatonic Minor
    {3, 2, 1, 1, 3, 2},                    // Pentatonic Blues
    {2, 3, 2, 3, 2},                       // Pentatonic Neutral
    {2, 1, 3, 1, 2, 1, 2},                 // Romanian Folk
    {2, 1, 3, 1, 2, 1, 2},                 // Spanish Gypsy
    {2, 2, 1, 1, 2, 2, 2},                 // Arabic Magam
    {4, 2, 1, 4, 1},                       // Chinese
    {2, 1, 3, 1, 1, 3, 1},                 // Hungarian
    {4, 3, 5},                             // Major chord
    {3, 4, 5},                             // Minor chord
    {7, 5},                                // 5th
    {4, 3, 3, 2},                          // Dom 7th
    {4, 3, 4, 1},                          // Major 7th
    {3, 4, 3, 2},                          // Minor 7th
    {3, 4, 4, 1},                          // Minor Major 7th
    {5, 2, 5},                             // Sus4
    {2, 5, 5},                             // sus2
}};

// Pitches keep to the int range when a key change moves them.
int movedpitch(int pitch, std::int64_t by) {
  const std::int64_t moved = pitch + by;
  return static_cast<int>(
      std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void control::_setscale(int t1, int t2, int t3, int t4, int t5, int t6, int t7, int t8, int t9, int t10,
                        int t11, int t12) {
  const std::array<int, 12> given{t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12};
  scalesize = 0;
  for (int t : given) {
    if (t == -1) break;
    scale[static_cast<std::size_t>(scalesize++)] = t;
  }
}

void control::setscale(int t) {
  if (t < 1 || t >= numscales) t = SCALE_NORMAL;
  currentscale = t;
  const auto& s = scaleintervals[static_cast<std::size_t>(t)];
  scalesize = 0;
  for (int interval : s) {
    if (interval == 0) break;
    scale[static_cast<std::size_t>(scalesize++)] = interval;
  }
}

void control::updatepianoroll() {
  // The roll stops below pitch 104, and at 256 rows whatever the key and intervals
  // (an empty or non-rising interval list would otherwise never reach the top).
  const int intervals = std::clamp(scalesize, 0, static_cast<int>(scale.size()));
  pianorollsize = 0;
  std::int64_t pitch = key;
  std::size_t next = 0;
  while (pitch < rollpitches && pianorollsize < rolltablesize) {
    pianoroll[static_cast<std::size_t>(pianorollsize++)] = static_cast<int>(pitch);
    if (intervals == 0) break;
    pitch += scale[next];
    next = (next + 1) % static_cast<std::size_t>(intervals);
  }
  std::fill(invertpianoroll.begin(), invertpianoroll.begin() + rollpitches, -1);
  for (int r = 0; r < pianorollsize; ++r) {
    const int p = pianoroll[static_cast<std::size_t>(r)];
    if (p >= 0 && p < rollpitches && invertpianoroll[static_cast<std::size_t>(p)] == -1) {
      invertpianoroll[static_cast<std::size_t>(p)] = r;
    }
  }
}

int control::rowofpitch(int p) {
  if (p < 0 || p >= rolltablesize) return -1;
  return invertpianoroll[static_cast<std::size_t>(p)];
}

void control::changekey(int t) {
  if (t < 0 || t > 11) return;
  if (musicphraseclass* m = currentpattern()) {
    const std::int64_t by = static_cast<std::int64_t>(t) - key;
    for (int i = 0; i < m->numnotes; ++i) m->notes[i].pitch = movedpitch(m->notes[i].pitch, by);
    m->key = t;
    m->setnotespan();
  }
  key = t;
  updatepianoroll();
}

void control::changescale(int t) {
  setscale(t);
  updatepianoroll();
  musicphraseclass* m = currentpattern();
  if (m == nullptr) return;
  int i = 0;
  while (i < m->numnotes) {
    const int p = m->notes[i].pitch;
    if (p < rollpitches && rowofpitch(p) == -1) {
      m->deletenote(i);  // the next note has moved into i: test it too
    } else {
      ++i;
    }
  }
  m->scale = currentscale;
  m->setnotespan();
  if (m->numnotes == 0) {
    m->start = scalesize * 4 - 2;
  } else {
    m->start = std::max(rowofpitch(m->bottomnote) - 2, 0);
  }
}
