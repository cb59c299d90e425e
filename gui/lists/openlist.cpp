// Where each list opens, and the voice selector's choice of list.
#include "gui/instrumenteditor/instrumentlayout.h"
#include "gui/lists/listclass.h"
#include "gui/lists/lists.h"
#include "gui/uistate.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

// The category and voice lists open under their selectors, in line with the
// selector's arrow; the export lists open at the same height.
instrumentlayout editor() { return layoutinstrument(gfx::screenwidth); }
int selectorlisty() { return editor().category.y + editor().category.h; }
int categorylistx() { return editor().category.x + 4; }
int voicelistx() { return editor().voice.x + 4; }

// The FILE and ADVANCED panels move right by a quarter of the width past 768.
int panelshift() { return (gfx::screenwidth - 768) / 4; }

}  // namespace

void openlistat(int t, int x, int y) {
  control::filllist(t);
  uistate::list.init(x, y);
}

void openvoicelist() {
  if (control::currentinstrument < 0 || control::currentinstrument >= control::numinstrument) return;
  const instrumentclass& s = control::instrument[size_t(control::currentinstrument)];
  voicelistclass& v = control::voicelist;
  v.makesublist(s.category);
  if (s.category == "MIDI") {
    v.pagenum = 0;
    openlistat(control::LIST_MIDIINSTRUMENT, voicelistx(), selectorlisty());
  } else {
    openlistat(control::LIST_INSTRUMENT, voicelistx(), selectorlisty());  // at the page last shown
  }
}

void openlist(int t) {
  const int sw = gfx::screenwidth, sh = gfx::screenheight, line = gfx::linesize;
  switch (t) {
    case control::LIST_KEY:
      openlistat(t, sw - 60, sh - line - line * 12);
      break;
    case control::LIST_SCALE:
      openlistat(t, sw - 360, sh - line - line * control::numscales);
      break;
    case control::LIST_SELECTINSTRUMENT:
      openlistat(t, 20, sh - line - line * control::numinstrument);
      break;
    case control::LIST_CATEGORY:
      openlistat(t, categorylistx(), selectorlisty());
      break;
    case control::LIST_INSTRUMENT:
    case control::LIST_MIDIINSTRUMENT:
      openvoicelist();
      break;
    case control::LIST_BUFFERSIZE:
      openlistat(t, 210, 84);
      break;
    case control::LIST_EFFECTS:
      openlistat(t, sw - 280 - panelshift(), 77);
      break;
    case control::LIST_RECENT:
      openlistat(t, 290 + panelshift(), 150);
      break;
    case control::LIST_EXPORTS:
      openlistat(t, sw - 170 - panelshift(), selectorlisty());
      break;
    case control::LIST_MOREEXPORTS:
      // The fraction is kept until the end here, unlike the other panel lists.
      openlistat(t, int(sw - 170 - (sw - 768) / 4.0), selectorlisty());
      break;
    default:
      if (t >= control::LIST_MIDI_0_PIANO && t <= control::LIST_MIDI_15_SOUNDEFFECTS) {
        const int g = t - control::LIST_MIDI_0_PIANO;
        openlistat(control::LIST_MIDIINSTRUMENT, voicelistx(), selectorlisty());
        control::midilistselection = g;
        uistate::secondlist.close();
        control::filllist(t);
        uistate::secondlist.init(sw < 800 ? 580 : 595, selectorlisty() + line * g);
      }
      break;
  }
}

bool listopen() { return uistate::list.active || uistate::secondlist.active; }

void resetlists() {
  uistate::list.clear();
  uistate::secondlist.clear();
  control::midilistselection = -1;
}
