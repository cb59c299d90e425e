// control::filllist: the rows of every list type, and the lists' storage (uistate).
#include <array>
#include <filesystem>
#include <string>

#include "files/recentsongs.h"
#include "gui/lists/exportrows.h"
#include "gui/lists/listclass.h"
#include "gui/uistate.h"
#include "model/control.h"

listclass uistate::list;
listclass uistate::secondlist;
// The General MIDI group whose second level is shown, or -1 when there is none; drawone highlights
// that row.
int control::midilistselection = -1;

namespace {

// choosevoice in listinput.cpp turns a row back into a catalogue entry with its own copy of this
// size, so the two must agree.
constexpr int voicesperpage = 15;
constexpr int gmgroups = 16;
constexpr int voicespergroup = 8;

// These texts are lookup keys as well as labels: the chosen row's text is passed to
// voicelist.getfirst.
constexpr std::array<const char*, 13> categories = {"MIDI", "DRUMKIT", "CHIPTUNE", "PIANO", "BRASS",
                                                    "BASS", "STRINGS", "WIND",     "BELL",  "GUITAR",
                                                    "LEAD", "SPECIAL", "WORLD"};
// The order matters, since row k opens type LIST_MIDI_0_PIANO + k. The leading '>' gives the rows
// the paging colours when drawn.
constexpr std::array<const char*, gmgroups> gmgroupnames = {
    "> Piano", "> Bells", "> Organ", "> Guitar", "> Bass",  "> Strings", "> Ensemble", "> Brass",
    "> Reed",  "> Pipe",  "> Lead",  "> Pads",   "> Synth", "> World",   "> Drums",    "> Effects"};

// The voices of the catalogue's sub-list on page pagenum, 15 to a page.
void fillvoicepage(listclass& l) {
  voicelistclass& v = control::voicelist;
  const int s = v.sublistsize;
  if (s <= voicesperpage) {
    for (int i = 0; i < s; i++) l.additem(v.subname[size_t(i)]);
    return;
  }
  // The page number outlives the sub-list it was set for, so one that starts past the end of a
  // shorter sub-list returns to the first page.
  if (v.pagenum < 0 || voicesperpage * v.pagenum > s) v.pagenum = 0;
  const int first = voicesperpage * v.pagenum;
  // With 40 voices, pages 0 and 1 hold entries 0 to 14 and 15 to 29 plus a next row, and page 2
  // holds 30 to 39 plus the row back to the first.
  if (s - first > voicesperpage) {
    for (int i = first; i < first + voicesperpage; i++) l.additem(v.subname[size_t(i)]);
    l.additem(">> Next Page");
  } else {
    for (int i = first; i < s; i++) l.additem(v.subname[size_t(i)]);
    l.additem("<< First Page");
  }
}

}  // namespace

void control::filllist(int t) {
  listclass& list = uistate::list;
  listclass& secondlist = uistate::secondlist;
  if (t >= LIST_MIDI_0_PIANO && t <= LIST_MIDI_15_SOUNDEFFECTS) {
    const int g = t - LIST_MIDI_0_PIANO;
    secondlist.numitems = 0;
    secondlist.type = t;
    for (int k = 0; k < voicespergroup; k++) {
      const int row = voicespergroup * g + k;
      if (voicelist.isrow(row)) secondlist.additem(voicelist.name[size_t(row)]);
    }
    list.type = LIST_MIDIINSTRUMENT;
    return;
  }
  list.numitems = 0;
  list.type = t;
  switch (t) {
    case LIST_KEY:
      for (int k = 0; k < 12; k++) list.additem(notename[size_t(k)]);
      break;
    case LIST_SCALE:
      for (const std::string& n : scalename) list.additem(n);
      break;
    case LIST_INSTRUMENT:
      fillvoicepage(list);
      break;
    case LIST_CATEGORY:
      for (const char* c : categories) list.additem(c);
      break;
    case LIST_SELECTINSTRUMENT:
      for (int i = 0; i < numinstrument && i < maxinstruments; i++)
        list.additem(std::to_string(i + 1) + " " + instrument[size_t(i)].name);
      break;
    case LIST_BUFFERSIZE:
      list.additem("2048 (default, high performance)");
      list.additem("4096 (try if you get cracking on wav exports)");
      list.additem("8192 (slow, not recommended)");
      list.additem("1024 (live playing)");
      list.additem("512 (live playing, needs a fast machine)");
      break;
    case LIST_EXPORTS:
    case LIST_MOREEXPORTS:
      for (const exportrow& r : exportrows(t)) list.additem(r.label);
      break;
    case LIST_EFFECTS:
      for (const std::string& n : effectname) list.additem(n);
      break;
    case LIST_RECENT:
      // File names alone; the folder is in the settings store.
      for (const std::string& path : recentsongs::list())
        list.additem(std::filesystem::path(path).filename().string());
      break;
    case LIST_MIDIINSTRUMENT:
      for (const char* g : gmgroupnames) list.additem(g);
      midilistselection = -1;
      break;
    default:
      break;
  }
}
