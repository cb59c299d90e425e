// The instrument editor's input: choosing the current instrument from the list,
// opening the category and voice lists, and the filter pad and volume slider.
#include "gui/instrumenteditor/instrumenteditor.h"
#include "gui/instrumenteditor/instrumentlayout.h"
#include "gui/lists/lists.h"
#include "gui/lists/slotcolumn.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

int control::instrumentcury = -1;

namespace {

bool oninstrumenttab() { return control::currenttab == control::MENUTAB_INSTRUMENT; }

// The slot must be both in use and within the array, since current() indexes without a check of
// its own.
bool validinstrument() {
  return control::currentinstrument >= 0 && control::currentinstrument < control::numinstrument &&
         control::currentinstrument < control::maxinstruments;
}

void listrowclick() {
  // slotclick takes the view by reference, so a click on an arrow scrolls the list here and
  // returns -1, leaving the current instrument as it was.
  const int n = slotclick(control::instrumentcury, control::instrumentmanagerview, control::numinstrument);
  if (n >= 0) control::currentinstrument = n;
}

}  // namespace

bool recordingfilter() { return songedit::recordinggraphs(); }

void instrumenthover() {
  const instrumentlayout l = layoutinstrument(gfx::screenwidth);
  if (!oninstrumenttab() || !l.inpanel(control::my) || control::mx >= l.list.w) return;
  control::instrumentcury = l.listslotat(control::my);
}

void instrumentclick(KeyPoll& /*key*/) {
  const instrumentlayout l = layoutinstrument(gfx::screenwidth);
  if (!oninstrumenttab() || !l.inpanel(control::my)) return;
  if (control::instrumentcury > -1) {
    listrowclick();
    return;
  }
  if (!validinstrument()) return;
  if (inrect(l.categoryhit, control::mx, control::my)) {
    openlist(control::LIST_CATEGORY);
  } else if (inrect(l.voicehit, control::mx, control::my)) {
    openvoicelist();
  }
}

void instrumentheld(KeyPoll& key) {
  if (!key.leftheld() || control::clicklist || control::clicksecondlist) return;
  const instrumentlayout l = layoutinstrument(gfx::screenwidth);
  if (!oninstrumenttab() || !l.inpanel(control::my) || !validinstrument()) return;
  const int mx = control::mx, my = control::my;
  if (inrect(l.padhit, mx, my)) {
    const filterpoint f = l.padvalue(mx, my);
    songedit::setslotfilter(f.cutoff, f.resonance);
  } else if (inrect(l.sliderhit, mx, my)) {
    songedit::setslotvolume(l.slidervalue(my));
  }
}
