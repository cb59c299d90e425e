// The instrument list and the instrument editor.
#include <algorithm>
#include <string>

#include "gui/instrumenteditor/instrumenteditor.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

// This must stay equal to columnslots in slotcolumn.h, because slotclick decides from that
// constant which slot counts as the last one.
constexpr int rows = 7;
constexpr int padx = 286, pady = 80, padheight = 110;
constexpr int captiony = 194;

// A 20 x 20 marker with its 16 x 16 inside.
void marker(int x, int y, int outer, int inner) {
  gfx::fillrect(x, y, 20, 20, outer);
  gfx::fillrect(x + 2, y + 2, 16, 16, inner);
}

// Pad or slider area, striped every fourth row from its top.
void stripedarea(int x, int w, int body, int stripe) {
  gfx::fillrect(x, pady, w, padheight, body);
  for (int y = pady; y < pady + padheight; y += 4) gfx::fillrect(x, y, w, 2, stripe);
}

void centredunderpad(const std::string& text, int colour) {
  // The pad starts at 286 and is 348 narrower than the screen, so at 768 it is 420 wide and the
  // text is centred on x = 496.
  const int padwidth = gfx::screenwidth - 348;
  gfx::print(padx + padwidth / 2 - gfx::len(text) / 2, captiony, text, colour, true);
}

}  // namespace

void drawinstrumentlist() {
  gfx::fillrect(0, 20, 280, 200, 2);
  const int view = control::instrumentmanagerview;
  for (int k = 0; k < rows; k++) {
    const int n = view + k;
    // An arrow takes the place of the entry its slot would hold, under the same conditions as
    // slotclick. With 7 instruments and view 0, slot 6 is a down arrow; after one click, view is 1
    // and the seventh instrument shows in slot 5.
    if (k == 0 && view > 0) {
      gfx::drawicon(132, 28, 1);
    } else if (k == rows - 1 && view + rows - 1 < control::numinstrument) {
      gfx::drawicon(132, 168, 0);
    } else if (n >= 0 && n < control::numinstrument) {
      const instrumentclass& s = control::instrument[size_t(n)];
      const int c = gfx::familybase(s.palette);
      gfx::fillrect(4, 24 + 24 * k, 272, 24, c);
      gfx::fillrect(54, 24 + 24 * k, 222, 24, c + 1);
      gfx::print(12, 26 + 24 * k, std::to_string(n + 1), 0, true);
      gfx::print(56, 26 + 24 * k, s.name, 0, true);
    }
  }
  if (control::instrumentcury > -1) gfx::drawbox(4, 24 + 24 * control::instrumentcury, 272, 24, 0);
}

void drawinstrument() {
  const int ci = control::currentinstrument;
  if (ci < 0 || ci >= control::maxinstruments) return;
  const instrumentclass& s = control::instrument[size_t(ci)];
  const int sw = gfx::screenwidth;
  const int c = gfx::familybase(s.palette);
  gfx::fillrect(280, 20, sw - 280, 200, c + 1);
  gfx::print(290, 26, "INSTRUMENT " + std::to_string(ci + 1), 0, true);

  gfx::fillrect(286, 46, 160, 20, c);
  gfx::drawicon(290, 44, 0);
  gfx::print(320, 46, s.category, 0, true);
  gfx::fillrect(466, 46, 280, 20, c);
  gfx::drawicon(470, 44, 0);
  gfx::print(500, 46, s.name, 0, true);

  const int padwidth = sw - 348, sliderx = sw - 42;
  int cutoff = s.cutoff, resonance = s.resonance, volume = s.volume;
  // While recording, the markers show the pattern's graph values at the playing step instead of
  // the instrument's own settings, so they follow playback.
  if (recordingfilter()) {
    const musicphraseclass& p = control::musicbox[size_t(control::currentbox)];
    // A boxcount of 0 becomes 1 to keep the remainder defined, and the next line turns a negative
    // step into 0 before the cast to size_t.
    const int step = control::looptime % (control::boxcount > 0 ? control::boxcount : 1);
    const size_t at = size_t(std::max(0, step)) % musicphraseclass::graphsteps;
    stripedarea(padx, padwidth, 8, 12);
    stripedarea(sliderx, 20, 8, 12);
    centredunderpad("! RECORDING FOR PATTERN " + std::to_string(control::currentbox + 1) + "!", 15);
    cutoff = p.cutoffgraph[at];
    resonance = p.resonancegraph[at];
    volume = p.volumegraph[at];
  } else {
    stripedarea(padx, padwidth, c + 2, c + 3);
    stripedarea(sliderx, 20, c + 2, c + 3);
    centredunderpad("LOW PASS FILTER PAD", c + 3);
    gfx::print(sw - 52, captiony, "VOL", c + 3, true);
    // These two fixed markers sit at volume 256 and at cutoff 128 with resonance 0. The live
    // markers are drawn later and cover them there.
    marker(sliderx, pady, 6, 5);
    marker(padx + sw - 368, pady, 6, 5);
  }
  // The 20-pixel marker travels 90 of the 110 pixels: volume 256 gives y = 80, 128 gives 125 and 0
  // gives 170.
  marker(sliderx, pady + (256 - volume) * 90 / 256, c + 1, c);
  // The travel across is the pad width less the marker. At a width of 768, cutoff 64 gives x = 486
  // and cutoff 128 puts the marker flush with the right edge.
  marker(padx + cutoff * (sw - 368) / 128, pady + resonance * 90 / 9, c + 1, c);
}
