/*
 * Checks the sizes gfx derives from the window size and scale mode, the requests it makes of its
 * window, and what happens to the frame's pixels across a resize or a background restore. The
 * geometry fixture hands gfx a window that only records calls, so tests compare exact strings
 * instead of opening anything. Most of the state is global in gfx: each test starts from
 * gfx::reset and gfx::init, and the inherited TearDown resets it again. New sizes take effect
 * through resize, which runs the window size, layout and buffer steps in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/gfx.h"
#include "tests/render/framefixture.h"

namespace {

// Records what gfx asks of the window; its frame is 10 x 30 pixels.
class fakewindow : public gfxwindow {
 public:
  // These margins are what turns an inner size into an outer one in the recorded strings: 800 x
  // 600 is requested as 810 x 630.
  void framesize(int& bx, int& by) override {
    bx = 10;
    by = 30;
  }
  void setoutersize(int w, int h) override {
    calls.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
  }
  void setminimumoutersize(int w, int h) override {
    calls.push_back("minimum " + std::to_string(w) + "x" + std::to_string(h));
  }
  void setframerate(int fps) override { calls.push_back("rate " + std::to_string(fps)); }
  std::vector<std::string> calls;
};

class geometry : public framefixture {
 protected:
  // Does not call the base SetUp, so no 16 x 12 frame is made and gfx stays as init left it. The
  // test of the initial values depends on that.
  void SetUp() override {
    gfx::reset();
    gfx::init(&win);
  }
  void resize(int w, int h) {
    gfx::changewindowsize(w, h);
    gfx::updatelayout();
    gfx::remakebuffers();
  }
  // gfx::init receives its address. The base TearDown calls gfx::reset before the fixture's
  // members are destroyed, so the window outlives the test's use of gfx.
  fakewindow win;
};

TEST_F(geometry, fixedvaluesafterinit) {
  EXPECT_EQ(gfx::linesize, 20);
  EXPECT_EQ(gfx::linespacing, 20);
  EXPECT_EQ(gfx::buttonheight, 26);
  EXPECT_EQ(gfx::patternheight, 24);
  EXPECT_EQ(gfx::pianorollposition, 200);
  EXPECT_EQ(gfx::zoom, 4);
  EXPECT_EQ(gfx::patternwidth, 108);
  EXPECT_EQ(gfx::min_windowwidth, 768);
  EXPECT_EQ(gfx::min_windowheight, 400);
  EXPECT_EQ(gfx::updatebackground, 5);
  // A product of 1 stands for the 1 x 1 start-up frame, which lasts until the buffers are remade.
  EXPECT_EQ(gfx::framewidth * gfx::frameheight, 1);
}

TEST_F(geometry, zoomsetsthecolumnwidth) {
  // The widths follow 44 + 16 * zoom: zoom 1 gives 60, and zoom 4 gives the 108 found after init.
  const int widths[] = {60, 76, 92, 108};
  for (int z = 1; z <= 4; z++) {
    gfx::setzoomlevel(z);
    EXPECT_EQ(gfx::zoom, z);
    EXPECT_EQ(gfx::patternwidth, widths[z - 1]);
  }
}

struct sizecase {
  int scale, w, h;
  int sw, sh, midw, midh, managerx, editorheight, rows;
};

TEST_F(geometry, derivedfromthewindow) {
  // Scale 1 divides the window by 1.5, so 1153 x 691 becomes 768 x 460. The rows agree with (sh -
  // 200) / 20 truncated: 777 gives 28 and 460 gives 13. The editor height agrees with (h - 180) /
  // 12 on the unscaled window height: 690 gives 42, where the scaled 460 would give only 23.
  const sizecase cases[] = {
      {0, 768, 560, 768, 560, 384, 280, 652, 31, 18},
      {1, 1152, 690, 768, 460, 384, 230, 652, 42, 13},
      {0, 768, 540, 768, 540, 384, 270, 652, 30, 17},
      {1, 1153, 691, 768, 460, 384, 230, 652, 42, 13},  // truncated, never rounded
      {0, 1001, 777, 1001, 777, 500, 388, 885, 49, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " scale " + std::to_string(c.scale));
    // The scale comes before the resize because the layout worked out there depends on it. Cases
    // share one gfx state, so each one sets both.
    gfx::changescalemode(c.scale);
    resize(c.w, c.h);
    EXPECT_EQ(gfx::windowwidth, c.w);
    EXPECT_EQ(gfx::windowheight, c.h);
    EXPECT_EQ(gfx::screenwidth, c.sw);
    EXPECT_EQ(gfx::screenheight, c.sh);
    EXPECT_EQ(gfx::screenwidthmid, c.midw);
    EXPECT_EQ(gfx::screenheightmid, c.midh);
    EXPECT_EQ(gfx::patternmanagerx, c.managerx);
    EXPECT_EQ(gfx::patterneditorheight, c.editorheight);
    EXPECT_EQ(gfx::notesonscreen, c.rows);
    // the frame is in window pixels whatever the scale
    EXPECT_EQ(gfx::framewidth, c.w);
    EXPECT_EQ(gfx::frameheight, c.h);
    EXPECT_EQ(gfx::backbuffer.size(), size_t(c.w) * size_t(c.h));
    EXPECT_EQ(gfx::backbuffercache.size(), gfx::backbuffer.size());
  }
}

TEST_F(geometry, windowgetsthesizeplusitsframeunlessfullscreen) {
  gfx::changewindowsize(800, 600);
  // The third argument marks full screen: the size is stored, but no second request reaches the
  // window.
  gfx::changewindowsize(900, 700, true);
  EXPECT_EQ(win.calls, (std::vector<std::string>{"size 810x630"}));
  EXPECT_EQ(gfx::windowboundsx, 10);
  EXPECT_EQ(gfx::windowboundsy, 30);
  EXPECT_EQ(gfx::windowwidth, 900);  // stored all the same
}

TEST_F(geometry, scalemodesetstheminimum) {
  gfx::changescalemode(1);
  EXPECT_EQ(gfx::scalemode, 1);
  EXPECT_EQ(gfx::min_windowwidth, 1152);
  EXPECT_EQ(gfx::min_windowheight, 690);
  gfx::changescalemode(0);
  EXPECT_EQ(gfx::scalemode, 0);
  EXPECT_EQ(gfx::min_windowwidth, 768);
  EXPECT_EQ(gfx::min_windowheight, 540);
  gfx::changescalemode(7);  // a stray stored value means scale 1.5
  EXPECT_EQ(gfx::scalemode, 1);
  // The limits in gfx are inner sizes, while the window is told outer ones: 1152 + 10 by 690 + 30
  // gives 1162x720.
  EXPECT_EQ(win.calls, (std::vector<std::string>{"minimum 1162x720", "minimum 778x570", "minimum 1162x720"}));
}

struct minimumcase {
  int w, h;
  const char* call;  // nullptr: no resize
};

TEST_F(geometry, forceminimumsizegrowsonlytheoffendingside) {
  gfx::changescalemode(0);  // minimum 768 x 540
  const minimumcase cases[] = {
      {700, 500, "size 778x570"},  // both below: the minimum
      {700, 900, "size 778x930"},  // only the width
      {1000, 300, "size 1010x570"}, {768, 540, nullptr}, {2000, 1500, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    gfx::changewindowsize(c.w, c.h, true);  // full screen: the window is not sized here
    // Drops the request left by changescalemode or by the previous case, so what remains comes
    // from forceminimumsize alone.
    win.calls.clear();
    gfx::forceminimumsize();
    if (c.call) {
      EXPECT_EQ(win.calls, (std::vector<std::string>{c.call}));
    } else {
      EXPECT_TRUE(win.calls.empty());
    }
  }
}

TEST_F(geometry, frameratechangesonlywhendifferent) {
  // The first 30 reaches the window, so a fresh gfx must not count as running at 30 already.
  gfx::changeframerate(30);
  gfx::changeframerate(30);
  gfx::changeframerate(15);
  gfx::changeframerate(15);
  gfx::changeframerate(30);
  EXPECT_EQ(win.calls, (std::vector<std::string>{"rate 30", "rate 15", "rate 30"}));
}

TEST_F(geometry, resizekeepstheoldframeatthetopleft) {
  resize(8, 6);
  gfx::fillrect(0, 0, 8, 6, 16);
  // Cleared so that the 5 expected below can only have been set by the resize.
  gfx::updatebackground = 0;
  // Wider and shorter at once. The row length changes from 8 to 10, so pixel (0, 1) moves from
  // index 8 to index 10 and a flat copy of the buffer would shear the picture. The new columns
  // hold 0, which is black.
  resize(10, 4);
  EXPECT_EQ(gfx::updatebackground, 5);
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 10; x++) EXPECT_EQ(at(x, y), x < 8 ? rgbof(16) : 0u) << x << "," << y;
}

TEST_F(geometry, backgroundcacheroundtrip) {
  resize(6, 6);
  gfx::fillrect(0, 0, 6, 6, 5);
  gfx::cachebackground();
  gfx::fillrect(1, 1, 2, 2, 0);
  gfx::restorebackground();
  EXPECT_EQ(count(rgbof(5)), 36);
}

TEST_F(geometry, renderpresentsthroughthehook) {
  // Static, so the lambda can use it without a capture. It is zeroed separately because the
  // initialiser runs only once, even if the test is repeated in one process.
  static int presented = 0;
  presented = 0;
  gfx::render();  // no hook yet: nothing happens
  gfx::presenthook = [] { presented++; };
  gfx::render();
  EXPECT_EQ(presented, 1);
}

}  // namespace
