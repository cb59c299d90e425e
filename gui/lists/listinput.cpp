// The lists' share of the input step: the hovered row, and what a click chooses.
#include <span>
#include <string>
#include <vector>

#include "files/filecommands.h"
#include "files/recentsongs.h"
#include "gui/lists/exportrows.h"
#include "gui/lists/listclass.h"
#include "gui/lists/lists.h"
#include "gui/uistate.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

namespace {

// This must match the page size in filllist.cpp, which laid out the rows being read back here.
constexpr int voicesperpage = 15;
constexpr int lastpage = 15;  // ">> Next Page" from here goes back to the first

void hoverone(listclass& l) {
  l.selection = -1;
  if (!l.active) return;
  const int mx = control::mx, my = control::my;
  // The edges themselves do not count as inside, and the check below drops a row beyond those in
  // use.
  if (mx > l.x && mx < l.x + l.w && my > l.y && my < l.y + l.h) l.selection = (my - l.y) / gfx::linesize;
  if (l.selection >= l.numitems) l.selection = -1;
}

void call(void (*f)()) {
  if (f) f();
}

// The second level of the General MIDI menu: group g's eight catalogue rows.
void choosemidivoice(int row) {
  const int g = uistate::secondlist.type - control::LIST_MIDI_0_PIANO;
  songedit::setvoice(8 * g + row);  // by row: names repeat in the catalogue
  control::previewinstrument(control::currentinstrument);
}

void choosevoice(int row) {
  const std::string& text = uistate::list.item[size_t(row)];
  voicelistclass& v = control::voicelist;
  if (text.rfind("<<", 0) == 0 || text.rfind(">>", 0) == 0) {
    if (text[0] == '<') {
      v.pagenum = 0;
    } else if (++v.pagenum >= lastpage) {
      v.pagenum = 0;
    }
    openlistat(control::LIST_INSTRUMENT, uistate::list.x, uistate::list.y);
    return;
  }
  const int entry = (v.sublistsize > voicesperpage ? voicesperpage * v.pagenum : 0) + row;
  if (entry >= 0 && entry < v.sublistsize) {
    songedit::setvoice(v.subrow[size_t(entry)]);
    control::previewinstrument(control::currentinstrument);
  }
  uistate::list.close();
}

void choose(int row) {
  listclass& l = uistate::list;
  switch (l.type) {
    case control::LIST_CATEGORY:
      l.close();
      songedit::setvoice(control::voicelist.getfirst(l.item[size_t(row)]));
      control::previewinstrument(control::currentinstrument);
      break;
    case control::LIST_MIDIINSTRUMENT:
      openlist(control::LIST_MIDI_0_PIANO + row);
      break;
    case control::LIST_INSTRUMENT:
      choosevoice(row);
      break;
    case control::LIST_SELECTINSTRUMENT:
      l.close();
      songedit::setpatterninstrument(row);
      control::previewinstrument(row);
      call(control::rebuildtab);
      break;
    case control::LIST_KEY:
      songedit::setkey(row);
      l.close();
      break;
    case control::LIST_SCALE:
      songedit::setscale(row);
      l.close();
      break;
    case control::LIST_BUFFERSIZE:
      control::setbuffersize(row);
      l.close();
      break;
    case control::LIST_EFFECTS:
      songedit::seteffect(row);
      l.close();
      break;
    case control::LIST_EXPORTS:
    case control::LIST_MOREEXPORTS: {
      l.close();
      const std::span<const exportrow> rows = exportrows(l.type);
      if (row >= 0 && row < int(rows.size())) rows[std::size_t(row)].choose();
      break;
    }
    case control::LIST_RECENT: {
      l.close();
      const std::vector<std::string> songs = recentsongs::list();
      if (row >= 0 && row < int(songs.size())) {
        files::invokevebo(songs[std::size_t(row)]);
        gfx::updatebackground = 5;
        call(control::rebuildtab);
      }
      break;
    }
    default:
      l.close();
      break;
  }
}

}  // namespace

void listhover() {
  hoverone(uistate::list);
  hoverone(uistate::secondlist);
}

bool listclick(KeyPoll& /*key*/) {
  listclass& first = uistate::list;
  listclass& second = uistate::secondlist;
  if (second.active) {
    if (second.selection > -1) {
      choosemidivoice(second.selection);
      first.close();
      second.close();
    } else {
      second.close();
      if (first.selection == -1) first.close();
    }
    control::clicksecondlist = true;
  }
  if (!first.active) return false;
  if (first.selection > -1) {
    choose(first.selection);
  } else {
    first.close();
  }
  control::clicklist = true;
  gfx::updatebackground = 5;
  return true;
}
