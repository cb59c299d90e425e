// Taps: a press and its release that both arrive between two logic steps act once, as a
// click would, in the arrangement, the instrument editor and the lists.
#include "gui/lists/lists.h"
#include "tests/gui/editorfixture.h"

namespace {

using platform::mousebutton;

class taps : public editorfixture {
 protected:
  // Down and up with no step between them.
  void tap(mousebutton b, int x, int y) {
    moveto(x, y);
    buttondown(b, x, y);
    buttonup(b, x, y);
    steps(1);
    steps(1);
  }
};

TEST_F(taps, arightaponthegridremovesthepatternandoneonthetimelinedeletesthebar) {
  starton(control::MENUTAB_ARRANGEMENT);
  control::arrange.addpattern(1, 2, 0);
  control::arrange.addpattern(3, 0, 0);
  tap(mousebutton::right, cellx(1), celly(2));
  EXPECT_EQ(cell(1, 2), -1);
  EXPECT_EQ(cell(3, 0), 0);
  tap(mousebutton::right, timelinex(1), timeliney);
  EXPECT_EQ(cell(2, 0), 0);  // bar 3 moved down to 2
}

TEST_F(taps, atapontheinstrumentpadsetsthefilterandoneonthesliderthevolume) {
  starton(control::MENUTAB_INSTRUMENT);
  tap(mousebutton::left, 480, 125);
  EXPECT_EQ(control::instrument[0].cutoff, 64);
  EXPECT_EQ(control::instrument[0].resonance, 4);
  tap(mousebutton::left, 740, 135);
  EXPECT_EQ(control::instrument[0].volume, 128);
}

TEST_F(taps, atapchoosesalistrow) {
  starton(control::MENUTAB_ARRANGEMENT);
  openlist(control::LIST_KEY);
  steps(1);
  const listclass& l = uistate::list;
  ASSERT_TRUE(l.active);
  tap(mousebutton::left, rowx(l), rowy(l, 4));
  EXPECT_FALSE(uistate::list.active);
  EXPECT_EQ(control::musicbox[0].key, 4);
}

}  // namespace
