// Tooltips: what each control says, and which control lies under a point of the screen.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "gui/arrangement/arrangementlayout.h"
#include "gui/instrumenteditor/instrumentlayout.h"
#include "gui/lists/exportrows.h"
#include "gui/lists/listclass.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/toolkit/guiclass.h"
#include "gui/tooltips/tooltip.h"
#include "gui/uistate.h"
#include "model/control.h"
#include "render/gfx.h"
#include "render/help.h"

namespace {

using entry = std::pair<std::string_view, std::string_view>;

// The toolkit's controls, by action; a key in brackets where one does the same.
constexpr std::array actions{
    // FILE tab
    entry{"newsong", "START A NEW, EMPTY SONG"},
    entry{"exportlist", "SAVE AS WAV, MIDI, XM, MML..."},
    entry{"loadvebo", "OPEN A .vebo SONG"},
    entry{"savevebo", "SAVE THE SONG (CTRL+S)"},
    entry{"recentlist", "SONGS OPENED OR SAVED LATELY"},
    entry{"creditstab", "WHO MADE ZAVO LIRRUM"},
    entry{"helptab", "THE GUIDE AND THE TIPS"},
    entry{"filetab", "BACK TO THE FILE TAB"},
    entry{"play", "PLAY THE SONG (SPACE)"},
    entry{"pause", "PAUSE, PLAY GOES ON FROM HERE"},
    entry{"stop", "STOP, BACK TO THE LOOP START (SPACE)"},
    entry{"barcountdown", "FEWER STEPS PER BEAT"},
    entry{"barcountup", "MORE STEPS PER BEAT"},
    entry{"barcount", "STEPS PER BEAT: A LINE AFTER EACH BEAT"},
    entry{"boxcountdown", "SHORTER PATTERNS"},
    entry{"boxcountup", "LONGER PATTERNS"},
    entry{"boxcount", "STEPS PER PATTERN, ONE BAR OF THE SONG"},
    entry{"bpmdown", "SLOWER: 5 BEATS A MINUTE LESS"},
    entry{"bpmup", "FASTER: 5 BEATS A MINUTE MORE"},
    entry{"bpm", "TEMPO IN BEATS A MINUTE"},
    // ARRANGEMENT tab
    entry{"addnewpattern", "MAKE A NEW PATTERN AND OPEN IT"},
    entry{"followplayback", "THE VIEW FOLLOWS THE PLAYING BAR"},
    // INSTRUMENT tab
    entry{"addnewinstrument", "ADD AN INSTRUMENT WITH A RANDOM VOICE"},
    entry{"previousinstrument", "THE PREVIOUS VOICE OF THE CATEGORY"},
    entry{"nextinstrument", "THE NEXT VOICE OF THE CATEGORY"},
    // ADVANCED tab
    entry{"bufferlist", "SOUND BUFFER: SMALLER ANSWERS FASTER"},
    entry{"mastervolumedown", "QUIETER: 1 DB LESS"},
    entry{"mastervolumeup", "LOUDER: 1 DB MORE"},
    entry{"mastervolume", "MASTER VOLUME IN DB"},
    entry{"swingdown", "LESS SWING"},
    entry{"swingup", "MORE SWING"},
    entry{"swing", "SWING: EVERY SECOND STEP LATER OR EARLIER"},
    entry{"effectslist", "CHOOSE THE SONG'S EFFECT"},
    entry{"currenteffect", "HOW MUCH OF THE EFFECT: DRAG"},
    entry{"changescale", "SIZE OF THE INTERFACE"},
    entry{"loadmidi", "IMPORT A MIDI FILE AS A NEW SONG"},
    // The footer, under every tab
    entry{"footer_instrumentlist", "THE INSTRUMENT THIS PATTERN PLAYS"},
    entry{"keyboardpiano", "PLAY NOTES ON THE COMPUTER KEYBOARD"},
    entry{"recordnotes", "RECORD WHAT YOU PLAY INTO THE PATTERN"},
    entry{"transposeup", "ALL NOTES OF THE PATTERN UP"},
    entry{"transposedown", "ALL NOTES OF THE PATTERN DOWN"},
    entry{"footer_scalelist", "THE PATTERN'S SCALE OR CHORD"},
    entry{"footer_keylist", "THE PATTERN'S KEY"},
    entry{"notescrollup", "SHOW HIGHER NOTES (UP)"},
    entry{"notescrolldown", "SHOW LOWER NOTES (DOWN)"},
};

// The menu bar, slot by slot, and its full-screen icon.
constexpr std::array<std::string_view, 4> tabs{
    "SONGS, EXPORT, TEMPO, PATTERN LENGTH", "BARS, CHANNELS AND THE PATTERN LIST",
    "THE INSTRUMENTS AND THEIR SOUND", "EFFECT, SWING, SOUND BUFFER"};

using arrangementlayout::paneltop, arrangementlayout::timeliney;
// With paneltop this bounds the tab's panel; editors() leaves out both edge rows themselves.
constexpr int panelfoot = arrangementlayout::panelbottom;

bool inside(const rectclass& r, int x, int y) { return help::inboxw(x, y, r.x, r.y, r.w, r.h); }

// The string_view is copied into a string, so the target does not depend on the table the text
// came from. Only listrow() passes beside as true.
tooltip::target make(std::string_view text, rectclass r, bool beside = false) {
  return {std::string(text), r, beside};
}

// A read-out keeps its colour in its width: its box is the text it shows, a little wider.
rectclass readoutbox(const guibutton& b) {
  // The box follows the text as it reads now, with 4 pixels to spare on each side. The
  // currenteffect read-out ends at its position instead of starting there: for a text 40 wide, w
  // is 48 and the box runs from position.x - 44 to position.x + 4, while any other runs from
  // position.x - 4 to position.x + 44.
  const int w = gfx::len(guiclass::readout(b.action)) + 8;
  const int x = b.action == "currenteffect" ? b.position.x - w + 4 : b.position.x - 4;
  return {x, b.position.y, w, gfx::linesize};
}

// Asked twice for one point: element() uses it to pass over buttons that are not on the window,
// and at() to keep the menu bar and the editors behind a window silent.
bool overwindow(int x, int y) {
  for (int i = 0; i < guiclass::numbuttons; i++) {
    const guibutton& b = guiclass::button[size_t(i)];
    if (b.active && b.visable && b.action == "window" && inside(b.position, x, y)) return true;
  }
  return false;
}

// The first element in index order that holds the point and has a text wins. The result is an
// empty target when there is none.
tooltip::target element(int x, int y) {
  const bool window = overwindow(x, y);
  for (int i = 0; i < guiclass::numbuttons; i++) {
    const guibutton& b = guiclass::button[size_t(i)];
    // The window's own panel is skipped, since its box would hold the point for everything drawn
    // on it.
    if (!b.active || !b.visable || b.action.empty() || b.action == "window") continue;
    if (window && !b.onwindow) continue;
    const rectclass r = b.style == "variable" ? readoutbox(b) : b.position;
    if (!inside(r, x, y)) continue;
    const std::string text = tooltip::foraction(b.action);
    // An element without a text does not end the search, so another one at the same point can
    // still answer.
    if (!text.empty()) return {text, r, false};
  }
  return {};
}

// The list's border pixels count as outside. That keeps y - l.y above 0, so the row below is never
// negative.
tooltip::target listrow(int x, int y) {
  const listclass& l = uistate::list;
  if (!l.active || x <= l.x || x >= l.x + l.w || y <= l.y || y >= l.y + l.h) return {};
  // Whole lines down from the list's top: with a line of 20 and l.y at 100, y = 145 gives row 2,
  // whose box starts at 140.
  const int row = (y - l.y) / gfx::linesize;
  const rectclass r{l.x, l.y + row * gfx::linesize, l.w, gfx::linesize};
  const std::span<const exportrow> rows = exportrows(l.type);  // the export lists' rows have tips
  // The list may be taller than the rows that have tips; a row past them gives an empty target.
  if (row >= int(rows.size())) return {};
  return make(rows[size_t(row)].tip, r, true);
}

// The last 40 pixels are the full-screen icon, and the four tabs share the rest equally.
tooltip::target menubar(int x) {
  const int sw = gfx::screenwidth, h = gfx::linesize;
  if (x >= sw - 40) return make("FULL SCREEN (CTRL+F)", {sw - 40, 0, 40, h});
  const int w = (sw - 40) / 4;
  // The division leaves up to 3 pixels over, which go to the last tab: at a width of 1003, w is
  // 240 and x = 961 would give slot 4 without the min. The max keeps a very narrow screen from
  // dividing by zero.
  const int slot = std::min(x / std::max(w, 1), 3);
  return make(tabs[size_t(slot)], {slot * w, 0, w, h});
}

// The editors' fixed parts that are not toolkit elements.
tooltip::target editors(int x, int y) {
  const int sw = gfx::screenwidth;
  // Tested before the panel's bounds, because the pattern editor has bounds of its own. It needs a
  // current pattern, and the box is centred on the pointer's y, so it moves along with the
  // pointer.
  if (y > patterneditor::top && y < gfx::screenheight - gfx::linesize && control::currentbox > -1 &&
      x <= patterneditor::keycolumn())
    return make("CLICK A ROW TO HEAR IT",
                {0, y - gfx::linesize / 2, patterneditor::keycolumn(), gfx::linesize});
  if (y <= paneltop || y >= panelfoot) return {};
  if (control::currenttab == control::MENUTAB_ARRANGEMENT) {
    const int px = gfx::patternmanagerx;
    // The column x == px belongs to neither side and gives no tip.
    if (x > px && y < gfx::linesize + gfx::pianorollposition - 30)
      return make("DRAG A PATTERN INTO A BAR, OR CLICK TO EDIT IT", {px, paneltop, sw - px, 170});
    if (x < px && y >= timeliney)
      return make("LOOP: CLICK A BAR, DRAG OVER BARS, DOUBLE CLICK",
                  {0, timeliney, px, panelfoot - timeliney});
  } else if (control::currenttab == control::MENUTAB_INSTRUMENT) {
    // Laid out afresh from the current width on each call. For all but the list, the point is
    // tested against a hit box while the target carries the control's own box.
    const instrumentlayout l = layoutinstrument(sw);
    if (inside(l.categoryhit, x, y)) return make("THE CATEGORY OF VOICES", l.category);
    if (inside(l.voicehit, x, y)) return make("CHOOSE THE VOICE: YOU HEAR IT", l.voice);
    if (inside(l.sliderhit, x, y)) return make("THE INSTRUMENT'S VOLUME", l.slider);
    if (inside(l.padhit, x, y)) return make("FILTER: CUTOFF LEFT TO RIGHT, RESONANCE UP", l.pad);
    if (inside(l.list, x, y)) return make("THE INSTRUMENT TO EDIT", l.list);
  }
  return {};
}

}  // namespace

namespace tooltip {

// A linear search by exact name. An unknown action gives an empty string, which element() takes as
// no tip.
std::string foraction(const std::string& action) {
  for (const auto& [name, text] : actions)
    if (name == action) return std::string(text);
  return {};
}

target at(int x, int y) {
  // An open list lies over everything, and while it is open nothing else takes the mouse.
  if (uistate::list.active || uistate::secondlist.active) return listrow(x, y);
  target t = element(x, y);
  // Over a window even an empty target is final, or the tip of something hidden behind it would
  // show.
  if (!t.text.empty() || overwindow(x, y)) return t;
  if (y >= 0 && y < gfx::linesize) return menubar(x);
  return editors(x, y);
}

}  // namespace tooltip
