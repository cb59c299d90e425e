// guiclass: rebuilding the screen for a tab: the footer, the tab's own elements and
// the open help page; and the tab changes of control.
#include "gui/arrangement/followplay.h"
#include "gui/patterneditor/keyboardpiano.h"
#include "gui/patterneditor/liverecord.h"
#include "gui/patterneditor/patternview.h"
#include "gui/tabs/midiinputnames.h"
#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

// Fills the toolkit's element table for one tab: the table is emptied, the footer goes in when a
// pattern is selected, then the tab's own elements, and last the help page if one is open. Places,
// captions and lit colours are worked out from the state at that moment, so a new window size or a
// flipped switch shows only after another rebuild. A tab change that must also be remembered goes
// through control, which stores the tab number before asking for the rebuild; the toolkit's own
// routine leaves that number alone.
constexpr int grey = 2, white = 0;
constexpr int footercolour = 4, stripcolour = 1;

// A quarter of the width beyond 768: 0 at 768, 64 at 1024. Left-hand elements add it and
// right-hand ones subtract it, so half the extra width goes to the outer edges and half opens up
// between the columns.
int margin() { return (gfx::screenwidth - 768) / 4; }

// The current pattern's instrument plays a synthesizer voice (not a drum kit).
bool voicepattern() {
  // Both indexes are tested for negatives before the cast to size_t, which would turn -1 into a
  // huge number. The slot comes from song data and may hold anything; one out of range counts as
  // no voice.
  const int box = control::currentbox;
  if (box < 0 || box >= control::maxpatterns) return false;
  const int slot = control::musicbox[size_t(box)].instr;
  if (slot < 0 || slot >= control::maxinstruments) return false;
  return control::instrument[size_t(slot)].type == 0;
}

void footer() {
  const int sw = gfx::screenwidth, y = gfx::screenheight - gfx::linesize;
  guiclass::addrect(0, y, sw, gfx::linesize, footercolour);
  guiclass::addcontrol(10, y, "footer_instrumentlist");
  // Keyboard playing and recording, lit while on.
  guiclass::addrect(210, y, 44, gfx::linesize, keyboardpiano::on() ? 16 : stripcolour, "keyboardpiano");
  // The label has no action, so a click on the word is handled by the strip under it, which
  // carries "keyboardpiano".
  guiclass::addcentertextlabel(210, y, 44, "KEYS", 0);
  guiclass::addrect(258, y, 44, gfx::linesize, liverecord::on() ? 9 : stripcolour, "recordnotes");
  guiclass::addcentertextlabel(258, y, 44, "REC", 0);
  // Chosen at build time: when the pattern's instrument changes between voice and kit, the footer
  // has to be built again for these controls to appear or go.
  if (voicepattern()) {
    guiclass::addplusbutton(sw - 460, y, "transposeup");
    guiclass::addminusbutton(sw - 420, y, "transposedown");
    // The selector is 300 wide, so it ends at sw - 80, exactly where the 80 wide key selector
    // starts and runs to the screen's edge.
    guiclass::addcontrol(sw - 380, y, "footer_scalelist");
    guiclass::addcontrol(sw - 80, y, "footer_keylist");
  }
  // Kept ahead of rightcolumn(), so that the scroll buttons are placed from the current step size
  // and not the previous pattern's.
  patterneditor::updateboxsize();  // a kit pattern's steps are narrower
  const int x0 = patternview::rightcolumn();
  guiclass::addscrollupbutton(x0, gfx::pianorollposition + gfx::linesize, sw - x0, "notescrollup");
  guiclass::addscrolldownbutton(x0, gfx::screenheight - gfx::linesize - 20, sw - x0, "notescrolldown");
}

void filetab() {
  const int m = margin(), sw = gfx::screenwidth, ls = gfx::linespacing;
  guiclass::addlogo(24 + m, 2 * ls);
  guiclass::addtextlabel(330 + m, 5 * ls, control::versionnumber, grey);
  guiclass::addtextlabel(20 + m, 6 * ls + 2, "Made by the Zavo Lirrum team", grey);
  guiclass::addtextlabel(20 + m, 7 * ls + 2, "www.zavolirrum.example", grey);
  guiclass::addbutton(20 + m, 9 * ls - 6, 120, "CREDITS", "creditstab");
  guiclass::addbutton(154 + m, 9 * ls - 6, 120, "HELP", "helptab");
  guiclass::addbutton(290 + m, 6 * ls + 4, 100, "RECENT", "recentlist");
  guiclass::addbutton(sw - 340 - m, 2 * ls, 150, "NEW SONG", "newsong");
  guiclass::addbutton(sw - 170 - m, 2 * ls, 150, "EXPORT...", "exportlist");
  guiclass::addbutton(sw - 340 - m, 4 * ls + 10, 150, "LOAD .vebo", "loadvebo");
  guiclass::addbutton(sw - 170 - m, 4 * ls + 10, 150, "SAVE .vebo", "savevebo");
  // The 320 wide strip spans both button columns above it: 150 + 20 + 150, ending 20 + m from the
  // right edge.
  guiclass::addcontrol(sw - 340 - m, 7 * ls - 2, "changepatternlength");
  guiclass::addcontrol(sw - 340 - m, 9 * ls - 2, "changebpm");
  guiclass::addrect(290 + m, 9 * ls - 6, 100, 26, stripcolour);
  guiclass::addplayarrow(300 + m, 9 * ls - 2, "play");
  guiclass::addpausebutton(330 + m, 9 * ls - 2, "pause");
  guiclass::addstopbutton(360 + m, 9 * ls - 2, "stop");
}

struct credit {
  const char* line;
  const char* address;
};

void creditstab() {
  const int m = margin(), sw = gfx::screenwidth, ls = gfx::linespacing;
  // Left column, then right column, top to bottom; the first row names the libraries.
  static constexpr credit left[3] = {{"Synthesizer: our own engine", "synth/ in the source tree"},
                                     {"Voice design: the sound team", "every preset made in house"},
                                     {"Pixel toolkit: the interface team", "drawn by the program"}};
  static constexpr credit right[3] = {{"MIDI files: our own reader and writer", "midi/ in the source tree"},
                                      {"Testing: the quality team", "headless and under Xvfb"},
                                      {"Help pages: the documentation team", "see the HELP tab"}};
  // The top of each credit block, in equal steps of 3 * ls - 10. One index walks this and both
  // credit arrays, so the three must keep the same length.
  const int lines[3] = {ls + 10, 4 * ls, 7 * ls - 10};
  for (int k = 0; k < 3; k++) {
    guiclass::addtextlabel(20 + m, lines[k], left[k].line, white);
    guiclass::addtextlabel(20 + m, lines[k] + ls, left[k].address, grey);
    guiclass::addrighttextlabel(sw - 20 - m, lines[k], right[k].line, white);
    guiclass::addrighttextlabel(sw - 20 - m, lines[k] + ls, right[k].address, grey);
  }
  guiclass::addtextlabel(20 + m, 9 * ls + 8, "Free software: share it and change it", white);
  guiclass::addbutton(sw - 164 - m, 9 * ls + 8, 150, "BACK", "filetab");
}

void helptab() {
  // Half the extra width here, not margin()'s quarter: the page is one centred 768 wide block,
  // starting at x 128 on a 1024 wide screen.
  const int m2 = (gfx::screenwidth - 768) / 2, ls = gfx::linespacing, mid = gfx::screenwidthmid;
  guiclass::addcentertextlabel(m2, 2 * ls, 768,
                               "Learn the basics of how to make a song in Zavo Lirrum:", white);
  guiclass::addbutton(mid - 126, 3 * ls + 10, 250, "BASIC GUIDE", "help1");
  guiclass::addcentertextlabel(m2, 6 * ls, 768, "Learn about some of the more advanced features:", white);
  guiclass::addbutton(mid - 125, 7 * ls + 10, 250, "TIPS AND TRICKS", "advancedhelp1");
  guiclass::addbutton(gfx::screenwidth - 164 - m2, 9 * ls + 8, 150, "BACK", "filetab");
}

void arrangementtab() {
  // Under the pattern list: ADD NEW, and beside it the switch that makes the view follow
  // the playing bar, lit while on.
  const int px = gfx::patternmanagerx, y = gfx::linesize + gfx::pianorollposition - 28;
  guiclass::addbutton(px + 4, y, 58, "ADD NEW", "addnewpattern");
  // ADD NEW ends at px + 62, so the switch starts 2 pixels after it and takes what is left, up to
  // 4 pixels from the screen's edge.
  const int fx = px + 64, fw = gfx::screenwidth - fx - 4;
  guiclass::addrect(fx, y - 2, fw, gfx::buttonheight, followplay::on() ? 16 : stripcolour, "followplayback");
  guiclass::addcentertextlabel(fx, y + 1, fw, "FOLLOW", 0);
}

void instrumenttab() {
  const int ls = gfx::linespacing;
  guiclass::addbutton(10, gfx::linesize + gfx::pianorollposition - 28, 264, "ADD NEW INSTRUMENT",
                      "addnewinstrument");
  guiclass::addminusbutton(706, 2 * ls + 6, "previousinstrument");
  guiclass::addplusbutton(726, 2 * ls + 6, "nextinstrument");
}

void advancedtab() {
  const int m = margin(), sw = gfx::screenwidth, ls = gfx::linespacing;
  guiclass::addcontrol(40 + m, 3 * ls + 4, "changesoundbuffer");
  guiclass::addcontrol(40 + m, 5 * ls + 4, "mastercontrol");
  guiclass::addcontrol(40 + m, 7 * ls + 4, "swingcontrol");
  guiclass::addcontrol(sw - 210 - m, 3 * ls + 4, "globaleffects");
  guiclass::addbutton(sw - 340 - m, 7 * ls, 150, std::string("SCALE ") + gfx::scalename(gfx::scalemode),
                      "changescale");
  guiclass::addbutton(sw - 170 - m, 7 * ls, 150, "IMPORT .mid", "loadmidi");
  // A copy of the text as it is now; inputs connected later show once the tab is rebuilt.
  guiclass::addtextlabel(40 + m, 9 * ls - 2, midiinputnames::line());
}

}  // namespace

std::string midiinputnames::line() {
  if (names.empty()) return "MIDI IN: NONE";
  std::string text = "MIDI IN: ";
  // The separator goes before every name but the first: two inputs A and B give "MIDI IN: A, B".
  // Nothing is shortened or wrapped.
  for (std::size_t i = 0; i < names.size(); i++) text += (i > 0 ? ", " : "") + names[i];
  return text;
}

void guiclass::changetab(int t) {
  // Every slot is given up here, so a caller walking the table must look at its slot again after
  // this returns.
  deleteall();
  if (control::currentbox > -1) footer();
  switch (t) {
    case control::MENUTAB_FILE:
      filetab();
      break;
    case control::MENUTAB_ARRANGEMENT:
      arrangementtab();
      break;
    case control::MENUTAB_INSTRUMENT:
      instrumenttab();
      break;
    case control::MENUTAB_ADVANCED:
      advancedtab();
      break;
    case control::MENUTAB_CREDITS:
      creditstab();
      break;
    case control::MENUTAB_HELP:
      helptab();
      break;
    // A tab number without a builder still gets the footer and the open help page.
    default:
      break;
  }
  if (helpwindow != "nothing") {
    // A page whose corner the window has lost (it was made smaller) goes back to its place.
    const bool outside = windowx >= gfx::screenwidth || windowy >= gfx::screenheight;
    // Passing false keeps the place the user dragged the window to; true restores the page's
    // default place and size, as when windowx is 900 and the screen has shrunk to 800.
    changewindow(helpwindow, outside);
  }
}

void guiclass::changewindow(const std::string& winname, bool initalise) {
  // Set before the builder runs, because addwindow works only while a page is open. On a rebuild
  // winname refers to helpwindow itself, so assigning helpwindow changes winname too.
  helpwindow = winname;
  // Closing only records the state: elements of the window already in the table stay until the
  // next rebuild.
  if (winname == "nothing") return;
  windowxoffset = windowyoffset = 0;
  helpcondition_check = "nothing";
  // With no builder set, or a page it does not know, the state falls back to "nothing", so later
  // rebuilds do not ask for that page again.
  if (pagebuilder == nullptr || !pagebuilder(winname, initalise)) helpwindow = "nothing";
}

void control::changetab(int newtab) {
  currenttab = newtab;
  gfx::updatebackground = 5;
  guiclass::changetab(newtab);
}

void control::changetab_ifdifferent(int newtab) {
  // Choosing the open tab again does nothing here; to refresh it in place, call changetab
  // directly, which always rebuilds.
  if (newtab != currenttab) changetab(newtab);
}
