/*
 * Checks the built-in pictures and icons, the cutting of an icon strip into 32 x 32 icons, and how
 * pictures are blended into the frame. Pictures are found by their position in gfx::images, so
 * load order is part of what is tested: logos at 0 to 6, their shadow at 7, tutorial pictures from
 * 8 to 12. The tests draw into the 16 x 12 frame that framefixture sets up.
 */
#include <gtest/gtest.h>

#include "render/artwork.h"
#include "render/gfx.h"
#include "tests/render/framefixture.h"

namespace {

using images = framefixture;

// Looks only at the alpha byte, so 0x00FFFFFF counts as blank, and so does an image without
// pixels.
bool blank(const imageclass& img) {
  for (uint32_t p : img.pixels)
    if (p >> 24) return false;
  return true;
}

TEST_F(images, builtinartworkloadsinorder) {
  gfx::loadpictures();
  // Eight logo-sized pictures plus five tutorial ones. It is an ASSERT because the code below
  // indexes up to 12.
  ASSERT_EQ(gfx::images.size(), 13u);
  for (int t = 0; t < 15; t++) EXPECT_FALSE(blank(gfx::icons[size_t(t)])) << "icon " << t;
  for (int t = 15; t < 20; t++) EXPECT_TRUE(blank(gfx::icons[size_t(t)])) << "icon " << t;
  for (const auto& icon : gfx::icons) {
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 32);
  }
  // The seven logos and the shadow are one drawing: same size, same outline.
  for (int t = 1; t < 8; t++) {
    EXPECT_EQ(gfx::images[size_t(t)].width, gfx::images[0].width);
    EXPECT_EQ(gfx::images[size_t(t)].height, gfx::images[0].height);
    for (size_t i = 0; i < gfx::images[0].pixels.size(); i++)
      ASSERT_EQ(gfx::images[size_t(t)].pixels[i] == 0, gfx::images[0].pixels[i] == 0) << "logo " << t;
  }
  EXPECT_LE(gfx::images[0].width, 360);  // about the logo's 356 x 44 place
  EXPECT_LE(gfx::images[0].height, 44);
  for (uint32_t p : gfx::images[7].pixels)
    EXPECT_TRUE(p == 0 || (p >> 24) < 255);  // the shadow lets the panel through
  for (int t = 0; t < 5; t++) {
    EXPECT_EQ(gfx::tutorialimagewidth(t), gfx::images[size_t(8 + t)].width);
    EXPECT_GE(gfx::tutorialimagewidth(t), 200);
    EXPECT_LE(gfx::tutorialimagewidth(t), 300);
    EXPECT_GT(gfx::tutorialimageheight(t), 60);
  }
  // An index outside 0 to 4 gives size 0 and must not reach into the neighbouring pictures: -1
  // would otherwise land on the shadow at 7.
  EXPECT_EQ(gfx::tutorialimagewidth(5), 0);
  EXPECT_EQ(gfx::tutorialimageheight(-1), 0);
}

TEST_F(images, iconartstaysinthetopleftquarter) {
  // Icons are placed as 16 x 16 marks (buttons, scroll bars, the close box).
  gfx::loadpictures();
  for (int t = 0; t < 15; t++)
    for (int y = 0; y < 32; y++)
      for (int x = 0; x < 32; x++)
        if (x >= 16 || y >= 16) {
          ASSERT_EQ(gfx::icons[size_t(t)].pixels[size_t(y * 32 + x)], 0u) << t;
        }
}

TEST_F(images, makeiconarraycutsthestripleftorightfromthetop) {
  // Icon t starts at x = 32 * t, so icon 3 covers 96 to 127 and only its first four columns exist
  // in the strip. Icon 4 would start at 128, past the end.
  imageclass strip(100, 40);  // narrower than 20 icons: the missing ones stay empty
  for (int x = 0; x < 100; x++)
    for (int y = 0; y < 40; y++) strip.pixels[size_t(y * 100 + x)] = 0xFF000000u | uint32_t(x << 8 | y);
  // Each strip pixel holds its own x and y, so the values below show where an icon pixel was cut
  // from: column 3 of icon 1 is x = 35.
  gfx::makeiconarray(strip);
  EXPECT_EQ(gfx::icons[0].pixels[0], 0xFF000000u);
  EXPECT_EQ(gfx::icons[1].pixels[size_t(5 * 32 + 3)], 0xFF000000u | uint32_t(35 << 8 | 5));
  EXPECT_EQ(gfx::icons[3].pixels[size_t(31 * 32 + 3)], 0xFF000000u | uint32_t(99 << 8 | 31));
  EXPECT_EQ(gfx::icons[3].pixels[size_t(0 * 32 + 4)], 0u);
  EXPECT_TRUE(blank(gfx::icons[4]));
  // An empty strip must clear the icons of the previous one, not leave them in place.
  gfx::makeiconarray(imageclass{});
  EXPECT_TRUE(blank(gfx::icons[0]));
}

TEST_F(images, copiesrespecttransparency) {
  imageclass pic(3, 1);
  pic.pixels = {0x00FFFFFFu, 0xFF102030u, 0x80000000u};  // clear, opaque, half-dark
  // The built-in pictures are not loaded here, so this one gets index 0 and index 1 is past the
  // end.
  gfx::addimage(pic);
  gfx::fillrect(0, 0, 16, 12, 0);
  gfx::drawimage(0, 2, 2);
  EXPECT_EQ(at(2, 2), 0xFFFFFFu);
  EXPECT_EQ(at(3, 2), 0x102030u);
  // Black with alpha 128 over white leaves 255 - 128 = 127, or 0x7F, in each channel.
  EXPECT_EQ(at(4, 2), 0x7F7F7Fu);
  gfx::drawimage(1, 0, 0);  // not loaded
  gfx::drawimage(-1, 0, 0);
  gfx::drawicon(0, 0, 20);
  gfx::drawicon(0, 0, -1);
  // Only the opaque and the half-dark pixel differ from white, so the four calls with bad indexes
  // drew nothing.
  EXPECT_EQ(count(0xFFFFFFu), 16 * 12 - 2);
}

TEST_F(images, addimagekeepsacopy) {
  imageclass pic(2, 2);
  gfx::addimage(pic);
  pic.pixels[0] = 0xFFFFFFFFu;
  EXPECT_EQ(gfx::images[0].pixels[0], 0u);
}

}  // namespace
