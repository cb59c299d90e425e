// Main's entries for the pattern editor and the keyboard shortcuts, in its frame and input
// step. Entries another part of the interface shares (hover, the panel click, the wheel)
// are chained: whatever was installed before runs as well.
#include <algorithm>

#include "app/hookfill.h"
#include "app/mainhooks.h"
#include "gui/patterneditor/keyboardpiano.h"
#include "gui/patterneditor/liverecord.h"
#include "gui/patterneditor/noteselection.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/shortcuts/shortcuts.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

using keyhook = void (*)(KeyPoll&);
keyhook earlierhover = nullptr, earlierpanelclick = nullptr, earlierwheel = nullptr;

void hover(KeyPoll& key) {
  if (earlierhover != nullptr) earlierhover(key);
  patterneditor::hover(key);
}

void panelclick(KeyPoll& key) {
  if (patterneditor::keycolumnclick(key)) return;
  if (earlierpanelclick != nullptr) earlierpanelclick(key);
}

// Stage 11: the zoom keys, then the wheel: note length over the pattern editor; above it
// the arrangement's own handler, or without one the arrangement's zoom.
void wheel(KeyPoll& key) {
  shortcuts::zoomkeys(key);
  if (key.mousewheel != 0 && control::my > gfx::pianorollposition) patterneditor::wheel(key);
  if (earlierwheel != nullptr) {
    earlierwheel(key);
  } else if (key.mousewheel != 0) {
    gfx::setzoomlevel(std::clamp(gfx::zoom + (key.mousewheel < 0 ? -1 : 1), 1, 4));
    key.mousewheel = 0;
  }
}

// Keeps what was installed before unless it is this file's own entry (a second start).
void chain(keyhook& earlier, keyhook& entry, keyhook mine) {
  if (entry != mine) earlier = entry;
  entry = mine;
}

}  // namespace

void installpatterneditor() {
  noteselection::reset();
  keyboardpiano::reset();
  liverecord::reset();
  fill(mainhooks::drawpatterneditor, &patterneditor::drawpatterneditor);
  fill(mainhooks::drawpatterneditor_cursor, &patterneditor::drawpatterneditor_cursor);
  fill(mainhooks::ongridcell, &patterneditor::ongridcell);
  fill(mainhooks::patternediting, &patterneditor::patternediting);
  fill(mainhooks::copypaste, &shortcuts::copypaste);
  fill(mainhooks::keyboard, &shortcuts::keyboard);
  chain(earlierhover, mainhooks::hover, &hover);
  chain(earlierpanelclick, mainhooks::panelclick, &panelclick);
  chain(earlierwheel, mainhooks::wheel, &wheel);
}
