// The pattern thumbnail: a frame in the pattern's colours, its notes as short
// bars over a 20-pixel note area, and its number in the label block.
#include <cmath>
#include <string>

#include "gui/arrangement/arrangement.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

constexpr int thumbheight = 24;
constexpr int labelwidth = 40;

// Level 1 to 10 of pitch p in the note area, from the pattern's pitch span.
int notelevel(const musicphraseclass& m, int p) {
  const double v = p - m.bottomnote;
  if (m.notespan > 10) return int(v * 8 / m.notespan + 2);
  double level = v + 1;
  if (m.notespan < 6) level += 6 - m.notespan;
  return int(level);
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
    const int s = n.position;
    int d = int(std::ceil(n.length * z));
    if (s + n.length > boxcount) {
      // It runs past the pattern's end: to the thumbnail's right edge and on by
      // the part that lies beyond, over the next bar's thumbnail.
      d = int(int(t / 2 - (21 + int(s * z))) + (t / 2.0) * (n.length - (boxcount - s)) / boxcount);
    }
    const int v = notelevel(m, n.pitch);
    if (v >= 1 && v < 11) gfx::fillrect(x + 42 + int(2 * s * z), y + 22 - 2 * v, 2 * d, 2, c + 5);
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
