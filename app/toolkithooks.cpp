/*
 * Connects the main loop, the interface seams, the list actions and control to the functions that
 * serve them, by filling one hook after another. The functions and lambdas handed over do not run
 * here but when their hook is called. wavexport::install comes last.
 */
#include "app/toolkithooks.h"

#include "app/audioexporthooks.h"
#include "app/hookfill.h"
#include "app/mainhooks.h"
#include "export/exportcommands.h"
#include "export/wavexport.h"
#include "gui/actions/seams.h"
#include "gui/exportpanel/exportpanel.h"
#include "gui/lists/lists.h"
#include "gui/toolkit/guiclass.h"
#include "midi/midicontrol.h"
#include "model/control.h"

void installtoolkit() {
  fill(mainhooks::checkinput, &guiclass::checkinput);
  fill(mainhooks::drawbuttons, &guiclass::drawbuttons);
  fill(mainhooks::drawexportpanel, &exportpanel::draw);
  fill(mainhooks::exportpanelclick, &exportpanel::click);
  // The explicit pointer type lets the captureless lambda convert to it; windowdrag is read at
  // each call, not at installation.
  fill<bool (*)()>(mainhooks::helpwindowdragged, [] { return guiclass::windowdrag; });
  fill<void (*)(const char*)>(mainhooks::helpcondition_set,
                              [](const char* condition) { guiclass::helpcondition_set = condition; });
  fill<void (*)(int, int, int)>(guiseams::openlist, &openlistat);
  fill<bool (*)()>(guiseams::listisopen, &listopen);
  fill<void (*)()>(guiseams::openmidi, &midicontrol::openfile);
  // The export list's rows.
  fill<void (*)(audioexportrow)>(listactions::exportaudio, &startaudioexport);
  fill<void (*)()>(listactions::exportmid, &midicontrol::savemidi);
  fill<void (*)()>(listactions::exportxm, &exports::exportxm);
  fill<void (*)()>(listactions::exportmml, &exports::exportmml);
  // currenttab is looked up when the hook runs, so the tab open at that moment is passed to
  // changetab.
  fill<void (*)()>(control::rebuildtab, [] { guiclass::changetab(control::currenttab); });
  wavexport::install();
}
