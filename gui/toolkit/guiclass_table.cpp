// guiclass: the element table and the calls that add to it.
#include "gui/toolkit/guiclass.h"
#include "render/gfx.h"

// Holds the elements of the current screen in a fixed array and fills it. The add calls all end in
// addguipart, which takes the first inactive slot or appends one, and they record what drawing and
// input later look up: a style, an action and a few numbers. Removing an element only clears its
// active flag, so the others keep their slot numbers and gaps can remain below numbuttons. cleanup
// trims the inactive slots at the end.
std::array<guibutton, guiclass::maxbuttons> guiclass::button;
// One past the highest slot in use, not a count of active elements: slots below it may be
// inactive.
int guiclass::numbuttons = 0;
int guiclass::lastbutton = 0;
std::string guiclass::currentbutton;
int guiclass::highlightflash = 0;
bool guiclass::overwindow = false;
bool guiclass::windowdrag = false;
// Where the pointer holds the window: windowmove subtracts this from the pointer position to get
// the new corner.
int guiclass::windowdx = 0, guiclass::windowdy = 0;
// Old position minus new for the latest drag step, subtracted from every visible element on the
// window.
int guiclass::windowddx = 0, guiclass::windowddy = 0;
int guiclass::windowx = 0, guiclass::windowy = 0, guiclass::windowwidth = 0, guiclass::windowheight = 0;
std::string guiclass::windowtext;
int guiclass::windowline = 0, guiclass::windowxoffset = 0, guiclass::windowyoffset = 0;
std::string guiclass::helpwindow = "nothing";
std::string guiclass::helpcondition_check = "nothing";
std::string guiclass::helpcondition_set = "nothing";
bool guiclass::firstrun = false;

namespace {

constexpr int iconsize = 16;
constexpr int scrollbuttonheight = 21;
constexpr int sliderheight = 26;
constexpr int logowidth = 356, logoheight = 44;

// Styles that act for as long as the button is held, through dobuttonmoveaction, besides any
// action on a click.
bool moveablestyle(const std::string& s) {
  return s == "horizontalslider" || s == "scrollup" || s == "scrolldown" || s == "window";
}

}  // namespace

void guiclass::init() {
  for (auto& b : button) b = guibutton{};
  numbuttons = 0;
  lastbutton = 0;
  helpwindow = helpcondition_check = helpcondition_set = "nothing";
}

void guiclass::reset() {
  init();
  // Marks the table as made, so the next addguipart does not run init again and wipe a helpwindow
  // set in between.
  tablemade = true;
  currentbutton.clear();
  highlightflash = 0;
  overwindow = windowdrag = false;
  windowdx = windowdy = windowddx = windowddy = 0;
  windowx = windowy = windowwidth = windowheight = 0;
  windowtext.clear();
  windowline = windowxoffset = windowyoffset = 0;
  firstrun = false;
  pagebuilder = nullptr;
}

int guiclass::addguipart(int x, int y, int w, int h, const std::string& contents, const std::string& act,
                         const std::string& sty, int toffset) {
  // The first add prepares the table. The flag keeps later adds from clearing what is already
  // there.
  if (!tablemade) {
    tablemade = true;
    init();
  }
  // With slots 0 to 4 in use and slot 2 inactive, the new element takes 2 and numbuttons stays 5;
  // with all five active it takes 5 and numbuttons becomes 6.
  int slot = numbuttons;
  for (int i = 0; i < numbuttons; i++) {
    if (!button[i].active) {
      slot = i;
      break;
    }
  }
  // Past the table's capacity the last slot is reused: a screen never gets there.
  if (slot >= maxbuttons) slot = maxbuttons - 1;
  guibutton& b = button[slot];
  b.init(x, y, w, h, contents, act, sty);
  // Meaning depends on the style: a text shift for push buttons, the colour for rectangles and
  // highlights, the picture number for tutorial images.
  b.textoffset = toffset;
  b.moveable = moveablestyle(sty);
  lastbutton = slot;
  if (slot >= numbuttons) numbuttons = slot + 1;
  return slot;
}

namespace {

// Only ever raises the flag; with false the slot is left as addguipart made it.
void onwindowif(int slot, bool towindow) {
  if (towindow) guiclass::button[slot].onwindow = true;
}

void addicon(int x, int y, const std::string& action, const char* style, bool towindow) {
  onwindowif(guiclass::addguipart(x, y, iconsize, iconsize, "", action, style), towindow);
}

}  // namespace

void guiclass::addbutton(int x, int y, int w, const std::string& text, const std::string& action,
                         int textoffset, bool towindow) {
  onwindowif(addguipart(x, y, w, gfx::buttonheight, text, action, "normal", textoffset), towindow);
}

void guiclass::addlogo(int x, int y, bool towindow) {
  onwindowif(addguipart(x, y, logowidth, logoheight, "ZAVO LIRRUM", "logo", "logo"), towindow);
}

void guiclass::addtextlabel(int x, int y, const std::string& text, int col, bool towindow) {
  // The colour travels in the width field. The empty action keeps checkinput from treating the
  // label as clickable.
  onwindowif(addguipart(x, y, col, 0, text, "", "textlabel"), towindow);
}

void guiclass::addcentertextlabel(int x, int y, int w, const std::string& text, int col, bool towindow) {
  // With x 10, w 100 and a text 40 wide, the label starts at 10 + 50 - 20 = 40.
  addtextlabel(x + w / 2 - gfx::len(text) / 2, y, text, col, towindow);
}

void guiclass::addrighttextlabel(int x, int y, const std::string& text, int col, bool towindow) {
  onwindowif(addguipart(x, y, col, 0, text, "", "righttextlabel"), towindow);
}

void guiclass::addblackout(bool towindow) {
  onwindowif(addguipart(0, 0, 0, 0, "", "", "blackout"), towindow);
}

void guiclass::addrect(int x, int y, int w, int h, int col, const std::string& action, bool towindow) {
  onwindowif(addguipart(x, y, w, h, "", action, "fillrect", col), towindow);
}

void guiclass::addhighlight(int x, int y, int w, int h, int col, const std::string& action, bool towindow) {
  onwindowif(addguipart(x, y, w, h, "", action, "highlight", col), towindow);
  // One counter serves all highlights, so adding another restarts the blinking of those already
  // shown.
  highlightflash = 30;
}

void guiclass::addleftarrow(int x, int y, const std::string& a, bool w) { addicon(x, y, a, "leftarrow", w); }
void guiclass::addrightarrow(int x, int y, const std::string& a, bool w) {
  addicon(x, y, a, "rightarrow", w);
}
void guiclass::adduparrow(int x, int y, const std::string& a, bool w) { addicon(x, y, a, "uparrow", w); }
void guiclass::adddownarrow(int x, int y, const std::string& a, bool w) { addicon(x, y, a, "downarrow", w); }
void guiclass::addplayarrow(int x, int y, const std::string& a, bool w) { addicon(x, y, a, "playarrow", w); }
void guiclass::addpausebutton(int x, int y, const std::string& a, bool w) { addicon(x, y, a, "pause", w); }
void guiclass::addstopbutton(int x, int y, const std::string& a, bool w) { addicon(x, y, a, "stop", w); }
void guiclass::addplusbutton(int x, int y, const std::string& a, bool w) { addicon(x, y, a, "plus", w); }
void guiclass::addminusbutton(int x, int y, const std::string& a, bool w) { addicon(x, y, a, "minus", w); }

void guiclass::addscrollupbutton(int x, int y, int w, const std::string& action, bool towindow) {
  onwindowif(addguipart(x, y, w, scrollbuttonheight, "", action, "scrollup"), towindow);
}

void guiclass::addscrolldownbutton(int x, int y, int w, const std::string& action, bool towindow) {
  onwindowif(addguipart(x, y, w, scrollbuttonheight, "", action, "scrolldown"), towindow);
}

void guiclass::addvariable(int x, int y, const std::string& variable, int col, bool towindow) {
  // The action names the value to show; drawing asks readout for its text each frame, so nothing
  // needs refreshing when the value changes.
  onwindowif(addguipart(x, y, col, 0, "", variable, "variable"), towindow);
}

void guiclass::addhorizontalslider(int x, int y, int w, const std::string& variable, bool towindow) {
  onwindowif(addguipart(x, y, w, sliderheight, "", variable, "horizontalslider"), towindow);
}

void guiclass::addtutorialimage(int x, int y, int img, bool towindow) {
  onwindowif(addguipart(x, y, 0, 0, "", "", "tutorialimage", img), towindow);
}

void guiclass::addwindow(int x, int y, int w, int h, const std::string& /*text*/) {
  if (helpwindow == "nothing") return;
  // The title comes from windowtext, not the parameter. The frame is not flagged onwindow:
  // windowmove places it directly and then shifts the flagged elements, so a flagged frame would
  // move twice.
  addguipart(x, y, w, h, windowtext, "window", "window");
}

void guiclass::addline(const std::string& line, const std::string& high, const std::string& high2) {
  if (!line.empty()) {
    const int x = windowx + 10 + windowxoffset;
    // The 30 pixels clear the title bar, which is 24 high.
    const int y = windowy + 30 + windowyoffset + gfx::linesize * windowline;
    addtextlabel(x, y, line, 0, true);
    // Highlighted words are separate labels laid over the same line in colour 18, so they must be
    // added after it.
    for (const std::string* word : {&high, &high2}) {
      if (word->empty()) continue;
      const auto at = line.find(*word);
      // Width of the text ahead of the first occurrence, which puts the coloured copy exactly over
      // the word.
      const int before = at == std::string::npos ? 0 : gfx::len(line.substr(0, at));
      addtextlabel(x + before, y, *word, 18, true);
    }
  }
  // Advances for an empty line as well, which is how a blank line is made.
  windowline++;
}

void guiclass::deleteall(const std::string& t) {
  if (t.empty()) {
    // Clears the whole array, not just the slots below numbuttons.
    for (auto& b : button) b.active = false;
    numbuttons = 0;
    return;
  }
  // Matches the style, whereas the searches below match the action. numbuttons is left as it is;
  // addguipart refills the gaps.
  for (int i = 0; i < numbuttons; i++)
    if (button[i].active && button[i].style == t) button[i].active = false;
}

bool guiclass::buttonexists(const std::string& t) {
  for (int i = 0; i < numbuttons; i++)
    if (button[i].active && button[i].action == t) return true;
  return false;
}

int guiclass::findbuttonbyaction(const std::string& t) {
  for (int i = 0; i < numbuttons; i++)
    if (button[i].active && button[i].action == t) return i;
  // 0 is also a real slot, so buttonexists is needed to tell a match there from no match.
  return 0;
}

void guiclass::selectbutton(const std::string& t) {
  // Runs the action of every match. The bound and each slot are read afresh on every pass, since
  // an action may change the table.
  for (int i = 0; i < numbuttons; i++)
    if (button[i].active && button[i].action == t) dobuttonaction(i);
}

// Stops at the first active slot from the end: with only 0 and 2 active out of four, numbuttons
// drops to 3 and the gap at 1 stays.
void guiclass::cleanup() {
  while (numbuttons > 0 && !button[numbuttons - 1].active) numbuttons--;
}
