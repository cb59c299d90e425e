// The help tour: laying out the pages of helppages.cpp as toolkit elements, and the
// condition check that moves a waiting page on.
#include "gui/helptour/helptour.h"

#include <algorithm>

#include "gui/arrangement/arrangementlayout.h"
#include "gui/helptour/recoverydialog.h"
#include "gui/instrumenteditor/instrumentlayout.h"
#include "gui/patterneditor/patternview.h"
#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "render/gfx.h"

namespace helptour {

namespace {

constexpr int yellow = 18, white = 0, grey = 2;
constexpr int buttonwidth = 150, shortbuttonwidth = 30;
constexpr int descriptioncolumn = 140;  // a key row's description, right of the text column

int menuslot() { return (gfx::screenwidth - 40) / 4; }

// The pattern editor's scroll bar starts right of the step columns.
int scrollbarx() { return patternview::rightcolumn(); }

void setwindow(int x, int y, int w, int rows, std::string_view title) {
  guiclass::windowx = x;
  guiclass::windowy = y;
  guiclass::windowwidth = w;
  guiclass::windowheight = gfx::linesize * rows + gfx::linesize * 2 + 35;
  guiclass::windowtext = std::string(title);
}

void addframe() {
  guiclass::addwindow(guiclass::windowx, guiclass::windowy, guiclass::windowwidth, guiclass::windowheight,
                      guiclass::windowtext);
}

void addhighlight(const helppage& p) {
  if (p.highlight == area::none) return;
  const rectclass r = areaof(p.highlight);
  guiclass::addhighlight(r.x, r.y, r.w, r.h, yellow);
  if (p.blinking == flash::steady) guiclass::highlightflash = 0;
  if (p.blinking == flash::longer) guiclass::highlightflash = 90;
}

void addpicture(const helppage& p) {
  if (p.pictureat == pictureplace::absent) return;
  const int wx = guiclass::windowx, wy = guiclass::windowy, ls = gfx::linesize;
  if (p.pictureat == pictureplace::left) {
    // The picture of "help7" sits half a line lower, level with the text's middle.
    const int y = wy + 30 + (p.name == "help7" ? ls / 2 : 0);
    guiclass::addtutorialimage(wx + 5, y, p.picture, true);
    guiclass::windowxoffset = gfx::tutorialimagewidth(p.picture) + 5;
  } else {
    const int x = wx + (p.name == "advancedhelp8" ? 35 : 25);
    guiclass::addtutorialimage(x, wy + 30 + ls / 2, p.picture, true);
    guiclass::windowyoffset = gfx::tutorialimageheight(p.picture) + 15;
  }
}

void addlines(const helppage& p) {
  guiclass::windowline = 0;
  for (const helpline& l : p.lines) {
    if (l.description.empty()) {
      guiclass::addline(withctrl(l.text), withctrl(l.high), withctrl(l.high2));
      continue;
    }
    const int x = guiclass::windowx + 10 + guiclass::windowxoffset;
    const int y = guiclass::windowy + 30 + guiclass::windowyoffset + gfx::linesize * guiclass::windowline;
    guiclass::addtextlabel(x, y, withctrl(l.text), yellow, true);
    guiclass::addtextlabel(x + descriptioncolumn, y, std::string(l.description), white, true);
    guiclass::windowline++;
  }
}

void addbuttons(const helppage& p) {
  const int y = guiclass::windowy + guiclass::windowheight - gfx::linesize - 15;
  const int forwardx = guiclass::windowx + guiclass::windowwidth - 165;
  if (!p.forward.caption.empty())
    guiclass::addbutton(forwardx, y, buttonwidth, std::string(p.forward.caption),
                        std::string(p.forward.target), 0, true);
  if (!p.backward.caption.empty()) {
    const int w = p.backward.caption == "<<" ? shortbuttonwidth : buttonwidth;
    // Beside a picture on the left it moves right with the text, but never onto the
    // forward button.
    const int x = std::min(guiclass::windowx + 15 + guiclass::windowxoffset, forwardx - w - 10);
    guiclass::addbutton(x, y, w, std::string(p.backward.caption), std::string(p.backward.target), 0, true);
  }
}

bool buildwelcome(bool initalise) {
  const int ls = gfx::linesize;
  if (initalise) placedialog("Welcome!");
  const int wx = guiclass::windowx, wy = guiclass::windowy, ww = guiclass::windowwidth;
  const welcometext& t = welcome();
  guiclass::addblackout();
  addframe();
  guiclass::addcentertextlabel(wx, wy + 30, ww, std::string(t.first), white, true);
  guiclass::addcentertextlabel(wx, wy + 30 + ls, ww, std::string(t.second), white, true);
  guiclass::addbutton(wx + ww / 3 - 75, wy + 30 + 3 * ls, buttonwidth, "YES", "help1", 0, true);
  guiclass::addbutton(wx + 2 * ww / 3 - 75, wy + 30 + 3 * ls, buttonwidth, "NO", "closewindow", 0, true);
  guiclass::addcentertextlabel(wx, wy + 30 + 5 * ls, ww, std::string(t.later), grey, true);
  return true;
}

}  // namespace

void placedialog(std::string_view title) {
  const int height = gfx::linesize * 6 + 35;
  guiclass::windowx = gfx::screenwidthmid - 350;
  guiclass::windowy = gfx::screenheightmid - height / 2;
  guiclass::windowwidth = 700;
  guiclass::windowheight = height;
  guiclass::windowtext = std::string(title);
}

int place(coordinate c) {
  switch (c.from) {
    case anchor::zero:
      return c.offset;
    case anchor::screenwidth:
      return gfx::screenwidth + c.offset;
    case anchor::screenheight:
      return gfx::screenheight + c.offset;
    case anchor::screenwidthmid:
      return gfx::screenwidthmid + c.offset;
    case anchor::menuslot:
      return menuslot() + c.offset;
    case anchor::menuhalf:
      return (gfx::screenwidth - 40) / 2 + c.offset;
  }
  return c.offset;
}

rectclass areaof(area a) {
  const int sw = gfx::screenwidth, sh = gfx::screenheight, ls = gfx::linesize;
  const int roll = gfx::pianorollposition, pmx = gfx::patternmanagerx, pw = gfx::patternwidth;
  const int editorheight = sh - roll - 2 * ls;
  const instrumentlayout instrument = layoutinstrument(sw);
  const int buttonrow = gfx::linespacing + roll - 33;
  switch (a) {
    case area::none:
      return {};
    case area::notes:
      return {40, roll + ls, sw - 40, editorheight};
    case area::scrollbar:
      return {scrollbarx(), roll + ls, sw - scrollbarx(), editorheight};
    case area::arrangementtab:
      return {menuslot(), 0, menuslot(), ls};
    case area::instrumenttab:
      return {(sw - 40) / 2, 0, menuslot(), ls};
    case area::addpattern:
      return {pmx + 5, buttonrow, sw - pmx - 6, ls + 10};
    case area::upperpanel:
      return instrument.panel;
    case area::timeline:
      return {0, arrangementlayout::timeliney, pmx, arrangementlayout::timelineheight};
    case area::onebar:
      return {arrangementlayout::columnx(2), arrangementlayout::timeliney, pw,
              arrangementlayout::timelineheight};
    case area::threebars:
      return {arrangementlayout::columnx(2), arrangementlayout::timeliney, 3 * pw,
              arrangementlayout::timelineheight};
    case area::addinstrument:
      return {5, buttonrow, 274, ls + 10};
    case area::voiceboxes:  // both selectors, 5 pixels round
      return {instrument.category.x - 5, instrument.category.y - 5,
              instrument.voice.x + instrument.voice.w - instrument.category.x + 10,
              instrument.category.h + 10};
    case area::footerinstrument:
      return {10, sh - ls, 280, ls};
    case area::transpose:
      return {sw - 470, sh - ls, 80, ls};
    case area::scaleandkey:
      return {sw - 380, sh - ls, 380, ls};
    case area::filterpad:
      return instrument.pad;
    case area::patternlist:
      return {pmx, arrangementlayout::paneltop, sw - pmx, arrangementlayout::panelheight};
  }
  return {};
}

std::string withctrl(std::string_view text) {
  static constexpr std::string_view mark = "{ctrl}";
  std::string out(text);
  for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at + control::ctrl.size()))
    out.replace(at, mark.size(), control::ctrl);
  return out;
}

bool buildpage(const std::string& name, bool initalise) {
  if (name == "firstrun") return buildwelcome(initalise);
  if (name == recoverydialog::page) return recoverydialog::build(initalise);
  const helppage* found = findpage(name);
  if (found == nullptr) return false;
  const helppage& p = *found;
  if (initalise) {
    setwindow(place(p.x), place(p.y), p.width, p.rows, p.title);
    if (p.pictureat == pictureplace::above) {
      // A picture taller than the page's rows allow would push the last text rows
      // onto the buttons: the window grows to keep them clear.
      const int text = 30 + gfx::tutorialimageheight(p.picture) + 15 + gfx::linesize * int(p.lines.size());
      guiclass::windowheight = std::max(guiclass::windowheight, text + gfx::linesize + 15);
    }
  }
  if (p.tab >= 0) {
    const int shown = control::currenttab;
    control::changetab_ifdifferent(p.tab);
    // The tab change rebuilt the screen with this page on it already.
    if (control::currenttab != shown) {
      if (p.view) control::arrange.viewstart = 0;
      return true;
    }
  }
  if (p.view) control::arrange.viewstart = 0;
  if (!p.condition.empty()) guiclass::helpcondition_check = std::string(p.condition);
  addhighlight(p);
  addframe();
  addpicture(p);
  addlines(p);
  addbuttons(p);
  return true;
}

void checkconditions() {
  // However the window was closed (its close box, "NO", "FINISH"), the tour is over
  // and must not come back when the user later does what the last page asked.
  if (guiclass::helpwindow == "nothing") guiclass::helpcondition_check = "nothing";
  const std::string& awaited = guiclass::helpcondition_check;
  if (awaited != "nothing" && guiclass::helpcondition_set == awaited) {
    const std::string_view page = pageafter(awaited);
    if (!page.empty()) {
      guiclass::changewindow(std::string(page));
      control::changetab(control::currenttab);
      control::clicklist = true;
    }
  }
  guiclass::helpcondition_set = "nothing";
}

void openfirstrun() {
  guiclass::firstrun = true;
  guiclass::changewindow("firstrun");
}

}  // namespace helptour
