// The frame: menu bar, cached background, lower half, status message, export screen,
// delete box, dragged thumbnail and the order of the overlays.
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/appfixture.h"

namespace {

class frame : public appfixture {
 protected:
  static inline std::vector<std::string> calls;
  static inline int backgrounds = 0;
  void SetUp() override {
    calls.clear();
    backgrounds = 0;
  }
  // The frame's parts as Main reaches them (the input step's are left out).
  static void record(const char* part) {
    if (std::string_view(part).substr(0, 4) == "draw") calls.emplace_back(part);
  }
  static bool called(const std::string& part) {
    for (const std::string& c : calls)
      if (c == part) return true;
    return false;
  }
  static int slotwidth() { return (gfx::screenwidth - 40) / 4; }
  static bool cached(const std::string& text, int colour, bool shadow) {
    return gfx::cachedtextindex.count(text + "_" + std::to_string(colour) +
                                      (shadow ? "_shadow" : "_noshadow")) > 0;
  }
};

struct tabcase {
  int tab;
  int highlighted;    // menu slot filled with colour 5
  const char* first;  // caption of the first slot
};

constexpr tabcase tabcases[] = {
    {control::MENUTAB_FILE, 0, "FILE"},       {control::MENUTAB_ARRANGEMENT, 1, "FILE"},
    {control::MENUTAB_INSTRUMENT, 2, "FILE"}, {control::MENUTAB_ADVANCED, 3, "FILE"},
    {control::MENUTAB_CREDITS, 0, "CREDITS"}, {control::MENUTAB_HELP, 0, "HELP"},
};

TEST_F(frame, menubarshowsthetab) {
  startandsettle();
  for (const auto& c : tabcases) {
    SCOPED_TRACE(c.first + std::to_string(c.tab));
    app->changetab(c.tab);
    steps(1);
    const int w = slotwidth();
    for (int slot = 0; slot < 4; slot++)
      EXPECT_EQ(pixel(slot * w + w - 3, 2), colour(slot == c.highlighted ? 5 : 1));
    EXPECT_TRUE(cached(c.first, 0, true)) << "the first caption in white when current";
    EXPECT_EQ(pixel(4 * w + 2, 2), colour(3));  // the full-screen box
  }
}

TEST_F(frame, backgroundisdrawnforfiveframesafteraninputevent) {
  static bool fromcache;  // the last frame's overlays went onto the cached background
  Main::onstage = [](const char* part) {
    const std::string_view p = part;
    if (p == "drawpatterneditor") backgrounds++;
    if (p == "drawoverlays") fromcache = gfx::backbuffer == gfx::backbuffercache;
  };
  startandsettle();
  control::musicplaying = false;  // stopped: an unchanged frame goes out at 15 a second
  steps(10);
  const int before = backgrounds;
  steps(10);
  EXPECT_EQ(backgrounds, before);  // nothing happened: cached frames only
  moveto(300, 400);
  steps(5);
  EXPECT_EQ(backgrounds, before);  // moving without a button is no input event
  click(300, 400);
  steps(10);
  EXPECT_EQ(backgrounds, before + 6);  // five after the press, renewed by the release
  EXPECT_TRUE(fromcache);              // the last background, copied
  EXPECT_EQ(window.framerate(), 15);   // idle and stopped
}

TEST_F(frame, upperpanelstripesandfilepanels) {
  window = platform::headlesswindow(1200, 600);
  settings.set("windowwidth", "1200");
  settings.set("windowheight", "600");
  startandsettle();
  // t = (1200 - 768) / 4 = 108: panels from 108 and from 1200 - 108 - 384 = 708, 408 wide.
  EXPECT_EQ(pixel(50, 20), colour(1));
  EXPECT_EQ(pixel(50, 22), colour(5));
  EXPECT_EQ(pixel(50, 24), colour(1));
  EXPECT_EQ(pixel(108, 20), colour(5));
  EXPECT_EQ(pixel(600, 24), colour(1));
  EXPECT_EQ(pixel(708, 24), colour(5));
  EXPECT_EQ(pixel(1115, 24), colour(5));
  EXPECT_EQ(pixel(1117, 24), colour(1));
}

TEST_F(frame, nopatternselectedleavesthelowerhalfplain) {
  Main::onstage = record;
  startandsettle();
  control::currentbox = -1;
  for (int tab = 0; tab < 6; tab++) {
    app->changetab(tab);
    calls.clear();
    steps(1);
    EXPECT_FALSE(called("drawpatterneditor"));
    EXPECT_FALSE(called("drawpatterneditor_cursor"));
    EXPECT_EQ(pixel(10, 230), colour(14));
    EXPECT_EQ(pixel(767, 559), colour(14));
  }
}

TEST_F(frame, statusmessageshowsandsinks) {
  startandsettle();
  control::currentbox = -1;  // the lower half plain behind the bar, and no footer over it
  app->changetab(control::currenttab);
  gfx::updatebackground = 5;
  control::showmessage("SONG SAVED");
  steps(1);  // 88
  EXPECT_EQ(pixel(5, 540), colour(16));
  EXPECT_EQ(pixel(5, 539), colour(14));
  EXPECT_TRUE(cached("SONG SAVED", 0, true));
  steps(40);  // 8: the bar has sunk by 4 pixels
  EXPECT_EQ(control::messagedelay, 8);
  EXPECT_EQ(pixel(5, 543), colour(14));
  EXPECT_EQ(pixel(5, 544), colour(16));
  control::showmessage("SONG LOADED");  // replaces it and starts again
  EXPECT_EQ(control::messagedelay, 90);
  steps(45);
  EXPECT_EQ(control::messagedelay, 0);
  EXPECT_EQ(pixel(5, 559), colour(14));
}

TEST_F(frame, exportscreenreplacesthepatterneditor) {
  Main::onstage = record;
  startandsettle();
  control::nowexporting = true;  // started by a click: the background is being redrawn
  gfx::updatebackground = 5;
  calls.clear();
  steps(1);
  const int s = help::slowsine;
  EXPECT_FALSE(called("drawpatterneditor"));
  EXPECT_FALSE(called("drawpatterneditor_cursor"));
  EXPECT_EQ(gfx::updatebackground, 4);  // drawn anew every frame
  // Even bar: vertical stripes 32 wide every 64 pixels from x = slowsine.
  EXPECT_EQ(pixel(s + 64 + 1, 300), colour(1));
  EXPECT_EQ(pixel(s + 64 + 40, 300), colour(14));
  control::arrange.currentbar = 1;  // odd bar: horizontal stripes from y = 220 + slowsine
  steps(1);
  const int s2 = help::slowsine;
  EXPECT_EQ(pixel(700, 220 + s2 + 64 + 1), colour(1));
  EXPECT_EQ(pixel(700, 220 + s2 + 64 + 40), colour(14));
  while (help::slowsine >= 32) steps(1);
  EXPECT_TRUE(cached("NOW EXPORTING AS WAV, PLEASE WAIT", 0, true));
  control::nowexporting = false;
}

TEST_F(frame, deleteboxriseswhileapatternisdragged) {
  startandsettle();
  control::dragaction = 2;
  steps(4);
  EXPECT_EQ(control::trashbutton, 8);
  steps(3);
  EXPECT_EQ(control::trashbutton, 10);
  // Frame (sw - 104, sh - 24) 108 x 28 in colour 12, running 4 pixels past the right edge;
  // body (sw - 100, sh - 20) 100 x 20 in colour 13.
  EXPECT_EQ(pixel(768 - 103, 537), colour(12));
  EXPECT_EQ(pixel(767, 537), colour(12));
  EXPECT_EQ(pixel(760, 545), colour(13));
  EXPECT_TRUE(cached("DELETE?", 0, true));
  control::dragaction = 0;
  steps(3);
  EXPECT_EQ(control::trashbutton, 7);
}

TEST_F(frame, draggedthumbnailfollowsthemouseoncemoved) {
  static int drawnx, drawny, drawnpattern;
  drawnx = drawny = drawnpattern = -1;
  Main::onstage = [](const char* part) {
    if (std::string_view(part) == "drawmusicbox")
      drawnx = control::mx, drawny = control::my, drawnpattern = control::dragpattern;
  };
  startandsettle();
  control::dragaction = 1;
  control::dragpattern = 3;
  control::dragx = 300;
  control::dragy = 100;
  moveto(304, 96);
  steps(1);
  EXPECT_EQ(drawnpattern, -1);  // within 4 pixels: not yet
  moveto(305, 100);
  steps(1);
  EXPECT_EQ(drawnx, 305);
  EXPECT_EQ(drawny, 100);
  EXPECT_EQ(drawnpattern, 3);
}

TEST_F(frame, overlaysinorder) {
  Main::onstage = record;
  startandsettle();
  app->changetab(control::MENUTAB_ARRANGEMENT);
  steps(10);         // background settled
  moveto(700, 100);  // over the pattern list: it is drawn again over the cursors
  steps(1);
  calls.clear();
  steps(1);
  const std::vector<std::string> want{"drawoverlays",
                                      "drawarrangementcursor",
                                      "drawpatternmanager",
                                      "drawtimeline_cursor",
                                      "drawpatternmanager_cursor",
                                      "drawpatterneditor_cursor",
                                      "drawbuttons",
                                      "drawlist"};
  EXPECT_EQ(calls, want);
}

}  // namespace
