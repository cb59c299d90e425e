// How elements look: the push button's press animation, counted in drawn frames.
#include "tests/gui/guifixture.h"

namespace {

class drawing : public guifixture {};

}  // namespace

TEST_F(drawing, apushbuttonliesflatforfourframes) {
  go();
  // "EXPORT..." at (598, 40), 150 x 26; nothing opens without the list module.
  const int right = 598 + 150 - 1, bottom = 40 + 26 - 1;
  // The face is drawn d pixels up and left of its black base: the base shows at the
  // bottom-right corner when d >= 1, and one pixel further in when d is 2.
  const auto lift = [&] {
    if (pixel(right - 1, bottom - 1) == colour(12)) return 2;
    return pixel(right, bottom) == colour(12) ? 1 : 0;
  };
  EXPECT_EQ(lift(), 2);
  moveto(670, 50);
  press(670, 50);
  steps(1);  // frame 1 of the animation
  std::vector<int> lifts{lift()};
  release(670, 50);
  for (int f = 2; f <= 8; f++) {
    steps(1);
    lifts.push_back(lift());
  }
  EXPECT_EQ(lifts, (std::vector<int>{0, 0, 0, 0, 1, 1, 2, 2}));
}

TEST_F(drawing, everytabdrawswithoutreadingoutsideitstables) {
  go();
  control::key = 500;
  control::effecttype = 99;
  control::currentscale = -4;
  control::musicbox[0].instr = 77;
  control::musicbox[0].palette = 900;
  for (int tab = 0; tab < 6; tab++) {
    control::changetab(tab);
    steps(2);
  }
  SUCCEED();  // the address sanitizer build watches the reads
}
