#include "app/toolkithooks.h"

#include "app/mainhooks.h"
#include "gui/actions/seams.h"
#include "gui/toolkit/guiclass.h"
#include "midi/midicontrol.h"
#include "model/control.h"

namespace {

// An entry already set (a test's stand-in) is left alone.
template <typename F>
void fill(F& entry, F value) {
  if (entry == nullptr) entry = value;
}

}  // namespace

void installtoolkit() {
  fill(mainhooks::checkinput, &guiclass::checkinput);
  fill(mainhooks::drawbuttons, &guiclass::drawbuttons);
  fill<bool (*)()>(mainhooks::helpwindowdragged, [] { return guiclass::windowdrag; });
  fill<void (*)(const char*)>(mainhooks::helpcondition_set,
                              [](const char* condition) { guiclass::helpcondition_set = condition; });
  fill<void (*)()>(guiseams::openmidi, &midicontrol::openfile);
  fill<void (*)()>(control::rebuildtab, [] { guiclass::changetab(control::currenttab); });
}
