// The pattern thumbnail: a frame in the pattern's colours, its notes as short
// bars over a 20-pixel note area, and its number in the label block.
#include <algorithm>
#include <cmath>
#include <string>

#include "gui/arrangement/arrangement.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

constexpr int thumbheight = 24;
constexpr int labelwidth = 40;

// A pixel count held to what a frame can show, so that a note of any length, pitch
// or place (a song file's values are held on reading, but the arithmetic must not
// trust them) converts to int without overflow.
int pixels(double v) {
  constexpr double limit = 1 << 20;
  return static_cast<int>(std::clamp(v, -limit, limit));
}

// Level 1 to 10 of pitch p in the note area, from the pattern's pitch span.
int notelevel(const musicphraseclass& m, int p) {
  const double v = static_cast<double>(p) - m.bottomnote;
  if (m.notespan > 10) return pixels(v * 8 / m.notespan + 2);
  double level = v + 1;
  if (m.notespan < 6) level += 6 - m.notespan;
  return pixels(level);
}

}  // namespace

void drawmusicbox(int x, int y, int pattern, int forcezoom) {
  if (x >= gfx::screenwidth || pattern < 0 || pattern >= control::maxpatterns) return;
  const musicphraseclass& m = control::musicbox[size_t(pattern)];
  const int c = gfx::familybase(m.palette);
  const int t = forcezoom < 0 ? gfx::patternwidth : 44 + 16 * forcezoom;
  double z = (forcezoom < 0 ? gfx::zoom : forcezoom) / 2.0;  // pixels per step, halved twice over
  if (control::doublesize) z /= 2;
  const int boxcount = control::boxcount > 0 ? control::boxcount : 1;

  gfx::fillrect(x, y, t, thumbheight, c);
  gfx::fillrect(x + 44, y + 2, t - 46, 20, c + 1);
  for (int i = 0; i < m.numnotes && i < musicphraseclass::maxnotes; i++) {
    const noterecord& n = m.notes[size_t(i)];
    // In doubles, held to the frame: the note's start and length in pixels.
    const double s = n.position;
    const double length = n.length;
    double d = std::ceil(length * z);
    if (s + length > boxcount) {
      // It runs past the pattern's end: to the thumbnail's right edge and on by
      // the part that lies beyond, over the next bar's thumbnail.
      d = std::trunc(t / 2 - (21 + std::trunc(s * z))) + (t / 2.0) * (length - (boxcount - s)) / boxcount;
    }
    const int v = notelevel(m, n.pitch);
    const int left = pixels(x + 42 + std::trunc(2 * s * z));
    const int width = pixels(std::min(2 * std::trunc(d), static_cast<double>(gfx::screenwidth) * 4));
    if (v >= 1 && v < 11) gfx::fillrect(left, y + 22 - 2 * v, width, 2, c + 5);
  }
  gfx::fillrect(x, y, labelwidth, thumbheight, c + 1);
  gfx::fillrect(x, y, labelwidth, 16, c);
  gfx::fillrect(x + 42, y, 2, thumbheight, c);
  gfx::fillrect(x + t - 2, y, 2, thumbheight, c);
  if (pattern == control::currentbox) {
    gfx::drawbox(x, y, t, thumbheight, 9);
    gfx::drawbox(x + 2, y + 2, t - 4, 20, 12);
  }
  gfx::print(pattern + 1 < 10 ? x + 10 : x + 4, y + 2, std::to_string(pattern + 1), 2, true);
}
