// The help tour's pages and texts. Every line a page shows is here; helptour.cpp
// only lays them out.
#include "gui/helptour/helppages.h"

#include <array>

#include "model/control.h"

namespace helptour {

namespace {

// The tab value of a row in tour: this one, instruments, or -1 for a page that names no tab.
constexpr int arrangement = control::MENUTAB_ARRANGEMENT;
constexpr int instruments = control::MENUTAB_INSTRUMENT;

// A plain offset from zero, for boxes placed from the left or top edge.
constexpr coordinate at(int offset) { return {anchor::zero, offset}; }
// An offset from a named anchor, so the box moves with the screen size. At screenwidthmid the
// offset is minus half the box's width, which centres it: -215 for a width of 430.
constexpr coordinate from(anchor a, int offset) { return {a, offset}; }

// ---- The basic guide ----
constexpr helpline help1[] = {
    {"Let's start by placing some notes right away!"},
    {"Left click anywhere in the grid below.", "Left click"},
    {""},
    {"Each click places a note. Place a few and"},
    {"listen to them play as the song loops."},
};
// The strings after a line's text repeat a phrase from it letter for letter, {ctrl} included, so a
// reworded line needs its phrases changed as well.
constexpr helpline help2[] = {
    {"To delete a note, Right click on it, or hold", "Right click"},
    {"down {ctrl} and Left click on it.", "{ctrl}", "Left click"},
};
// The number after the width in a page's row is its count of lines, 3 here, empty ones included.
// It is written by hand and has to follow when a line is added or removed.
constexpr helpline help3[] = {
    {"To reach higher and lower notes, use the"},
    {"scroll bar on the right of the editor,", "scroll bar"},
    {"or press the Up and Down keys.", "Up", "Down"},
};
// This page has picture 0 at its left. A picture at the side adds nothing to the line count, which
// stays 5, but the box is the widest of the tour at 700.
constexpr helpline help4[] = {
    {"Turn the mouse wheel over the notes to change", "mouse wheel"},
    {"how long the next note you place plays."},
    {""},
    {"Or hold Shift and press the Left and Right arrow keys", "Shift", "Left and Right arrow keys"},
    {"to do the same."},
};
// The row carries the condition changetab_arrangement, which pageafter() turns into help6, the
// page its NEXT button names too.
constexpr helpline help5[] = {
    {"Click on the ARRANGEMENT tab above to go on.", "ARRANGEMENT"},
};
// Waits on addnew_pattern, which leads to help7. ADD NEW has to match the button's own label.
constexpr helpline help6[] = {
    {"This is the ARRANGEMENT tab, where a song", "ARRANGEMENT"},
    {"is built up one pattern at a time: each row"},
    {"is a channel and each column is a bar."},
    {""},
    {"Make a new pattern by clicking ADD NEW.", "ADD NEW"},
};
// Describes a fromlist drag: patternlistclick() starts it and droppattern() places the pattern in
// the cell under the pointer.
constexpr helpline help7[] = {
    {"Now drag the new pattern from the list on", "drag"},
    {"the right into the arrangement, just"},
    {"below the first pattern."},
    {""},
    {"Then you can edit it, and both patterns"},
    {"will play at the same time."},
};
// Two lines, but the row says 7: a picture above the text takes line space too, here 5 lines'
// worth.
constexpr helpline help8[] = {
    {"Copy a pattern by dragging it to another bar,", "dragging"},
    {"and remove it with a Right click.", "Right click"},
};
// The numbers quoted follow barnumberevery in drawarrangement.cpp; a different step there makes
// this line wrong.
constexpr helpline help9[] = {
    {"This thin line under the channel rows is the timeline.", "timeline"},
    {"Its numbers count the bars: 1, 5, 9 and so on."},
};
// A click is a loop drag that ends on the bar where it began: pressed and released on bar 6, it
// loops 6 to 7, the end exclusive.
constexpr helpline help10[] = {
    {"Click on a section of the timeline to loop", "Click"},
    {"the song over just that section."},
};
// One line of text and a row count of 9, the other 8 being room for the picture above it.
constexpr helpline help11[] = {
    {"Drag over several sections to play them all.", "Drag"},
};
// The double click in timelineclick(), which loops from the clicked bar to the song's last bar.
constexpr helpline help12[] = {
    {"Double click anywhere on the timeline to", "Double click"},
    {"play the whole song from there."},
};
// Waits on changetab_instrument, which leads to help14, as NEXT does.
constexpr helpline help13[] = {
    {"Next up, instruments: click INSTRUMENT.", "instruments"},
};
// Waits on addnew_instrument, which leads to help15, as NEXT does.
constexpr helpline help14[] = {
    {"This is the INSTRUMENT tab.", "INSTRUMENT"},
    {"Click ADD NEW INSTRUMENT to get a", "ADD NEW INSTRUMENT"},
    {"new instrument, picked at random."},
};
// The narrowest box of the tour, 240 wide, so its lines are broken shorter than elsewhere. Its
// back button reads << in place of PREVIOUS.
constexpr helpline help15[] = {
    {"Don't like how it"},
    {"sounds? Pick another"},
    {"one from these menus."},
};
// The box hangs from the bottom of the screen, 195 pixels up, so that it keeps its distance from
// the menu it describes at any screen height.
constexpr helpline help16[] = {
    {"To choose the instrument a pattern"},
    {"plays, use the menu at the bottom"},
    {"left of the screen."},
};
// The middle click is duplicate() in the arrangement's input: the copy follows the mouse at once
// and lands where the button is released.
constexpr helpline help17[] = {
    {"When arranging, you will often want slight"},
    {"variations of your patterns. For that, make"},
    {"duplicates of them.", "duplicates"},
    {"A Middle click on a pattern duplicates it.", "Middle click"},
    {""},
    {"You can also hold Shift and Left click it.", "Shift", "Left click"},
    {"Then change the copy as you like."},
};
// The last page of the basic guide: its forward button is finish, while PREVIOUS still leads back
// to help17.
constexpr helpline help18[] = {
    {"That's all you need to know to get started."}, {"Have fun making music!"},         {""},
    {"More tips are waiting under HELP in", "HELP"}, {"the FILE tab of the main menu."},
};

// ---- Tips and tricks ----
constexpr helpline advanced1[] = {
    {"Some useful keys:"},
    {""},
    {"Space", "", "", "pauses and resumes the song"},
    {"Up / Down", "", "", "scroll the pattern editor"},
    {"Left / Right", "", "", "scroll the arrangement editor"},
};
// Placed from the right and bottom edges, like the buttons it points at.
constexpr helpline advanced2[] = {
    {"The small plus and minus buttons at the", "plus", "minus"},
    {"bottom transpose all the notes of the", "transpose"},
    {"pattern up and down."},
};
// Eight lines make this box tall, so it starts 285 pixels above the bottom edge, where the
// three-line page before it needs only 185.
constexpr helpline advanced3[] = {
    {"Change a pattern's scale and key with", "scale", "key"},
    {"the menus at the bottom right."},
    {"With a scale chosen, the editor shows"},
    {"only the notes that belong to it."},
    {""},
    {"Keeping to a scale is a great help"},
    {"while you learn which notes sound"},
    {"good together."},
};
// Both clicks are handled in arrangementheld(), as deletebar() and insertbar() on the hovered
// timeline column.
constexpr helpline advanced4[] = {
    {"A Right click on a timeline section", "Right click"}, {"deletes that whole column."}, {""},
    {"A Middle click on it inserts an", "Middle click"},    {"empty section there."},
};
// The phrase strings hold the whole key combination, {ctrl} with its letter, spelled exactly as in
// the line.
constexpr helpline advanced5[] = {
    {"You can copy and paste timeline sections", "copy", "paste"},
    {"with {ctrl} + C and {ctrl} + V.", "{ctrl} + C", "{ctrl} + V"},
    {""},
    {"First select the sections you want, then"},
    {"press {ctrl} + C to copy them.", "{ctrl} + C", "copy"},
    {""},
    {"To paste, hold the pointer over the section", "paste"},
    {"they should go in at, and press"},
    {"{ctrl} + V.", "{ctrl} + V"},
};
// Names the instruments tab, the only page of the tips that does; the ones before and after it
// name the arrangement tab.
constexpr helpline advanced6[] = {
    {"The filter pad changes how an instrument"},
    {"sounds: move the dot to set the filter's"},
    {"cutoff and resonance."},
};
// The corner is the 120 by 40 pixel area that droppattern() tests. FOLLOW is the choice kept by
// followplay, which moves the view when the playing bar leaves it.
constexpr helpline advanced7[] = {
    {"To delete a pattern you no longer want", "delete"},
    {"for good, drag it from the list to the"},
    {"bottom right corner of the screen."},
    {""},
    {"FOLLOW, beside ADD NEW, keeps the playing", "FOLLOW"},
    {"bar in sight while the song plays."},
};
// Eight lines and a row count of 13, the other 5 being room for picture 4 above the text.
constexpr helpline advanced8[] = {
    {"There is a hidden button in every pattern."},
    {""},
    {"Scroll to the bottom of a pattern and hold"},
    {"Down to find it. It turns on filter recording", "Down", "filter recording"},
    {""},
    {"With filter recording on, the pattern's", "filter recording"},
    {"filter values can change over time, step"},
    {"by step: move the filter pad as it plays."},
};
// Ends the tips with finish and has an empty back button, unlike help18, which closes the guide
// but can still go back.
constexpr helpline advanced9[] = {
    {"That's everything! Thanks for using"},
    {"Zavo Lirrum."},
};

// The page is given by name and nothing checks it at compile time: a mistyped name still builds
// and only shows when findpage() returns nullptr.
constexpr helpbutton next(std::string_view page) { return {"NEXT", page}; }
constexpr helpbutton previous(std::string_view page) { return {"PREVIOUS", page}; }
// endhelp is a command and not a page: no row has that name, so findpage() would return nullptr
// for it.
constexpr helpbutton finish{"FINISH", "endhelp"};

using enum anchor;
using enum area;
using enum flash;
using enum pictureplace;

// One row per page.
// clang-format off
constexpr std::array tour{
    helppage{"help1", "HELP - Placing Notes", 400, 5, from(screenwidth, -425), at(47), -1, false, notes, blink,
             {}, -1, absent, help1, next("help2"), {}},
    helppage{"help2", "HELP - Placing Notes", 400, 2, from(screenwidth, -430), at(97), -1, false, notes, steady,
             {}, -1, absent, help2, next("help3"), previous("help1")},
    helppage{"help3", "HELP - Placing Notes", 360, 3, from(screenwidth, -412), at(72), -1, false, scrollbar,
             blink, {}, -1, absent, help3, next("help4"), previous("help2")},
    helppage{"help4", "HELP - Placing Notes", 700, 5, from(screenwidth, -737), at(11), -1, false, notes, steady,
             {}, 0, left, help4, next("help5"), previous("help3")},
    helppage{"help5", "HELP - Arrangements", 450, 1, from(menuslot, 0), at(30), -1, false, arrangementtab,
             blink, "changetab_arrangement", -1, absent, help5, next("help6"), previous("help4")},
    helppage{"help6", "HELP - Arrangements", 450, 5, from(screenwidth, -594), at(120), arrangement, true,
             addpattern, blink, "addnew_pattern", -1, absent, help6, next("help7"), previous("help5")},
    helppage{"help7", "HELP - Arrangements", 600, 6, at(23), at(235), arrangement, true, upperpanel, steady, {},
             1, left, help7, next("help8"), previous("help6")},
    helppage{"help8", "HELP - Arrangements", 450, 7, at(20), at(240), arrangement, true, upperpanel, steady, {},
             3, above, help8, next("help9"), previous("help7")},
    helppage{"help9", "HELP - Timeline", 500, 2, at(20), at(85), arrangement, true, timeline, blink, {}, -1,
             absent, help9, next("help10"), previous("help8")},
    helppage{"help10", "HELP - Timeline", 460, 2, at(20), at(240), arrangement, true, onebar, blink, {}, -1,
             absent, help10, next("help11"), previous("help9")},
    helppage{"help11", "HELP - Timeline", 550, 9, at(20), at(240), arrangement, true, threebars, blink, {}, 2,
             above, help11, next("help12"), previous("help10")},
    helppage{"help12", "HELP - Timeline", 520, 2, at(20), at(240), arrangement, true, timeline, steady, {}, -1,
             absent, help12, next("help13"), previous("help11")},
    helppage{"help13", "HELP - Instruments", 400, 1, from(menuhalf, 0), at(30), -1, false, instrumenttab, blink,
             "changetab_instrument", -1, absent, help13, next("help14"), previous("help12")},
    helppage{"help14", "HELP - Instruments", 450, 3, at(300), at(157), instruments, false, addinstrument, blink,
             "addnew_instrument", -1, absent, help14, next("help15"), previous("help13")},
    helppage{"help15", "HELP - Instruments", 240, 3, at(23), at(86), instruments, false, voiceboxes, blink, {},
             -1, absent, help15, next("help16"), {"<<", "help14"}},
    helppage{"help16", "HELP - Instruments", 400, 3, at(250), from(screenheight, -195), -1, false,
             footerinstrument, longer, {}, -1, absent, help16, next("help17"), previous("help15")},
    helppage{"help17", "HELP - Arrangements", 530, 7, at(10), at(235), arrangement, false, upperpanel, steady,
             {}, -1, absent, help17, next("help18"), previous("help16")},
    helppage{"help18", "HELP - Tutorial Complete", 430, 5, from(screenwidthmid, -215), at(235), -1, false,
             none, blink, {}, -1, absent, help18, finish, previous("help17")},
    helppage{"advancedhelp1", "HELP - Tips and Tricks", 530, 5, from(screenwidthmid, -265), at(235),
             arrangement, false, none, blink, {}, -1, absent, advanced1, next("advancedhelp2"), {}},
    helppage{"advancedhelp2", "HELP - Tips and Tricks", 385, 3, from(screenwidth, -470),
             from(screenheight, -185), -1, false, transpose, blink, {}, -1, absent, advanced2,
             next("advancedhelp3"), previous("advancedhelp1")},
    helppage{"advancedhelp3", "HELP - Tips and Tricks", 420, 8, from(screenwidth, -460),
             from(screenheight, -285), -1, false, scaleandkey, blink, {}, -1, absent, advanced3,
             next("advancedhelp4"), previous("advancedhelp2")},
    helppage{"advancedhelp4", "HELP - Tips and Tricks", 385, 5, at(20), at(235), arrangement, true, timeline,
             blink, {}, -1, absent, advanced4, next("advancedhelp5"), previous("advancedhelp3")},
    helppage{"advancedhelp5", "HELP - Tips and Tricks", 465, 9, at(20), at(235), arrangement, true, timeline,
             blink, {}, -1, absent, advanced5, next("advancedhelp6"), previous("advancedhelp4")},
    helppage{"advancedhelp6", "HELP - Tips and Tricks", 450, 3, at(286), at(235), instruments, false, filterpad,
             blink, {}, -1, absent, advanced6, next("advancedhelp7"), previous("advancedhelp5")},
    helppage{"advancedhelp7", "HELP - Tips and Tricks", 430, 6, from(screenwidth, -574), at(60), arrangement,
             false, patternlist, blink, {}, -1, absent, advanced7, next("advancedhelp8"), previous("advancedhelp6")},
    helppage{"advancedhelp8", "HELP - Tips and Tricks", 500, 13, from(screenwidthmid, -250), at(55), -1, false,
             none, blink, {}, 4, above, advanced8, next("advancedhelp9"), previous("advancedhelp7")},
    helppage{"advancedhelp9", "HELP - Tips and Tricks", 430, 2, from(screenwidthmid, -215), at(235), arrangement,
             false, none, blink, {}, -1, absent, advanced9, finish, {}},
};
// clang-format on

constexpr welcometext welcomelines{
    "Welcome to Zavo Lirrum! It looks like this is your first time here.",
    "Would you like a short introduction to how it all works?",
    "You can take the tour later at any time through HELP in the FILE tab.",
};

}  // namespace

// A view of the constant table, so it stays valid for the whole run, as do the pointers from
// findpage().
std::span<const helppage> pages() { return tour; }

// Compares the whole name, case included. An empty name matches no row, so an empty result of
// pageafter() passed on here gives nullptr.
const helppage* findpage(std::string_view name) {
  for (const helppage& p : tour)
    if (p.name == name) return &p;
  return nullptr;
}

const welcometext& welcome() { return welcomelines; }

// The page to show once the user has done what a page asked for: addnew_pattern gives help7. The
// strings have to equal the conditions in the rows of tour, so a new page that waits for something
// needs an entry here as well.
std::string_view pageafter(std::string_view condition) {
  static constexpr std::pair<std::string_view, std::string_view> next[] = {
      {"changetab_arrangement", "help6"},
      {"addnew_pattern", "help7"},
      {"changetab_instrument", "help14"},
      {"addnew_instrument", "help15"},
  };
  for (const auto& [met, page] : next)
    if (met == condition) return page;
  // An unknown or empty condition gives an empty name, which means no page follows.
  return {};
}

}  // namespace helptour
