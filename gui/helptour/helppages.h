#pragma once
// The help tour as data: the welcome dialog, the 18 pages of the basic guide and the
// 9 tips, each with its place, size, title, tab, highlight, awaited condition,
// picture, lines and buttons. The texts live in helppages.cpp, one table.
// Read-only after start-up.
#include <span>
#include <string_view>

namespace helptour {

// What a page's default place is measured from; the place is base + offset.
enum class anchor {
  zero,
  screenwidth,
  screenheight,
  screenwidthmid,
  menuslot,  // one menu-bar tab wide: (screenwidth - 40) / 4
  menuhalf,  // (screenwidth - 40) / 2, where the INSTRUMENT name starts
};

struct coordinate {
  anchor from = anchor::zero;
  int offset = 0;
};

// The screen areas a page can mark with its yellow box.
enum class area {
  none,
  notes,             // the pattern editor's grid
  scrollbar,         // the pattern editor's scroll bar
  arrangementtab,    // the ARRANGEMENT name in the menu bar
  instrumenttab,     // the INSTRUMENT name in the menu bar
  addpattern,        // the "ADD NEW" button with a margin
  upperpanel,        // the whole upper panel
  timeline,          // the timeline strip
  onebar,            // the third bar of the timeline
  threebars,         // the third to fifth bars of the timeline
  addinstrument,     // the "ADD NEW INSTRUMENT" button with a margin
  voiceboxes,        // the instrument editor's category and voice boxes
  footerinstrument,  // the footer's instrument selector
  transpose,         // the footer's plus and minus icons
  scaleandkey,       // the footer's scale and key selectors
  filterpad,         // the instrument editor's filter pad
  patternlist,       // the pattern manager column
};

// How the box blinks: for 30 steps after each build, never, or for 90 steps.
enum class flash { blink, steady, longer };

enum class pictureplace { absent, left, above };

// One text row. {ctrl} in the text or a highlighted word stands for the modifier
// key's name. A row with a description has its text (the key names) in yellow at
// the text column and the description in white 140 pixels further right.
struct helpline {
  std::string_view text;
  std::string_view high = {};   // drawn over in yellow where it first occurs
  std::string_view high2 = {};  // a second word, the same way
  std::string_view description = {};
};

struct helpbutton {
  std::string_view caption;  // empty: no button
  std::string_view target;   // the action, a page name or "endhelp"
};

struct helppage {
  std::string_view name;
  std::string_view title;
  int width = 0;
  int rows = 0;  // the window is 20 rows + 75 high
  coordinate x, y;
  int tab = -1;       // the tab the page makes current, -1 none
  bool view = false;  // the arrangement also scrolls back to its first bar
  area highlight = area::none;
  flash blinking = flash::blink;
  std::string_view condition = {};  // what the page waits for; empty: nothing
  int picture = -1;
  pictureplace pictureat = pictureplace::absent;
  std::span<const helpline> lines;
  helpbutton forward, backward;
};

// Every tour page, "help1" ... "help18" and "advancedhelp1" ... "advancedhelp9".
std::span<const helppage> pages();
const helppage* findpage(std::string_view name);  // nullptr for a name that is not a page

// The welcome dialog's three lines: two white ones, then the grey one under the buttons.
struct welcometext {
  std::string_view first, second, later;
};
const welcometext& welcome();

// The page a met condition opens ("help6" for "changetab_arrangement" ...); empty for
// anything else.
std::string_view pageafter(std::string_view condition);

}  // namespace helptour
