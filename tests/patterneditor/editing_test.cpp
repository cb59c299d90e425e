// Painting, erasing and dragging notes with the mouse, and the filter row.
#include <gtest/gtest.h>

#include "gui/patterneditor/patterneditor.h"
#include "tests/patterneditor/editorfixture.h"

namespace {

class editing : public editorfixture {};

TEST_F(editing, aclickpaintsthepitchofitsrowineachscale) {
  struct kase {
    const char* name;
    int key, scale;
    int row;    // visible row clicked (0 under the footer)
    int pitch;  // what that row holds, worked out by hand from the intervals
  } cases[] = {
      {"C chromatic, view 46", 0, control::SCALE_NORMAL, 3, 48},                   // index 48
      {"C major, view 26", 0, control::SCALE_MAJOR, 4, 50},                        // index 29: D4
      {"D pentatonic major, view 18", 2, control::SCALE_PENTATONIC_MAJOR, 4, 52},  // index 21: E4
      {"B 5th chord, view 6", 11, control::CHORD_5TH, 4, 66},                      // index 9: F#5
      {"A minor, view 26", 9, control::SCALE_MINOR, 3, 57},                        // index 28: A4
  };
  for (const kase& c : cases) {
    SCOPED_TRACE(c.name);
    control::musicbox[0].clear();
    usepattern("Grand Piano", c.key, c.scale);
    control::notelength = 3;
    const int index = pattern().start + c.row - 1;
    paint(5, index);
    EXPECT_EQ(notes(), (std::vector<placed>{{c.pitch, 3, 5}}));
    EXPECT_EQ(control::currentnote, c.pitch);
  }
}

TEST_F(editing, dragpaintseverycellandanotefollowsthemouse) {
  const int index = 50;
  moveto(cellx(2), celly(index));
  press(cellx(2), celly(index));
  steps(1);
  for (int s = 3; s <= 5; s++) {
    moveto(cellx(s), celly(index));
    steps(1);
  }
  release(cellx(5), celly(index));
  steps(1);
  EXPECT_EQ(notes(), (std::vector<placed>{{50, 1, 2}, {50, 1, 3}, {50, 1, 4}, {50, 1, 5}}));

  // A long note just placed is taken along: each step inside it starts it again there.
  pattern().clear();
  pattern().start = 46;
  control::notelength = 4;
  moveto(cellx(8), celly(index));
  press(cellx(8), celly(index));
  steps(1);
  moveto(cellx(9), celly(index));
  steps(1);
  moveto(cellx(11), celly(index));
  steps(1);
  release(cellx(11), celly(index));
  steps(1);
  EXPECT_EQ(notes(), (std::vector<placed>{{50, 4, 11}}));
}

TEST_F(editing, rightbuttonandctrlclickerase) {
  control::notelength = 4;
  paint(0, 48);
  paint(8, 48);
  paint(8, 49);
  erase(10, 48);  // inside the second note: it goes, the others stay
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 4, 0}, {49, 4, 8}}));
  erase(5, 48);  // an empty cell: nothing
  EXPECT_EQ(notes().size(), 2u);

  keydown(KeyPoll::controlkey);  // Ctrl with the left button erases as well
  paint(3, 48);
  keyup(KeyPoll::controlkey);
  steps(1);
  EXPECT_EQ(notes(), (std::vector<placed>{{49, 4, 8}}));

  // Dragging the right button erases along the way.
  pattern().clear();
  control::notelength = 1;
  for (int s = 0; s < 6; s++) paint(s, 48);
  moveto(cellx(1), celly(48));
  window.push(platform::windowevent::buttondown(platform::mousebutton::right, cellx(1), celly(48)));
  steps(1);
  for (int s = 2; s <= 4; s++) {
    moveto(cellx(s), celly(48));
    steps(1);
  }
  window.push(platform::windowevent::buttonup(platform::mousebutton::right, cellx(4), celly(48)));
  steps(1);
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 1, 0}, {48, 1, 5}}));
}

// A press and release between two steps (a quick click, a touchpad tap) act once.
TEST_F(editing, tapspainteraseandflipthefilterrow) {
  const auto tap = [this](platform::mousebutton b, int x, int y) {
    moveto(x, y);
    window.push(platform::windowevent::buttondown(b, x, y));
    window.push(platform::windowevent::buttonup(b, x, y));
    steps(2);
  };
  using platform::mousebutton;
  control::notelength = 2;
  tap(mousebutton::left, cellx(1), celly(48));
  tap(mousebutton::left, cellx(5), celly(50));
  tap(mousebutton::left, cellx(9), celly(48));
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 2, 1}, {50, 2, 5}, {48, 2, 9}}));
  tap(mousebutton::right, cellx(6), celly(50));
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 2, 1}, {48, 2, 9}}));
  keydown(KeyPoll::controlkey);
  steps(1);
  tap(mousebutton::left, cellx(2), celly(48));  // Ctrl with a left tap erases
  keyup(KeyPoll::controlkey);
  steps(1);
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 2, 9}}));

  // A tap whose pointer moved on before the step ran paints where it went down.
  pattern().clear();
  moveto(cellx(3), celly(48));
  window.push(platform::windowevent::buttondown(mousebutton::left, cellx(3), celly(48)));
  moveto(cellx(7), celly(50));
  window.push(platform::windowevent::buttonup(mousebutton::left, cellx(7), celly(50)));
  steps(2);
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 2, 3}}));

  pattern().start = 0;
  keydown(40);
  steps(1);
  tap(mousebutton::left, 300, gfx::screenheight - 30);
  EXPECT_EQ(pattern().recordfilter, 1);
  keyup(40);
  steps(1);
}

TEST_F(editing, afullpatterntakesnomorenotes) {
  for (int i = 0; i < musicphraseclass::maxnotes; i++) pattern().addnote(i % 16, 60 + i / 16, 1);
  const int hash = pattern().hash;
  paint(3, 48);
  EXPECT_EQ(pattern().numnotes, 128);
  EXPECT_EQ(pattern().hash, hash);
  EXPECT_EQ(pattern().bottomnote, 60);
  EXPECT_FALSE(pattern().noteat(3, 48));
}

TEST_F(editing, patternlengthedgeandthehitarea) {
  control::setboxcount(12);
  control::notelength = 2;
  // Right of step 11 but left of screenwidth - 24: step 11.
  click(40 + 14 * 44 + 10, celly(48));
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 2, 11}}));
  click(gfx::screenwidth - 24, celly(48));  // the scroll bar's strip
  click(300, gfx::screenheight - 20);       // the footer
  click(300, 219);                          // the upper panel
  EXPECT_EQ(notes().size(), 1u);
}

TEST_F(editing, thefilterrowshowswhiledownisheldandaclickflipsrecording) {
  pattern().start = 0;
  keydown(40);
  steps(1);
  EXPECT_EQ(pattern().start, -1);
  // Row 1 now holds the filter banner; a held press flips it once.
  const int y = gfx::screenheight - 20 - 20 + 10;
  moveto(300, y);
  press(300, y);
  steps(3);
  release(300, y);
  steps(1);
  EXPECT_EQ(pattern().recordfilter, 1);
  EXPECT_EQ(pattern().numnotes, 0);
  erase(6, -1);  // the right button does nothing there
  EXPECT_EQ(pattern().recordfilter, 1);
  keyup(40);
  steps(1);
  EXPECT_EQ(pattern().start, 0);
}

// Rows past the end of a short roll hold no pitch: no label, no note.
TEST_F(editing, rowsbeyondtherollignoreclicks) {
  usepattern("Grand Piano", 11, control::CHORD_5TH);  // B 5th chord: 16 rows
  ASSERT_EQ(control::pianorollsize, 16);
  pattern().start = 10;  // rows 10..26 on screen
  paint(2, 15);
  paint(2, 16);
  paint(2, 20);
  EXPECT_EQ(notes(), (std::vector<placed>{{control::pianoroll[15], 1, 2}}));
  erase(2, 17);
  EXPECT_EQ(notes().size(), 1u);
}

// A kit pattern whose key and scale were set while a voice played it still stores the
// drum of the row it shows.
TEST_F(editing, drumpatternsstorethedrumoftherowwhateverthescale) {
  struct kase {
    const char* name;
    int key, scale;
  } cases[] = {{"C chromatic", 0, control::SCALE_NORMAL},
               {"F major", 5, control::SCALE_MAJOR},
               {"E blues", 4, control::SCALE_BLUES}};
  for (const kase& c : cases) {
    SCOPED_TRACE(c.name);
    control::musicbox[0].clear();
    usepattern("Grand Piano", c.key, c.scale);
    control::changeinstrumentvoice(std::string_view("Simple Drumkit"));
    control::changemusicbox(0);
    ASSERT_EQ(pattern().start, 0);
    paint(1, 0);
    paint(2, 5);
    paint(3, 7);
    paint(4, 8);  // the kit has 8 drums: the row above the last holds none
    EXPECT_EQ(notes(), (std::vector<placed>{{0, 1, 1}, {5, 1, 2}, {7, 1, 3}}));
  }
}

// A kit pattern's key column is wider, for the drum names: its steps start further right and
// are narrower, and every click lands on the step drawn under it.
TEST_F(editing, drumpatternclicksfollowthewiderkeycolumn) {
  usepattern("Grand Piano", 0, control::SCALE_NORMAL);
  control::changeinstrumentvoice(std::string_view("Simple Drumkit"));
  control::changemusicbox(0);
  steps(1);
  ASSERT_EQ(patterneditor::keycolumn(), patterneditor::drumkeywidth);
  ASSERT_EQ(control::boxsize, 40);  // (768 - 60 - 64) / 16
  const int k = patterneditor::drumkeywidth;
  struct clickcase {
    const char* where;
    int x;
    int step;  // -1: no note
  } cases[] = {
      {"in the key column, where a voice pattern's step 1 lies", 80, -1},
      {"the key column's last pixel", k, -1},
      {"step 0's first pixel", k + 1, 0},
      {"step 0's last pixel", k + 39, 0},
      {"step 1", k + 41, 1},
      {"step 15", k + 15 * 40 + 20, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    while (pattern().numnotes > 0) pattern().deletenote(0);
    click(c.x, celly(3));
    if (c.step < 0) {
      EXPECT_EQ(pattern().numnotes, 0);
    } else {
      EXPECT_EQ(notes(), (std::vector<placed>{{3, 1, c.step}}));
    }
  }
  // Back on a voice pattern, the narrow column and 44-pixel steps come back.
  control::changeinstrumentvoice(std::string_view("Grand Piano"));
  control::changemusicbox(0);
  steps(1);
  EXPECT_EQ(patterneditor::keycolumn(), patterneditor::keywidth);
  EXPECT_EQ(control::boxsize, 44);
}

}  // namespace
