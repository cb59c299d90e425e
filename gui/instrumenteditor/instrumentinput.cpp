// The instrument editor's input: choosing the current instrument from the list,
// opening the category and voice lists, and the filter pad and volume slider.
#include <algorithm>
#include <span>

#include "gui/instrumenteditor/instrumenteditor.h"
#include "gui/lists/lists.h"
#include "gui/lists/slotcolumn.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

int control::instrumentcury = -1;

namespace {

constexpr int listwidth = 280;
constexpr int padleft = 280, padtop = 80, padrange = 90;

bool oninstrumenttab() { return control::currenttab == control::MENUTAB_INSTRUMENT; }
bool inpanel() { return control::my > 20 && control::my < 220; }

bool validinstrument() {
  return control::currentinstrument >= 0 && control::currentinstrument < control::numinstrument &&
         control::currentinstrument < control::maxinstruments;
}

void listrowclick() {
  const int n = slotclick(control::instrumentcury, control::instrumentmanagerview, control::numinstrument);
  if (n >= 0) control::currentinstrument = n;
}

}  // namespace

filterpoint padvalue(int x, int y, int width) {
  const int span = std::max(1, width - 368);
  const int px = std::clamp(x - padleft, 0, span);
  const int py = std::clamp(y - padtop, 0, padrange);
  return {px * 128 / span, py * 9 / padrange};
}

int slidervalue(int y) {
  const int v = padrange - std::clamp(y - 90, 0, padrange);
  return v * 256 / padrange;
}

bool recordingfilter() { return songedit::recordinggraphs(); }

void instrumenthover() {
  if (!oninstrumenttab() || !inpanel() || control::mx >= listwidth) return;
  const int row = (control::my - 20) / 24;
  control::instrumentcury = row > columnslots - 1 ? -1 : row;
}

void instrumentclick(KeyPoll& /*key*/) {
  if (!oninstrumenttab() || !inpanel()) return;
  if (control::instrumentcury > -1) {
    listrowclick();
    return;
  }
  if (control::my <= 46 || control::my >= 66 || !validinstrument()) return;
  if (control::mx > 280 && control::mx < 460) {
    openlist(control::LIST_CATEGORY);
  } else if (control::mx >= 460 && control::mx <= 740) {
    openvoicelist();
  }
}

void instrumentheld(KeyPoll& key) {
  if (!key.leftheld() || control::clicklist || control::clicksecondlist) return;
  if (!oninstrumenttab() || !inpanel() || !validinstrument()) return;
  const int sw = gfx::screenwidth;
  if (control::my <= 70) return;
  if (control::mx >= padleft && control::mx < sw - 50) {
    const filterpoint f = padvalue(control::mx, control::my, sw);
    songedit::setslotfilter(f.cutoff, f.resonance);
  } else if (control::mx >= sw - 50) {
    songedit::setslotvolume(slidervalue(control::my));
  }
}
