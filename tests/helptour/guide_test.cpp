// The basic guide and the tips walked page by page as a user would: NEXT on the
// pages that explain, the asked-for click on the pages that wait. Every page is
// checked for its place, title, tab, highlight, text rows and buttons on the
// 768 x 560 screen.
#include "gui/helptour/helppages.h"
#include "tests/helptour/tourfixture.h"

namespace {

// Checks the help tour against two tables, one row per page, in the order a user meets the pages.
// walk() takes each row in turn: checkpage compares the open window with it, leavepage does what
// the page asks for, and the next row then has to match what opened. The expected positions are
// worked out from the live window geometry in guiclass, so they hold only while that page is open.
// The later tests skip the walk and open pages directly, with changewindow to choose the page and
// changetab to rebuild the screen with it.
constexpr int file = control::MENUTAB_FILE, arr = control::MENUTAB_ARRANGEMENT,
              ins = control::MENUTAB_INSTRUMENT;

// How the walk leaves a page.
enum class leave { next, arrangementname, addpattern, instrumentname, addinstrument, finish };

// noflash is used just in rows without a highlight, where checkpage does not compare the flash at
// all.
constexpr int blink = 29, steady = 0, longer = 89, noflash = -1;  // highlightflash after the click

// The height in frame is a minimum, which checkpage raises when the content needs more. lines
// counts the blank rows too.
struct pagecase {
  const char* page;
  const char* title;
  box frame;  // default place and size
  int tab;
  box highlight;  // {0, 0, 0, 0}: none
  int flash;
  int lines;
  std::vector<int> blanks;  // rows counted from 1
  bool yellow;              // some words are drawn in yellow
  const char* forward;      // caption: target
  const char* forwardto;
  // An empty string means the page has no backward button. It must not be null, since the checks
  // read its first character.
  const char* backward;
  const char* backwardto;
  bool view;  // the arrangement is scrolled back to its first bar
  leave how;
};

// Screen areas at 768 x 560: pattern editor from y 220, 320 high; step columns 44 wide.
constexpr box notes{40, 220, 728, 320}, scrollbar{746, 220, 22, 320}, arrtab{182, 0, 182, 20},
    instab{364, 0, 182, 20}, addpattern{657, 187, 110, 30}, upper{0, 20, 768, 200}, timeline{0, 208, 652, 12},
    onebar{216, 208, 108, 12}, threebars{216, 208, 324, 12}, addinstrument{5, 187, 274, 30},
    voiceboxes{281, 41, 470, 30}, footerinstrument{10, 540, 280, 20}, transpose{298, 540, 80, 20},
    scaleandkey{388, 540, 380, 20}, filterpad{286, 80, 420, 110}, patternlist{652, 20, 116, 200}, none{};

// One row per page.
// clang-format off
const std::vector<pagecase> guide = {
    {"help1", "HELP - Placing Notes", {343, 47, 400, 175}, file, notes, blink, 5, {3}, true, "NEXT", "help2", "", "", false, leave::next},
    {"help2", "HELP - Placing Notes", {338, 97, 400, 115}, file, notes, steady, 2, {}, true, "NEXT", "help3", "PREVIOUS", "help1", false, leave::next},
    {"help3", "HELP - Placing Notes", {356, 72, 360, 135}, file, scrollbar, blink, 3, {}, true, "NEXT", "help4", "PREVIOUS", "help2", false, leave::next},
    {"help4", "HELP - Placing Notes", {31, 11, 700, 175}, file, notes, steady, 5, {3}, true, "NEXT", "help5", "PREVIOUS", "help3", false, leave::next},
    {"help5", "HELP - Arrangements", {182, 30, 450, 95}, file, arrtab, blink, 1, {}, true, "NEXT", "help6", "PREVIOUS", "help4", false, leave::arrangementname},
    {"help6", "HELP - Arrangements", {174, 120, 450, 175}, arr, addpattern, blink, 5, {4}, true, "NEXT", "help7", "PREVIOUS", "help5", true, leave::addpattern},
    {"help7", "HELP - Arrangements", {23, 235, 600, 195}, arr, upper, steady, 6, {4}, true, "NEXT", "help8", "PREVIOUS", "help6", true, leave::next},
    {"help8", "HELP - Arrangements", {20, 240, 450, 215}, arr, upper, steady, 2, {}, true, "NEXT", "help9", "PREVIOUS", "help7", true, leave::next},
    {"help9", "HELP - Timeline", {20, 85, 500, 115}, arr, timeline, blink, 2, {}, true, "NEXT", "help10", "PREVIOUS", "help8", true, leave::next},
    {"help10", "HELP - Timeline", {20, 240, 460, 115}, arr, onebar, blink, 2, {}, true, "NEXT", "help11", "PREVIOUS", "help9", true, leave::next},
    {"help11", "HELP - Timeline", {20, 240, 550, 255}, arr, threebars, blink, 1, {}, true, "NEXT", "help12", "PREVIOUS", "help10", true, leave::next},
    {"help12", "HELP - Timeline", {20, 240, 520, 115}, arr, timeline, steady, 2, {}, true, "NEXT", "help13", "PREVIOUS", "help11", true, leave::next},
    {"help13", "HELP - Instruments", {364, 30, 400, 95}, arr, instab, blink, 1, {}, true, "NEXT", "help14", "PREVIOUS", "help12", false, leave::instrumentname},
    {"help14", "HELP - Instruments", {300, 157, 450, 135}, ins, addinstrument, blink, 3, {}, true, "NEXT", "help15", "PREVIOUS", "help13", false, leave::addinstrument},
    {"help15", "HELP - Instruments", {23, 86, 240, 135}, ins, voiceboxes, blink, 3, {}, false, "NEXT", "help16", "<<", "help14", false, leave::next},
    {"help16", "HELP - Instruments", {250, 365, 400, 135}, ins, footerinstrument, longer, 3, {}, false, "NEXT", "help17", "PREVIOUS", "help15", false, leave::next},
    {"help17", "HELP - Arrangements", {10, 235, 530, 215}, arr, upper, steady, 7, {5}, true, "NEXT", "help18", "PREVIOUS", "help16", false, leave::next},
    {"help18", "HELP - Tutorial Complete", {169, 235, 430, 175}, arr, none, noflash, 5, {3}, true, "FINISH", "endhelp", "PREVIOUS", "help17", false, leave::finish},
};

// All rows but the last leave by NEXT, so the change to the INSTRUMENT tab for advancedhelp6 and
// back for advancedhelp7 has to come from the pages themselves, not from a click in the menu bar.
const std::vector<pagecase> tips = {
    {"advancedhelp1", "HELP - Tips and Tricks", {119, 235, 530, 175}, arr, none, noflash, 5, {2}, true, "NEXT", "advancedhelp2", "", "", false, leave::next},
    {"advancedhelp2", "HELP - Tips and Tricks", {298, 375, 385, 135}, arr, transpose, blink, 3, {}, true, "NEXT", "advancedhelp3", "PREVIOUS", "advancedhelp1", false, leave::next},
    {"advancedhelp3", "HELP - Tips and Tricks", {308, 275, 420, 235}, arr, scaleandkey, blink, 8, {5}, true, "NEXT", "advancedhelp4", "PREVIOUS", "advancedhelp2", false, leave::next},
    {"advancedhelp4", "HELP - Tips and Tricks", {20, 235, 385, 175}, arr, timeline, blink, 5, {3}, true, "NEXT", "advancedhelp5", "PREVIOUS", "advancedhelp3", true, leave::next},
    {"advancedhelp5", "HELP - Tips and Tricks", {20, 235, 465, 255}, arr, timeline, blink, 9, {3, 6}, true, "NEXT", "advancedhelp6", "PREVIOUS", "advancedhelp4", true, leave::next},
    {"advancedhelp6", "HELP - Tips and Tricks", {286, 235, 450, 135}, ins, filterpad, blink, 3, {}, false, "NEXT", "advancedhelp7", "PREVIOUS", "advancedhelp5", false, leave::next},
    {"advancedhelp7", "HELP - Tips and Tricks", {194, 60, 430, 195}, arr, patternlist, blink, 6, {4}, true, "NEXT", "advancedhelp8", "PREVIOUS", "advancedhelp6", false, leave::next},
    {"advancedhelp8", "HELP - Tips and Tricks", {134, 55, 500, 335}, arr, none, noflash, 8, {2, 5}, true, "NEXT", "advancedhelp9", "PREVIOUS", "advancedhelp7", false, leave::next},
    {"advancedhelp9", "HELP - Tips and Tricks", {169, 235, 430, 115}, arr, none, noflash, 2, {}, false, "FINISH", "endhelp", "", "", false, leave::finish},
};
// clang-format on

class guidewalk : public tourfixture {
 protected:
  // Everything the open page must show, as the case says.
  void checkpage(const pagecase& c) {
    SCOPED_TRACE(c.page);
    // Fatal, because every later check would otherwise compare this row with some other page.
    ASSERT_EQ(guiclass::helpwindow, c.page);
    const auto frames = elements("window");
    ASSERT_EQ(frames.size(), 1u);  // built once, whatever rebuilt it
    EXPECT_EQ(frames[0]->text, c.title);
    // A picture above the text taller than the rows allow makes the window taller.
    const int needed = 30 + guiclass::windowyoffset + 20 * c.lines + 35;
    // Title strip 30, picture offset, 20 per row and 35 for the buttons. For help1 without an
    // offset that is 30 + 5 * 20 + 35 = 165, so its 175 from the table stands.
    EXPECT_EQ(boxof(*frames[0]), (box{c.frame.x, c.frame.y, c.frame.w, std::max(c.frame.h, needed)}));
    EXPECT_EQ(control::currenttab, c.tab);

    const auto marks = elements("highlight");
    if (c.highlight == none) {
      EXPECT_TRUE(marks.empty());
    } else {
      // Fatal, as marks[0] is read below.
      ASSERT_EQ(marks.size(), 1u);
      EXPECT_EQ(boxof(*marks[0]), c.highlight);
      EXPECT_EQ(marks[0]->textoffset, 18);
      EXPECT_FALSE(marks[0]->onwindow);  // stays on the area it marks while the window moves
      EXPECT_EQ(guiclass::highlightflash, c.flash);
    }
    EXPECT_TRUE(elements("blackout").empty());  // only the welcome dialog darkens the screen

    checkrows(c);
    checkbuttons(c);
  }

  // A row is one of three kinds: blank, a key row with yellow key names and a white description,
  // or a sentence in white with some words repeated in yellow on top. The horizontal start of the
  // white text tells the last two apart.
  void checkrows(const pagecase& c) {
    const int wx = guiclass::windowx, ww = guiclass::windowwidth;
    const auto got = rows(c.lines);
    bool anyyellow = false;
    for (int r = 0; r < c.lines; r++) {
      SCOPED_TRACE(r + 1);
      const textrow& row = got[size_t(r)];
      // The table counts rows from 1 and the loop from 0, hence r + 1: {3} in help1 is the row
      // with r == 2.
      const bool blank = std::find(c.blanks.begin(), c.blanks.end(), r + 1) != c.blanks.end();
      if (blank) {
        EXPECT_TRUE(row.white.empty() && row.yellow.empty());
        continue;
      }
      EXPECT_FALSE(row.white.empty() && row.yellow.empty());
      // The placeholder must have been replaced by the modifier's name before the text reached the
      // table.
      EXPECT_EQ(row.white.find("{ctrl}"), std::string::npos);
      // Collected before the key-row branch leaves the loop body, so yellow key names count
      // towards the page's flag as well.
      anyyellow = anyyellow || !row.yellow.empty();
      const int textx = wx + 10 + guiclass::windowxoffset;
      if (row.whitex > textx) {
        // A key row: key names at the text column, the description 140 further right.
        EXPECT_EQ(row.yellowx, textx);
        EXPECT_EQ(row.whitex, textx + 140);
        EXPECT_LE(row.whitex + gfx::len(row.white), wx + ww - 10);
        // Key names are not part of the description, so the search for yellow words in the white
        // text does not apply here.
        continue;
      }
      EXPECT_LE(textx + gfx::len(row.white), wx + ww - 10) << row.white;  // inside the window
      // The white text holds the whole sentence, including the words drawn again in yellow, so
      // each yellow word must occur in it.
      for (const std::string& word : row.yellow) {
        const auto at = row.white.find(word);
        EXPECT_NE(at, std::string::npos) << word << " is not in " << row.white;
      }
    }
    EXPECT_EQ(anyyellow, c.yellow);
  }

  // Both buttons stand 35 above the window's bottom edge. The forward one begins 165 from the
  // right edge and is 150 wide, which leaves a margin of 15.
  void checkbuttons(const pagecase& c) {
    const int wx = guiclass::windowx, wy = guiclass::windowy, ww = guiclass::windowwidth;
    const int y = wy + guiclass::windowheight - 35;
    const guibutton* f = pagebutton(c.forward);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->action, c.forwardto);
    EXPECT_EQ(boxof(*f), (box{wx + ww - 165, y, 150, gfx::buttonheight}));
    if (*c.backward == 0) {
      EXPECT_EQ(pagebutton("PREVIOUS"), nullptr);
      return;
    }
    const guibutton* b = pagebutton(c.backward);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->action, c.backwardto);
    // The short caption is for narrow windows: help15 is 240 wide, too little for two buttons of
    // 150.
    const int w = std::string(c.backward) == "<<" ? 30 : 150;
    // Beside a picture on the left it moves right, but stops short of the forward button.
    const int x = std::min(wx + 15 + guiclass::windowxoffset, wx + ww - 165 - w - 10);
    // Example for help7, at x 23 and 600 wide: the limit is 23 + 600 - 165 - 150 - 10 = 298, so
    // the button ends at 448 at most, 10 before the forward button at 458.
    EXPECT_EQ(boxof(*b), (box{x, y, w, gfx::buttonheight}));
  }

  void leavepage(const pagecase& c) {
    SCOPED_TRACE(c.page);
    switch (c.how) {
      case leave::next:
        clickcaption(c.forward);
        break;
      case leave::arrangementname:
        click(270, 10);
        break;
      case leave::addpattern: {
        // The click has to do its normal work as well as turn the page; that the page turned is
        // checked by the next row.
        const int before = control::numboxes;
        clickaction("addnewpattern");
        EXPECT_EQ(control::numboxes, before + 1);
        break;
      }
      case leave::instrumentname:
        click(450, 10);
        break;
      case leave::addinstrument: {
        const int before = control::numinstrument;
        clickaction("addnewinstrument");
        EXPECT_EQ(control::numinstrument, before + 1);
        break;
      }
      case leave::finish:
        clickcaption(c.forward);
        // FINISH must both reset the page name and take the frame out of the element table.
        EXPECT_EQ(guiclass::helpwindow, "nothing");
        EXPECT_TRUE(elements("window").empty());
        break;
    }
  }

  void walk(const std::vector<pagecase>& pages) {
    for (const pagecase& c : pages) {
      checkpage(c);
      // A fatal assertion leaves just the function it stands in, so the walk has to ask for it
      // here; going on from a wrong page would fail every row after it.
      if (HasFatalFailure()) return;
      // Any value but 0 would do: it shows whether opening the next page scrolls the arrangement
      // back. help6 has view set and must bring 0, while help13 must leave the 7.
      control::arrange.viewstart = 7;
      leavepage(c);
      // The rows lie next to each other in the vector, so the address after c is the next row.
      // After the last row it equals the end and is not dereferenced.
      const pagecase* nextcase = &c + 1;
      if (nextcase != pages.data() + pages.size()) {
        EXPECT_EQ(control::arrange.viewstart, nextcase->view ? 0 : 7) << nextcase->page;
      }
    }
  }
};

TEST_F(guidewalk, basicguidefromthehelptab) {
  go();
  control::changetab(control::MENUTAB_HELP);
  // help1 is opened from the HELP tab but its row expects FILE, so the first check also covers the
  // page's own change of tab.
  clickaction("help1");
  walk(guide);
}

TEST_F(guidewalk, tipsfromthehelptab) {
  go();
  control::changetab(control::MENUTAB_HELP);
  clickaction("advancedhelp1");
  walk(tips);
}

// Every backward button goes to the page before, at its default place.
TEST_F(guidewalk, backwardbuttonsopenthepagebefore) {
  go();
  for (const auto* pages : {&guide, &tips}) {
    for (const pagecase& c : *pages) {
      if (*c.backward == 0) continue;
      SCOPED_TRACE(c.page);
      guiclass::changewindow(c.page);
      control::changetab(control::currenttab);
      clickcaption(c.backward);
      EXPECT_EQ(guiclass::helpwindow, c.backwardto);
      // The result is dereferenced without a test for the end, so each backwardto must name a page
      // of the same table.
      EXPECT_EQ(guiclass::windowtext, (std::find_if(pages->begin(), pages->end(), [&](const pagecase& p) {
                                        return std::string(p.page) == c.backwardto;
                                      }))->title);
    }
  }
}

// A page's two buttons stand apart, whatever its picture pushes aside (help7's
// PREVIOUS used to cover the left of NEXT).
TEST_F(guidewalk, thebuttonsofapagedonotoverlap) {
  go();
  // Runs over the tour's own page list rather than the two tables, so a page without a row here is
  // covered too.
  for (const helptour::helppage& p : helptour::pages()) {
    SCOPED_TRACE(std::string(p.name));
    guiclass::changewindow(std::string(p.name));
    control::changetab(control::currenttab);
    std::vector<const guibutton*> buttons;
    for (int i = 0; i < guiclass::numbuttons; i++) {
      const guibutton& b = guiclass::button[i];
      // Text rows are left out because a sentence may consist of the same word as a caption.
      if (b.active && b.onwindow && (b.text == p.forward.caption || b.text == p.backward.caption) &&
          b.style != "textlabel")
        buttons.push_back(&b);
    }
    for (std::size_t a = 0; a < buttons.size(); a++)
      for (std::size_t b = a + 1; b < buttons.size(); b++) {
        const rectclass& x = buttons[a]->position;
        const rectclass& y = buttons[b]->position;
        // Either button may come first in the table, so both orders are accepted; edges that just
        // touch count as apart. A page with a single button has no pair to compare.
        EXPECT_TRUE(x.x + x.w <= y.x || y.x + y.w <= x.x) << buttons[a]->text << " and " << buttons[b]->text;
      }
  }
}

TEST_F(guidewalk, modifiernameisshownontwopages) {
  go();
  // Set before the pages are opened, since the name goes into the text when the page is built.
  control::ctrl = "Cmd";
  for (const char* page : {"help2", "advancedhelp5"}) {
    SCOPED_TRACE(page);
    guiclass::changewindow(page);
    control::changetab(control::currenttab);
    bool named = false;
    for (const guibutton* b : elements("textlabel"))
      named = named || (b->onwindow && b->text.find("Cmd") != std::string::npos);
    EXPECT_TRUE(named);
  }
  // The static outlives the test, so it is put back by hand. The checks above are all non-fatal,
  // so a failure among them does not skip this line.
  control::ctrl = "Ctrl";
}

// The picture beside the text pushes the text and the backward button right; the
// one above pushes the text down.
TEST_F(guidewalk, picturesmovethetext) {
  go();
  // x and y are written as the window's corner plus the picture's offset in it: help4 has its
  // window at (31, 11) and the picture 5 right and 30 down. left tells a picture beside the text
  // from one above it.
  const struct {
    const char* page;
    int picture, x, y;
    bool left;
  } cases[] = {{"help4", 0, 31 + 5, 11 + 30, true},
               {"help7", 1, 23 + 5, 235 + 30 + 10, true},
               {"help8", 3, 20 + 25, 240 + 40, false},
               {"help11", 2, 20 + 25, 240 + 40, false},
               {"advancedhelp8", 4, 134 + 35, 55 + 40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    guiclass::changewindow(c.page);
    control::changetab(control::currenttab);
    const auto pictures = elements("tutorialimage");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->textoffset, c.picture);
    EXPECT_EQ(pictures[0]->position.x, c.x);
    EXPECT_EQ(pictures[0]->position.y, c.y);
    EXPECT_TRUE(pictures[0]->onwindow);
    // With a width of 0 the comparisons below could pass without any picture to make room for.
    ASSERT_GT(gfx::tutorialimagewidth(c.picture), 0);
    // Only one of the two offsets is non-zero: the width plus 5 for a picture on the left, the
    // height plus 15 for one above.
    EXPECT_EQ(guiclass::windowxoffset, c.left ? gfx::tutorialimagewidth(c.picture) + 5 : 0);
    EXPECT_EQ(guiclass::windowyoffset, c.left ? 0 : gfx::tutorialimageheight(c.picture) + 15);
    // The picture and the text below it stay clear of the buttons and inside the window.
    const int buttons = guiclass::windowy + guiclass::windowheight - 35;
    EXPECT_LE(c.x + gfx::tutorialimagewidth(c.picture), guiclass::windowx + guiclass::windowwidth);
    // A picture on the left may reach down to the window's edge, whereas one above the text has to
    // end before the button row.
    EXPECT_LE(c.y + gfx::tutorialimageheight(c.picture),
              c.left ? guiclass::windowy + guiclass::windowheight : buttons);
    // windowline holds the number of rows added, so this is where the last row ends: title strip,
    // picture offset and 20 per row.
    EXPECT_LE(guiclass::windowy + 30 + guiclass::windowyoffset + 20 * guiclass::windowline, buttons);
  }
}

}  // namespace
