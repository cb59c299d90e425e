// Field conversion and the field cursor of song texts.
#include "files/filestream.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

namespace {

// Checks the conversion of single fields with a table of texts and wanted integers, then the
// cursor that hands out one comma-separated field per call. Each read moves the cursor on, so the
// expectations follow the order of the text, and pastend tells a field worth 0 from the end of the
// text.
struct fieldcase {
  std::string_view text;
  int want;
};

TEST(fieldvalue, conversion) {
  // Text that is not wholly one number counts as 0, so "12abc" does not give 12. A fraction is cut
  // toward zero, "-3.5" giving -3, and values beyond int stop at the nearer limit.
  static constexpr fieldcase cases[] = {
      {"0", 0},
      {"120", 120},
      {"-1", -1},
      {"+7", 7},
      {"12.7", 12},
      {"-3.5", -3},
      {"-0.9", 0},
      {"5.", 5},
      {".5", 0},
      {"", 0},
      {"abc", 0},
      {"12abc", 0},
      {"1e3", 0},
      {"-", 0},
      {".", 0},
      {"1.2.3", 0},
      {"--4", 0},
      {" 42", 42},
      {"42\r\n", 42},
      {"\t-8 ", -8},
      {"4 2", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"99999999999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999999999.99", INT_MIN},
      {"00000000000000000000000000000000012", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(files::fieldvalue(c.text), c.want);
  }
}

TEST(filestream, readsfieldsinorderandzeroespastend) {
  files::filestream in("3,-1,,x,12.7,");
  EXPECT_EQ(in.readfilestream(), 3);
  EXPECT_EQ(in.readfilestream(), -1);
  EXPECT_EQ(in.readfilestream(), 0);
  EXPECT_EQ(in.readfilestream(), 0);
  EXPECT_EQ(in.readfilestream(), 12);
  EXPECT_FALSE(in.pastend());
  EXPECT_EQ(in.readfilestream(), 0);  // nothing after the last comma: no field
  EXPECT_TRUE(in.pastend());
  EXPECT_EQ(in.readfilestream(), 0);
  // The seven reads above, the two past the end included, leave fi at 7.
  EXPECT_EQ(in.fi, 7u);
}

TEST(filestream, blanksafterthelastcommaendthetext) {
  files::filestream in("5,\r\n");
  EXPECT_EQ(in.readfilestream(), 5);
  EXPECT_FALSE(in.pastend());
  EXPECT_EQ(in.readfilestream(), 0);
  EXPECT_TRUE(in.pastend());
}

TEST(filestream, textwithoutcommaisonefield) {
  files::filestream in("17");
  EXPECT_EQ(in.readfilestream(), 17);
  EXPECT_EQ(in.readfilestream(), 0);
  EXPECT_TRUE(in.pastend());
  // With no field at all, the first read already passes the end; "17" needs a second one.
  files::filestream empty("");
  EXPECT_EQ(empty.readfilestream(), 0);
  EXPECT_TRUE(empty.pastend());
}

}  // namespace
