#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "render/gfx.h"
#include "tests/render/framefixture.h"

namespace {

using primitives = framefixture;
using rows = std::vector<std::string>;

TEST_F(primitives, drawboxisatwopixeloutlineinside) {
  makeframe(10, 8);
  gfx::drawbox(1, 1, 8, 6, 0);
  EXPECT_EQ(picture(0), (rows{
                            "..........",
                            ".########.",
                            ".########.",
                            ".##....##.",
                            ".##....##.",
                            ".########.",
                            ".########.",
                            "..........",
                        }));
}

TEST_F(primitives, partialboxbelowthecutoffiswhole) {
  makeframe(10, 8);
  gfx::drawpartialbox(1, 1, 8, 6, 0, 0);
  gfx::drawbox(1, 1, 8, 6, 16);
  EXPECT_EQ(count(rgbof(0)), 0);  // drew exactly the pixels of drawbox
  EXPECT_EQ(count(rgbof(16)), 40);
}

TEST_F(primitives, partialboxcutbyalineabove) {
  makeframe(10, 10);
  // A box from y = -2, 8 high, cut at y = 3: no top edge, sides from y = 3 with
  // height 8 - 5 = 3, the bottom edge at y = 4.
  gfx::drawpartialbox(1, -2, 8, 8, 0, 3);
  EXPECT_EQ(picture(0), (rows{
                            "..........",
                            "..........",
                            "..........",
                            ".##....##.",
                            ".########.",
                            ".########.",
                            "..........",
                            "..........",
                            "..........",
                            "..........",
                        }));
}

TEST_F(primitives, partialboxwhosebottomisabovethecutoff) {
  makeframe(10, 10);
  gfx::drawpartialbox(1, 0, 8, 4, 0, 6);  // y + h - 2 = 2 is not below 6: only the sides, from the cutoff
  EXPECT_EQ(picture(0), (rows{
                            "..........",
                            "..........",
                            "..........",
                            "..........",
                            "..........",
                            "..........",
                            "..........",
                            "..........",
                            "..........",
                            "..........",
                        }));
  gfx::drawpartialbox(1, 5, 8, 4, 0, 5);  // top at the cutoff: no top edge, sides from 5
  EXPECT_EQ(picture(0)[5], ".##....##.");
  EXPECT_EQ(picture(0)[7], ".########.");
}

TEST_F(primitives, fillrectwithnosizedrawsnothing) {
  gfx::fillrect(2, 2, 0, 5, 0);
  gfx::fillrect(2, 2, 5, -1, 0);
  gfx::fillrect(2, 2, -5, -5, 0);
  EXPECT_EQ(count(rgbof(0)), 0);
}

// Every primitive drawn across each edge of a 16 x 12 frame, and wholly outside
// it: only the part inside is drawn and nothing is written past the buffer
// (the buffer is a fresh heap block, so the sanitizer build sees any stray write).
struct clipcase {
  const char* name;
  int x, y;
};

constexpr clipcase clipcases[] = {
    {"left", -7, 3},
    {"right", 12, 3},
    {"top", 4, -7},
    {"bottom", 4, 9},
    {"topleft", -20, -20},
    {"bottomright", 15, 11},
    {"faroutside", 5000, -5000},
    {"intlimits", INT_MAX - 3, INT_MIN + 3},
    {"nearlimits", INT_MIN + 3, INT_MAX - 3},
};

struct primitive {
  const char* name;
  std::function<void(int, int)> draw;
  int w, h;  // the area it may touch, from (x + dx, y)
  int dx = 0;
};

TEST_F(primitives, everyprimitiveclipstotheframe) {
  gfx::loadpictures();
  gfx::print(0, 0, "Clip", 0, true);  // a cached text to copy
  const std::vector<primitive> prims = {
      {"fillrect", [](int x, int y) { gfx::fillrect(x, y, 10, 10, 0); }, 10, 10},
      {"fillrect huge", [](int x, int y) { gfx::fillrect(x, y, INT_MAX, INT_MAX, 0); }, INT_MAX, INT_MAX},
      {"drawbox", [](int x, int y) { gfx::drawbox(x, y, 10, 10, 0); }, 10, 10},
      {"drawpartialbox", [](int x, int y) { gfx::drawpartialbox(x, y, 10, 10, 0, y + 3); }, 10, 10},
      {"drawicon", [](int x, int y) { gfx::drawicon(x, y, 8); }, 32, 32},
      {"drawimage logo", [](int x, int y) { gfx::drawimage(0, x, y); }, gfx::images[0].width,
       gfx::images[0].height},
      {"drawimage help", [](int x, int y) { gfx::drawimage(9, x, y); }, gfx::images[9].width,
       gfx::images[9].height},
      {"print", [](int x, int y) { gfx::print(x, y, "Clip", 0, true); }, gfx::len("Clip"), 22},
      {"rprint", [](int x, int y) { gfx::rprint(x, y, "Clip", 0, true); }, gfx::len("Clip"), 22,
       -gfx::len("Clip")},
  };
  const uint32_t background = 0x123456;
  for (const auto& p : prims)
    for (const auto& c : clipcases) {
      SCOPED_TRACE(std::string(p.name) + " at " + c.name);
      makeframe(16, 12);
      gfx::loadpictures();
      std::fill(gfx::backbuffer.begin(), gfx::backbuffer.end(), background);
      p.draw(c.x, c.y);
      ASSERT_EQ(gfx::backbuffer.size(), size_t(16 * 12));
      for (int y = 0; y < 12; y++)
        for (int x = 0; x < 16; x++) {
          const long long left = (long long)c.x + p.dx;
          const bool reach = x >= left && x < left + p.w && y >= c.y && (long long)y < (long long)c.y + p.h;
          if (!reach) {
            EXPECT_EQ(at(x, y), background) << x << "," << y;
          }
        }
    }
}

TEST_F(primitives, clippedfillkeepstheinsidepart) {
  gfx::fillrect(-3, -2, 6, 5, 0);      // 3 x 3 inside at the top left
  gfx::fillrect(14, 10, 100, 100, 0);  // 2 x 2 at the bottom right
  EXPECT_EQ(count(rgbof(0)), 9 + 4);
  EXPECT_EQ(at(2, 2), rgbof(0));
  EXPECT_EQ(at(15, 11), rgbof(0));
}

TEST_F(primitives, drawingbeforeanyresizeisharmless) {
  gfx::reset();
  gfx::init(nullptr);  // the 1 x 1 frame of start-up
  gfx::fillrect(0, 0, 768, 560, 5);
  gfx::print(10, 10, "FILE", 0, true);
  gfx::drawicon(0, 0, 0);
  EXPECT_EQ(gfx::backbuffer.size(), 1u);
  gfx::reset();  // no frame at all
  gfx::fillrect(0, 0, 10, 10, 5);
  gfx::drawbox(0, 0, 10, 10, 5);
  EXPECT_TRUE(gfx::backbuffer.empty());
}

}  // namespace
