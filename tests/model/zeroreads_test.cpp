/*
 * Checks a wrapper whose all-zero bytes read as a chosen blank value, and that every value written
 * still comes back unchanged.
 */
#include "model/zeroreads.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using minusone = zeroreads<int, -1>;
using twofifty = zeroreads<int, 250>;
using zero = zeroreads<int, 0>;
using spanlike = zeroreads<double, -251>;

TEST(zeroreads, afreshonereadsasitsblankvalue) {
  EXPECT_EQ(minusone{}, -1);
  EXPECT_EQ(twofifty{}, 250);
  EXPECT_EQ(spanlike{}, -251.0);
  EXPECT_EQ(zero{}, 0);
}

TEST(zeroreads, afreshoneiszerobytes) {
  const minusone i;
  const spanlike d;
  // Eight zero bytes cover the larger type, double, and sizeof limits how many are compared.
  const unsigned char none[8]{};
  EXPECT_EQ(std::memcmp(&i, none, sizeof i), 0);
  EXPECT_EQ(std::memcmp(&d, none, sizeof d), 0);
}

TEST(zeroreads, everyintreadsbackasitwaswritten) {
  // The ends of the range matter most: INT_MAX less a blank of -1 overflows an int, yet the value
  // must survive.
  for (const int v : {INT_MIN, INT_MIN + 1, -251, -1, 0, 1, 48, 250, INT_MAX - 1, INT_MAX}) {
    SCOPED_TRACE(v);
    minusone z;
    z = v;
    EXPECT_EQ(static_cast<int>(z), v);
    EXPECT_EQ(static_cast<int>(twofifty(v)), v);
  }
}

TEST(zeroreads, everydoublereadsbackbitforbit) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (const double v : {-251.0, 0.0, -0.0, 0.5, -1e300, inf, -inf, std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(v);
    const double back = spanlike(v);
    // Bytes are compared because NaN never equals itself and -0.0 equals 0.0.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
  }
  EXPECT_TRUE(std::signbit(static_cast<double>(spanlike(-0.0))));
}

}  // namespace
