// The instrument list and the instrument editor.
#include <string>

#include "gui/instrumenteditor/instrumenteditor.h"
#include "gui/instrumenteditor/instrumentlayout.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

namespace {

constexpr int rows = 7;
constexpr int captiony = 194;

// A 20 x 20 marker with its 16 x 16 inside.
void marker(int x, int y, int outer, int inner) {
  gfx::fillrect(x, y, 20, 20, outer);
  gfx::fillrect(x + 2, y + 2, 16, 16, inner);
}

// Pad or slider area, striped every fourth row from its top.
void stripedarea(const rectclass& r, int body, int stripe) {
  gfx::fillrect(r.x, r.y, r.w, r.h, body);
  for (int y = r.y; y < r.y + r.h; y += 4) gfx::fillrect(r.x, y, r.w, 2, stripe);
}

void centredunder(const rectclass& r, const std::string& text, int colour) {
  gfx::print(r.x + r.w / 2 - gfx::len(text) / 2, captiony, text, colour, true);
}

// A selector: its box, the down arrow and the text.
void selector(const rectclass& r, const std::string& text, int colour) {
  gfx::fillrect(r.x, r.y, r.w, r.h, colour);
  gfx::drawicon(r.x + 4, r.y - 2, 0);
  gfx::print(r.x + 34, r.y, text, 0, true);
}

}  // namespace

void drawinstrumentlist() {
  const instrumentlayout l = layoutinstrument(gfx::screenwidth);
  gfx::fillrect(l.list.x, l.list.y, l.list.w, l.list.h, 2);
  const int view = control::instrumentmanagerview;
  for (int k = 0; k < rows; k++) {
    const int n = view + k;
    const rectclass row = l.listrow(k);
    if (k == 0 && view > 0) {
      gfx::drawicon(132, row.y + 4, 1);
    } else if (k == rows - 1 && view + rows - 1 < control::numinstrument) {
      gfx::drawicon(132, row.y, 0);
    } else if (n >= 0 && n < control::numinstrument) {
      const instrumentclass& s = control::instrument[size_t(n)];
      const int c = gfx::familybase(s.palette);
      gfx::fillrect(row.x, row.y, row.w, row.h, c);
      gfx::fillrect(54, row.y, row.x + row.w - 54, row.h, c + 1);
      gfx::print(12, row.y + 2, std::to_string(n + 1), 0, true);
      gfx::print(56, row.y + 2, s.name, 0, true);
    }
  }
  if (control::instrumentcury > -1) {
    const rectclass row = l.listrow(control::instrumentcury);
    gfx::drawbox(row.x, row.y, row.w, row.h, 0);
  }
}

void drawinstrument() {
  const int ci = control::currentinstrument;
  if (ci < 0 || ci >= control::maxinstruments) return;
  const instrumentclass& s = control::instrument[size_t(ci)];
  const int sw = gfx::screenwidth;
  const instrumentlayout l = layoutinstrument(sw);
  const int c = gfx::familybase(s.palette);
  gfx::fillrect(l.editor.x, l.editor.y, l.editor.w, l.editor.h, c + 1);
  gfx::print(l.editor.x + 10, l.editor.y + 6, "INSTRUMENT " + std::to_string(ci + 1), 0, true);
  selector(l.category, s.category, c);
  selector(l.voice, s.name, c);

  int cutoff = s.cutoff, resonance = s.resonance, volume = s.volume;
  if (recordingfilter()) {
    const musicphraseclass& p = control::musicbox[size_t(control::currentbox)];
    const size_t at = size_t(songedit::recordedstep());
    stripedarea(l.pad, 8, 12);
    stripedarea(l.slider, 8, 12);
    centredunder(l.pad, "! RECORDING FOR PATTERN " + std::to_string(control::currentbox + 1) + "!", 15);
    cutoff = p.cutoffgraph[at];
    resonance = p.resonancegraph[at];
    volume = p.volumegraph[at];
  } else {
    stripedarea(l.pad, c + 2, c + 3);
    stripedarea(l.slider, c + 2, c + 3);
    centredunder(l.pad, "LOW PASS FILTER PAD", c + 3);
    gfx::print(sw - 52, captiony, "VOL", c + 3, true);
    marker(l.slider.x, l.slidermarkery(256), 6, 5);
    marker(l.padmarkerx(128), l.padmarkery(0), 6, 5);
  }
  marker(l.slider.x, l.slidermarkery(volume), c + 1, c);
  marker(l.padmarkerx(cutoff), l.padmarkery(resonance), c + 1, c);
}
