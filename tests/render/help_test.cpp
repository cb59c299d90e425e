/*
 * Checks the box hit test, the string-end helpers and the glow counter of help. The counter is
 * shared state that survives between tests, so its test resets it before and after.
 */
#include "render/help.h"

#include <gtest/gtest.h>

namespace {

struct boxcase {
  int x, y;
  bool inside;
};

TEST(help, inboxwcountsalledges) {
  // The box from (10, 20), 30 wide and 5 high: x 10..40, y 20..25.
  const boxcase cases[] = {
      {10, 20, true}, {40, 25, true},  {40, 20, true},  {10, 25, true},  {25, 22, true},
      {9, 22, false}, {41, 22, false}, {25, 19, false}, {25, 26, false}, {41, 26, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(help::inboxw(c.x, c.y, 10, 20, 30, 5), c.inside);
  }
  // The right edge, 2147483640 + 100, does not fit an int, so the sum or comparison has to be made
  // without int overflow.
  EXPECT_TRUE(help::inboxw(2147483647, 0, 2147483640, 0, 100, 0));  // no wrap near the int limit
}

TEST(help, leftandright) {
  EXPECT_EQ(help::Left(">Piano"), ">");
  EXPECT_EQ(help::Left("Piano", 3), "Pia");
  EXPECT_EQ(help::Left("Pi", 5), "Pi");
  EXPECT_EQ(help::Left("Pi", 0), "");
  EXPECT_EQ(help::Left("", 2), "");
  EXPECT_EQ(help::Right("song.vebo", 5), ".vebo");
  EXPECT_EQ(help::Right("abc"), "c");
  EXPECT_EQ(help::Right("abc", 9), "abc");
  EXPECT_EQ(help::Right("abc", -1), "");
  EXPECT_EQ(help::Right("", 1), "");
}

TEST(help, slowsinewrapsafter32steps) {
  help::reset();
  for (int i = 1; i <= 31; i++) {
    help::updateglow();
    EXPECT_EQ(help::slowsine, 2 * i);
  }
  // Step 31 left the value at 62; step 32 would make it 64 and returns it to 0 instead.
  help::updateglow();
  EXPECT_EQ(help::slowsine, 0);
  help::reset();
}

}  // namespace
