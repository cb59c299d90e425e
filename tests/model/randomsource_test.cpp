/*
 * Checks the random number sources. A seeded source must repeat its sequence exactly, while two
 * clock sources must differ. uniform() has to stay at or above 0 and below 1, and between() has to
 * include both of its ends.
 */
#include "model/randomsource.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

TEST(randomsource, sameseedsamenumbers) {
  seededrandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    // a and b must be called in the same order, since each draw advances the sequence.
    const double x = a.uniform();
    EXPECT_EQ(x, b.uniform());
    differs = differs || x != c.uniform();
    EXPECT_EQ(a.between(0, 365), b.between(0, 365));
  }
  EXPECT_TRUE(differs);
}

// The start-up draws index = int(uniform() x 366): every catalogue row must be reachable,
// none past the end, with roughly equal counts.
TEST(randomsource, uniformfillsitsrange) {
  seededrandom r(7);
  std::array<int, 366> rows{};
  double lowest = 1.0, highest = 0.0;
  constexpr int draws = 366 * 400;
  for (int i = 0; i < draws; ++i) {
    const double x = r.uniform();
    ASSERT_GE(x, 0.0);
    // The bound is strict because a value of 1.0 would give index 366, one past the last row.
    ASSERT_LT(x, 1.0);
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    ++rows[static_cast<std::size_t>(x * 366)];
  }
  EXPECT_LT(lowest, 0.001);
  EXPECT_GT(highest, 0.999);
  for (int n : rows) {
    EXPECT_GT(n, 400 / 2);  // far outside chance for a uniform source (sd is about 20)
    EXPECT_LT(n, 400 * 2);
  }
}

TEST(randomsource, betweenincludesbothends) {
  seededrandom r(1);
  struct testcase {
    int lo, hi;
  } cases[] = {
      {0, 1}, {-3, 3}, {5, 5}, {9, 2}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
    bool sawlo = false, sawhi = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.between(c.lo, c.hi);
      // An empty or reversed range yields its low end: 5 to 5 gives 5, and 9 to 2 gives 9.
      if (c.hi <= c.lo) {
        ASSERT_EQ(v, c.lo);
        continue;
      }
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      sawlo = sawlo || v == c.lo;
      sawhi = sawhi || v == c.hi;
    }
    // The width is computed as long long because INT_MAX minus INT_MIN overflows an int. Only
    // narrow ranges can be expected to hit both ends within 2000 draws.
    if (c.hi > c.lo && static_cast<long long>(c.hi) - c.lo < 100) {
      EXPECT_TRUE(sawlo);
      EXPECT_TRUE(sawhi);
    }
  }
}

TEST(randomsource, clocksourcesdiffer) {
  clockrandom a;
  clockrandom b;
  bool differs = false;
  // Sources made one right after the other must not start alike. Comparing up to four draws keeps
  // one chance match from failing the test.
  for (int i = 0; i < 4; ++i) differs = differs || a.uniform() != b.uniform();
  EXPECT_TRUE(differs);
}

}  // namespace
