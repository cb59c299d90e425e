// The screen settings: first run, persistence across starts, damaged stores.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/app/appfixture.h"

namespace {

using platform::settingkey::firstrun;

// Starts the whole app on a prepared settings store and checks what reaches the globals in gfx,
// control and guiclass, the window, and the store itself. The fixture keeps `settings` and
// `window` apart from `app`, so a second start() acts as a later run on the same store. Window
// sizes are read only after some steps have run.
class screensettings : public appfixture {};

TEST_F(screensettings, firstrunseedsthestore) {
  start();
  EXPECT_TRUE(app->firstrun());
  // The whole text is compared, so a new key or a changed order fails here too. The stored
  // firstrun=1 means a first run has happened, although app->firstrun() is true during this one.
  EXPECT_EQ(settings.text(),
            "buffersize=2048\nfullscreen=0\nwindowsize=2\nfirstrun=1\nscalemode=0\nwindowwidth=768\n"
            "windowheight=560\n");
  EXPECT_EQ(control::buffersize, 2048);
}

TEST_F(screensettings, firstrunopensthewelcomewindowandspendsthepress) {
  welcomedialog = true;
  start();
  EXPECT_EQ(guiclass::helpwindow, "firstrun");
  EXPECT_TRUE(control::clicklist);
  // helpwindow is static and would carry "firstrun" into the second start, so guiclass is reset
  // along with the app.
  app.reset();
  guiclass::reset();
  start();  // the second start is not a first run
  EXPECT_EQ(guiclass::helpwindow, "nothing");
  EXPECT_FALSE(app->firstrun());
}

TEST_F(screensettings, persistacrosstwostarts) {
  startandsettle();
  app->changescalemode(1);           // the ADVANCED tab's SCALE UP
  steps(10);                         // forced resize, minimum enforced: 1152 x 690
  // The click is placed from gfx::screenwidth, so the resize above has to be finished first.
  click(gfx::screenwidth - 20, 10);  // full screen
  steps(20);
  EXPECT_TRUE(window.fullscreen());
  EXPECT_EQ(platform::getint(settings, "fullscreen"), 1);
  EXPECT_EQ(platform::getint(settings, "scalemode"), 1);

  // With a new window, the full screen seen below has to come from the store and not from the
  // earlier run.
  window = platform::headlesswindow();
  start();  // a new run on the same store, in a new window
  EXPECT_FALSE(app->firstrun());
  EXPECT_TRUE(control::fullscreen);
  EXPECT_TRUE(window.fullscreen());
  EXPECT_EQ(gfx::scalemode, 1);
  EXPECT_EQ(gfx::min_windowwidth, 1152);
}

TEST_F(screensettings, windowsizeistakenfromthestore) {
  settings.set("firstrun", "1");
  settings.set("windowwidth", "1000");
  settings.set("windowheight", "700");
  start();
  steps(8);
  EXPECT_EQ(gfx::windowwidth, 1000);
  EXPECT_EQ(gfx::windowheight, 700);
  EXPECT_EQ(gfx::framewidth, 1000);
}

// width and height are not compared when fullscreen is true.
struct damagedcase {
  const char* name;
  const char* text;  // the store's contents
  int width, height, scalemode;
  bool fullscreen;
  int buffersize;
};

// Missing or unreadable values give the defaults: "12abc" gives 560, not 12. Readable sizes are
// clamped instead: a height of -100000 becomes 540, below the default 560, and 100000 becomes
// 4320. Scale mode 7 ends as 1.
const damagedcase damagedcases[] = {
    {"empty", "", 768, 560, 0, false, 2048},
    {"negative sizes", "windowwidth=-5\nwindowheight=-100000\n", 768, 540, 0, false, 2048},
    {"huge sizes", "windowwidth=100000\nwindowheight=100000\n", 7680, 4320, 0, false, 2048},
    {"past int", "windowwidth=99999999999999999999\nwindowheight=12abc\n", 768, 560, 0, false, 2048},
    {"below the 1.5 minimum", "scalemode=1\nwindowwidth=800\nwindowheight=600\n", 1152, 690, 1, false, 2048},
    {"odd scale mode and full screen", "buffersize=4096\nscalemode=7\nfullscreen=-3\n", 1152, 690, 1, true,
     4096},
    {"words", "scalemode=big\nfullscreen=yes\nbuffersize=lots\n", 768, 560, 0, false, 2048},
    {"buffer sizes not offered", "buffersize=1000\n", 768, 560, 0, false, 2048},
    {"a buffer size offered", "buffersize=8192\n", 768, 560, 0, false, 8192},
};

TEST_F(screensettings, damagedvaluesgivesanevalues) {
  for (const auto& c : damagedcases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own store and window, so no size carries over from the row before.
    settings = platform::memorysettings(c.text);
    window = platform::headlesswindow();
    start();
    steps(10);
    EXPECT_EQ(gfx::scalemode, c.scalemode);
    EXPECT_EQ(control::fullscreen, c.fullscreen);
    EXPECT_EQ(control::buffersize, c.buffersize);
    if (!c.fullscreen) {
      EXPECT_EQ(gfx::windowwidth, c.width);
      EXPECT_EQ(gfx::windowheight, c.height);
      // The back buffer follows the window with one element per pixel: 768 x 560 gives 430080.
      EXPECT_EQ(gfx::backbuffer.size(), size_t(c.width) * size_t(c.height));
    }
  }
}

// The real file: binary junk where the settings should be.
TEST_F(screensettings, binaryjunkfilestartswithdefaults) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zlapp-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "zavolirrum_settings").string();
  {
    std::ofstream f(path, std::ios::binary);
    // 7919 is odd, so every 256 steps go through all byte values, zero and line feed included, and
    // the junk is the same on each run.
    for (int i = 0; i < 4096; i++) f.put(char((i * 7919) & 0xFF));
    // The leading line feed puts windowwidth on a line of its own after the junk. 0x300 would be
    // 768 in hexadecimal, but the height expected is the default 560.
    f << "\nwindowwidth=\xff\xfe\nwindowheight=0x300\n";
  }
  {
    platform::filesettings store(path);
    app = std::make_unique<Main>(headlessparts(store));
    steps(10);
    EXPECT_EQ(gfx::windowwidth, 768);
    EXPECT_EQ(gfx::windowheight, 560);
    EXPECT_EQ(gfx::scalemode, 0);
    EXPECT_FALSE(control::fullscreen);
    // `app` belongs to the fixture and `store` to this block, so the app has to end before the
    // store does.
    app.reset();
  }
  platform::filesettings reread(path);  // written back readable
  EXPECT_EQ(platform::getint(reread, "windowwidth"), 768);
  EXPECT_EQ(platform::getint(reread, "firstrun"), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
