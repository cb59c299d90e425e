#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "render/fontdata.h"
#include "render/gfx.h"
#include "tests/render/framefixture.h"

namespace {

using text = framefixture;

struct lencase {
  const char* s;
  int len;
};

// Widths in the interface font; layout (centring, the 190-pixel voice-name
// limit) follows from these.
constexpr lencase lencases[] = {
    {"", 0},
    {"FILE", 29},
    {"ARRANGEMENT", 89},
    {"INSTRUMENT", 79},
    {"ADVANCED", 64},
    {"Scale: Pentatonic Major", 164},
    {"Tolvar Drumkit", 103},
    {"i", 5},
    {"M", 8},
    {" ", 4},
};

TEST_F(text, widthsofthefont) {
  for (const auto& c : lencases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(gfx::len(c.s), c.len);
  }
}

TEST_F(text, widthsadduplikeapenmoving) {
  const std::string a = "SONG ", b = "EXPORTED AS WAV";
  EXPECT_EQ(gfx::len(a + b), gfx::len(a) + gfx::len(b));
  EXPECT_LT(gfx::len("iiii"), gfx::len("MMMM"));      // proportional
  EXPECT_EQ(gfx::len("\x01"), gfx::len("?"));         // a character the font lacks shows as "?"
  EXPECT_EQ(gfx::len("\xC3\xA9"), gfx::len("\xE9"));  // UTF-8 and Latin-1 e-acute are the same glyph
}

TEST_F(text, everylinefitsthe22pixeltextimage) {
  EXPECT_EQ(gfx::hig("WAV"), fontdata::lineheight);
  EXPECT_LE(gfx::hig("WAV"), 22);
  EXPECT_GE(gfx::hig("WAV"), 16);
  // Drawn 3 pixels up, the shadow 1 pixel lower: every glyph of every
  // character keeps all its pixels inside the image's 22 rows.
  for (int i = 0; i < fontdata::numglyphs; i++) {
    const fontdata::glyph& g = fontdata::glyphs[i];
    if (g.h == 0) continue;
    SCOPED_TRACE(g.codepoint);
    EXPECT_GE(g.top - 3, 0);
    EXPECT_LE(g.top - 3 + g.h + 1, 22);
    EXPECT_GE(g.left, 0);
    EXPECT_LE(g.left + g.w, g.advance);
  }
}

TEST_F(text, capitalssitinthemiddleofa20pixelline) {
  makeframe(40, 22);
  gfx::print(0, 0, "E", 0, false);
  int top = 99, bottom = -1;
  for (int y = 0; y < 22; y++)
    for (int x = 0; x < 40; x++)
      if (at(x, y) == rgbof(0)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(top, 5);
  EXPECT_EQ(bottom, 14);
}

TEST_F(text, cacheslotperkey) {
  gfx::print(0, 0, "PLAY", 0, false);
  gfx::print(0, 0, "PLAY", 2, false);
  gfx::print(0, 0, "PLAY", 0, true);
  gfx::print(3, 4, "PLAY", 0, false);  // again: no new slot
  gfx::rprint(10, 4, "PLAY", 2, false);
  EXPECT_EQ(gfx::cachedtext.size(), 3u);
  EXPECT_EQ(gfx::cachedrect.size(), 3u);
  EXPECT_EQ(gfx::cachedtextindex.size(), 3u);
  for (const char* key : {"PLAY_0_noshadow", "PLAY_2_noshadow", "PLAY_0_shadow"}) {
    SCOPED_TRACE(key);
    ASSERT_EQ(gfx::cachedtextindex.count(key), 1u);
    const int slot = gfx::cachedtextindex.at(key);
    EXPECT_EQ(gfx::cachedtext[size_t(slot)].width, gfx::len("PLAY"));
    EXPECT_EQ(gfx::cachedtext[size_t(slot)].height, 22);
    EXPECT_EQ(gfx::cachedrect[size_t(slot)].w, gfx::len("PLAY"));
    EXPECT_EQ(gfx::cachedrect[size_t(slot)].h, 22);
  }
}

TEST_F(text, emptytextdrawsnothing) {
  gfx::fillrect(0, 0, 16, 12, 5);
  gfx::print(2, 2, "", 0, true);
  gfx::rprint(12, 2, "", 0, true);
  EXPECT_TRUE(gfx::cachedtext.empty());
  EXPECT_EQ(count(rgbof(5)), 16 * 12);
}

TEST_F(text, shadowisonepixelrightanddown) {
  makeframe(40, 22);
  gfx::fillrect(0, 0, 40, 22, 5);
  gfx::print(0, 0, "I", 0, false);
  std::vector<std::pair<int, int>> lit;
  for (int y = 0; y < 22; y++)
    for (int x = 0; x < 40; x++)
      if (at(x, y) == rgbof(0)) lit.push_back({x, y});
  ASSERT_FALSE(lit.empty());
  gfx::fillrect(0, 0, 40, 22, 5);
  gfx::print(0, 0, "I", 0, true);
  // The text pixels are unchanged; the shadow shows where the text moved
  // right and down leaves it uncovered, and is black.
  for (auto [x, y] : lit) EXPECT_EQ(at(x, y), rgbof(0));
  int shadow = 0;
  for (auto [x, y] : lit) {
    const int sx = x + 1, sy = y + 1;
    if (sx >= gfx::len("I") || at(sx, sy) == rgbof(0))
      continue;  // cut by the image's width, or under the text
    EXPECT_EQ(at(sx, sy), 0u) << sx << "," << sy;
    shadow++;
  }
  EXPECT_GT(shadow, 0);
  EXPECT_EQ(count(0u), shadow);
}

TEST_F(text, keepsitscolourasthepaletteread) {
  gfx::print(0, 0, "X", 16, false);
  bool found = false;
  for (uint32_t p : gfx::backbuffer) found |= p == uint32_t(gfx::RGB(0, 132, 255));
  EXPECT_TRUE(found);
}

}  // namespace
