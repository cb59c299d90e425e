/*
 * Checks the colour table of gfx and the paletteclass entries it is made of. Colours below 100 are
 * fixed; from 100 on they come in families of ten, where the offset selects the role, so family p
 * starts at 100 + 10 * p and grey is family 20, at 300. Numbers outside the table are mapped into
 * the grey family before use, and the tests follow that mapping through lookup, filling and the
 * text cache. The paletteclass tests need no frame, so they run without the fixture.
 */
#include <gtest/gtest.h>

#include "render/gfx.h"
#include "render/paletteclass.h"
#include "tests/render/framefixture.h"

namespace {

struct familycase {
  int p, offset, r, g, b;
};

constexpr familycase familycases[] = {
    {0, 0, 59, 39, 238},
    {0, 3, 5, 7, 31},
    {0, 6, 188, 207, 255},
    {1, 0, 156, 11, 240},
    {1, 1, 91, 5, 143},
    {2, 0, 210, 41, 58},
    {2, 2, 62, 15, 10},
    {3, 0, 210, 153, 41},
    {3, 3, 30, 27, 5},
    {4, 0, 54, 215, 36},
    {4, 6, 200, 246, 191},
    {5, 1, 10, 86, 138},
    {5, 2, 10, 31, 62},
    {20, 0, 140, 140, 140},
    {20, 1, 96, 96, 96},
    {20, 6, 227, 227, 227},
    // the same two note colours in every family, and +7 never set
    {0, 4, 255, 185, 95},
    {3, 4, 255, 185, 95},
    {20, 4, 255, 185, 95},
    {1, 5, 255, 255, 192},
    {20, 5, 255, 255, 192},
    {0, 7, 0, 0, 0},
    {20, 7, 0, 0, 0},
};

struct fixedcase {
  int index, r, g, b;
};

// Entry 160 would start family 6 but is black in the table; familybase(6) returns 300, so that
// family is drawn in grey.
constexpr fixedcase fixedcases[] = {
    {0, 255, 255, 255}, {1, 52, 66, 70},  {2, 188, 200, 204}, {5, 80, 101, 106}, {7, 0, 0, 0},
    {12, 0, 0, 0},      {14, 26, 33, 35}, {16, 0, 132, 255},  {17, 0, 0, 0},     {20, 65, 82, 87},
    {99, 0, 0, 0},      {160, 0, 0, 0},   {399, 0, 0, 0},
};

using palette = framefixture;

TEST_F(palette, families) {
  for (const auto& c : familycases) {
    SCOPED_TRACE("family " + std::to_string(c.p) + " +" + std::to_string(c.offset));
    // The plain index reads the table itself, while colourof with familybase takes the route
    // drawing code uses. Both must give the same colour.
    const paletteclass& e = gfx::pal[size_t(100 + 10 * c.p + c.offset)];
    EXPECT_EQ(e.r, c.r);
    EXPECT_EQ(e.g, c.g);
    EXPECT_EQ(e.b, c.b);
    EXPECT_EQ(gfx::colourof(gfx::familybase(c.p) + c.offset), gfx::RGB(c.r, c.g, c.b));
  }
}

TEST_F(palette, fixedentries) {
  for (const auto& c : fixedcases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(gfx::colourof(c.index), gfx::RGB(c.r, c.g, c.b));
  }
}

TEST_F(palette, rgbpacksredhigh) {
  EXPECT_EQ(gfx::RGB(0x12, 0x34, 0x56), 0x123456);
  EXPECT_EQ(gfx::RGB(255, 255, 255), 0xFFFFFF);
}

TEST_F(palette, colourspastthetabledrawingrey) {
  // A palette number past the known families gives entries beyond 399; they
  // keep their offset's role in the grey family.
  EXPECT_EQ(gfx::safecolour(100 + 10 * 40 + 5), 305);
  EXPECT_EQ(gfx::safecolour(400), 300);
  // The remainder of -1 by 10 is -1 in C++, so it has to be raised by 10 to give offset 9 and not
  // an index below 300.
  EXPECT_EQ(gfx::safecolour(-1), 309);
  // INT_MIN is written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_EQ(gfx::safecolour(-2147483647 - 1), 300 + 2);  // INT_MIN % 10 is -8
  EXPECT_EQ(gfx::safecolour(2147483647), 307);
  EXPECT_EQ(gfx::colourof(1000005), gfx::RGB(255, 255, 192));
  EXPECT_EQ(gfx::familybase(20), 300);
  EXPECT_EQ(gfx::familybase(6), 300);
  EXPECT_EQ(gfx::familybase(-1), 300);
  EXPECT_EQ(gfx::familybase(5), 150);
}

TEST_F(palette, fillwithanoutofrangecolourdrawsgrey) {
  // Colour 450 has offset 0, so it is drawn as entry 300.
  gfx::fillrect(0, 0, 4, 4, 100 + 10 * 35);
  EXPECT_EQ(at(0, 0), uint32_t(gfx::RGB(140, 140, 140)));
  gfx::print(0, 0, "W", 999, false);  // a text in such a colour is cached under the grey entry
  // The key holds the mapped number, 999 to 309, so out-of-range colours with the same last digit
  // share one cached text.
  EXPECT_EQ(gfx::cachedtextindex.count("W_309_noshadow"), 1u);
}

TEST(paletteclass, settoclamps) {
  paletteclass p;
  EXPECT_EQ(p.r + p.g + p.b, 0);
  p.setto(-20, 300, 128);
  EXPECT_EQ(p.r, 0);
  EXPECT_EQ(p.g, 255);
  EXPECT_EQ(p.b, 128);
}

TEST(paletteclass, transitionstopsatthetarget) {
  paletteclass p;
  p.setto(100, 100, 100);
  // The default step is 5 per channel: red goes 105, 110 and then 112, stopping at the target,
  // while blue is already there and stays.
  p.transition(112, 97, 100);
  EXPECT_EQ(p.r, 105);
  EXPECT_EQ(p.g, 97);  // 3 away: reaches it, does not pass it
  EXPECT_EQ(p.b, 100);
  p.transition(112, 97, 100);
  p.transition(112, 97, 100);
  EXPECT_EQ(p.r, 112);
  p.transition(0, 255, 0, 200);
  EXPECT_EQ(p.r, 0);
  EXPECT_EQ(p.g, 255);
  // A step of 1000 reaches any target at once, so the limits of 0 and 255 are what decides the
  // result.
  p.transition(400, 400, -50, 1000);  // targets outside 0..255 end clamped
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.b, 0);
}

}  // namespace
