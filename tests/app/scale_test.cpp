// The display scales 1x, 1.5x, 2x and 3x: the SCALE button's cycle, the window it gives
// on displays of several sizes, the first start's choice, and the window kept on screen.
#include <vector>

#include "tests/app/appfixture.h"

namespace {

// Each case builds its own program on a display of a chosen size. The helpers read the geometry
// back from gfx after the program has settled, so the expectations concern the state it ended in.
class scale : public appfixture {
 protected:
  struct size {
    int w, h;
    // Lets EXPECT_EQ compare width and height as one value.
    bool operator==(const size&) const = default;
  };
  size windowsize() const { return {gfx::windowwidth, gfx::windowheight}; }
  size logicalsize() const { return {gfx::screenwidth, gfx::screenheight}; }
  void pressscale() {
    control::changetab(control::MENUTAB_ADVANCED);
    click(500, 150);
    // The save comes fifteen steps after the last resize, so 20 steps leave room for the resize
    // round trip before it.
    steps(20);  // the forced resize, the window's answer, the save after it
  }
};

TEST_F(scale, thebuttoncyclesthescalesthatfit) {
  const struct {
    const char* name;
    int screenw, screenh;
    std::vector<int> modes;     // after each press
    // Runs parallel to modes. On the large display 560 * 3 = 1680 is cut to the screen's 1600, and
    // on the laptop 840 is cut to 800. The return to 1x ends at the minimum height of 540, not at
    // the 560 of the start.
    std::vector<size> windows;  // window pixels
  } cases[] = {
      {"a large display takes every scale",
       2560,
       1600,
       {1, 2, 3, 0},
       {{1152, 840}, {1536, 1120}, {2304, 1600}, {768, 540}}},
      {"a laptop skips what does not fit", 1280, 800, {1, 0}, {{1152, 800}, {768, 540}}},
      {"a small display has 1x alone", 1024, 700, {0}, {{768, 560}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old program goes first, since it works with the settings and window replaced below.
    app.reset();
    // Without firstrun=1 the large display would start at 2x, and the cycle would not begin at
    // mode 0.
    settings = platform::memorysettings("firstrun=1\n");
    window = platform::headlesswindow();
    window.screenw = c.screenw;
    window.screenh = c.screenh;
    startandsettle();
    for (std::size_t i = 0; i < c.modes.size(); ++i) {
      pressscale();
      EXPECT_EQ(gfx::scalemode, c.modes[i]) << "press " << i + 1;
      EXPECT_EQ(windowsize(), c.windows[i]) << "press " << i + 1;
      // At 1x the minimum is checked against the plain 768; at larger scales, against the value
      // gfx keeps.
      EXPECT_EQ(window.minw(), gfx::towindow(768) > 768 ? gfx::min_windowwidth : 768);
      EXPECT_EQ(platform::getint(settings, "scalemode"), c.modes[i]);
      EXPECT_EQ(control::currenttab, control::MENUTAB_ADVANCED);
    }
  }
}

TEST_F(scale, logicalsizeandpointerateveryscale) {
  const struct {
    int mode;
    // 1601 x 1201 at 2x has an odd pixel each way, which the logical 800 x 600 drops.
    size window, logical;
    int pointerx, logicalx;
    const char* label;
  } cases[] = {
      {0, {1000, 700}, {1000, 700}, 999, 999, "SCALE 1x"},
      {1, {1200, 900}, {800, 600}, 1199, 799, "SCALE 1.5x"},
      {2, {1601, 1201}, {800, 600}, 1599, 799, "SCALE 2x"},
      {3, {2400, 1500}, {800, 500}, 2399, 799, "SCALE 3x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    app.reset();
    settings = platform::memorysettings("firstrun=1\nscalemode=" + std::to_string(c.mode) +
                                        "\nwindowwidth=" + std::to_string(c.window.w) +
                                        "\nwindowheight=" + std::to_string(c.window.h) + "\n");
    window = platform::headlesswindow();
    window.screenw = 3840;
    window.screenh = 2160;
    startandsettle();
    EXPECT_EQ(windowsize(), c.window);
    EXPECT_EQ(logicalsize(), c.logical);
    // The frame goes out at exactly the scale: 2x and 3x in whole blocks.
    EXPECT_EQ(window.presentedw(), c.logical.w);
    // scalehalves counts in half steps, so 1.5x is 3 and 800 * 3 / 2 = 1200. For the 1601 wide
    // window this gives 1600, one column less than the window.
    EXPECT_EQ(window.presenteddstw(), c.logical.w * gfx::scalehalves(c.mode) / 2);
    EXPECT_EQ(window.presenteddsth(), c.logical.h * gfx::scalehalves(c.mode) / 2);
    window.push(platform::windowevent::motion(c.pointerx, 10));
    steps(1);
    // Truncated, not rounded: 1199 / 1.5 is 799.33 and 2399 / 3 is 799.67. Rounding the latter
    // would give 800, outside the logical width.
    EXPECT_EQ(control::mx, c.logicalx);
    control::changetab(control::MENUTAB_ADVANCED);
    EXPECT_EQ(guiclass::button[std::size_t(guiclass::findbuttonbyaction("changescale"))].text, c.label);
  }
}

TEST_F(scale, firststarttakesthelargestwholescalethatfits) {
  // Height decides here: 2560 x 1440 has the width for 3x but not its 1680 rows. 1920 x 1080 lacks
  // 40 rows for 2x and falls to 1x, although 1.5x would fit, because only whole scales are chosen
  // unasked.
  const struct {
    int screenw, screenh;
    const char* stored;
    int mode;
    size window;
  } cases[] = {
      {3840, 2160, "", 3, {2304, 1680}},
      {2560, 1440, "", 2, {1536, 1120}},
      {1920, 1200, "", 2, {1536, 1120}},
      {1920, 1080, "", 0, {768, 560}},
      {3840, 2160, "firstrun=1\n", 0, {768, 560}},    // not a first start: as stored (nothing)
      {3840, 2160, "scalemode=1\n", 1, {1152, 840}},  // a first start with a scale chosen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenw) + "x" + std::to_string(c.screenh) + " " + c.stored);
    app.reset();
    settings = platform::memorysettings(c.stored);
    window = platform::headlesswindow();
    window.screenw = c.screenw;
    window.screenh = c.screenh;
    startandsettle();
    EXPECT_EQ(gfx::scalemode, c.mode);
    EXPECT_EQ(windowsize(), c.window);
    // Every row comes back to 768 x 560, for example 2304 * 2 / 6 and 1680 * 2 / 6.
    EXPECT_EQ(logicalsize(),
              (size{c.window.w * 2 / gfx::scalehalves(c.mode), c.window.h * 2 / gfx::scalehalves(c.mode)}));
  }
}

TEST_F(scale, ascaledwindowstaysonscreen) {
  settings = platform::memorysettings("firstrun=1\n");
  window = platform::headlesswindow();
  window.screenw = 1920;
  window.screenh = 1080;
  window.x = 1000;
  window.y = 500;
  startandsettle();
  pressscale();  // 1.5x: 1152 x 840 would reach past the right and the bottom
  // Fatal, because the positions below are worked out from this size.
  ASSERT_EQ(windowsize(), (size{1152, 840}));
  EXPECT_EQ(window.x, 1920 - 1152);
  EXPECT_EQ(window.y, 1080 - 840);
  for (int press = 0; press < 3; ++press) {  // 2x (1536 x 1080), 1x, 1.5x
    pressscale();
    // At 2x the window is as tall as the screen, so y can be at most 0, and x at most 1920 - 1536
    // = 384.
    EXPECT_LE(window.x + gfx::windowwidth, 1920);
    EXPECT_LE(window.y + gfx::windowheight, 1080);
    EXPECT_GE(window.x, 0);
  }
}

}  // namespace
