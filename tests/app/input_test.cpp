// The input step: stage order, click lifetime through the loop, the menu bar,
// dialogs' spent releases and songs handed over.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/filecommands.h"
#include "platform/singleinstance.h"
#include "tests/app/appfixture.h"

namespace {

// The hooks append to a static list, which lambdas without captures can reach. Being static it
// outlives each test, so SetUp empties it.
class inputstep : public appfixture {
 protected:
  static inline std::vector<std::string> seen;
  void SetUp() override { seen.clear(); }
};

struct menucase {
  int x;    // logical pixels, at 768 wide: slots of 182
  int tab;  // -1: full screen toggled
};

// The first and last pixel of each slot: (768 - 40) / 4 = 182, so 181 still belongs to FILE and
// 182 opens ARRANGEMENT. The last 40 pixels, from 4 * 182 = 728, are the full-screen box.
constexpr menucase menucases[] = {
    {0, control::MENUTAB_FILE},
    {181, control::MENUTAB_FILE},
    {182, control::MENUTAB_ARRANGEMENT},
    {363, control::MENUTAB_ARRANGEMENT},
    {364, control::MENUTAB_INSTRUMENT},
    {545, control::MENUTAB_INSTRUMENT},
    {546, control::MENUTAB_ADVANCED},
    {727, control::MENUTAB_ADVANCED},
    {728, -1},
    {767, -1},
};

TEST_F(inputstep, menubarclicks) {
  // What the tour finds reported when its stage comes.
  static std::vector<std::string> conditions;
  Main::onstage = [](const char* part) {
    if (std::string_view(part) == "tour" && guiclass::helpcondition_set != "nothing")
      conditions.push_back(guiclass::helpcondition_set);
  };
  for (const auto& c : menucases) {
    SCOPED_TRACE("x " + std::to_string(c.x));
    conditions.clear();
    window = platform::headlesswindow();
    settings = platform::memorysettings();
    startandsettle();
    control::currenttab = control::MENUTAB_HELP;  // a click on the first slot opens FILE from here too
    click(c.x, 20);
    if (c.tab < 0) {
      EXPECT_TRUE(control::fullscreen);
      EXPECT_TRUE(window.fullscreen());
      EXPECT_EQ(platform::getint(settings, "fullscreen"), 1);  // saved at once
    } else {
      EXPECT_EQ(control::currenttab, c.tab);
      EXPECT_FALSE(control::fullscreen);
    }
    const std::vector<std::string> want =
        c.tab == control::MENUTAB_ARRANGEMENT  ? std::vector<std::string>{"changetab_arrangement"}
        : c.tab == control::MENUTAB_INSTRUMENT ? std::vector<std::string>{"changetab_instrument"}
                                               : std::vector<std::string>{};
    EXPECT_EQ(conditions, want);
  }
}

// At x 300 one row higher this click would open ARRANGEMENT, so only y keeps the tab unchanged.
TEST_F(inputstep, clickbelowthemenubarchangesnotab) {
  startandsettle();
  click(300, 21);
  EXPECT_EQ(control::currenttab, control::MENUTAB_FILE);
}

TEST_F(inputstep, stagesinorder) {
  Main::onstage = [](const char* part) {
    if (std::string_view(part).substr(0, 4) != "draw") seen.emplace_back(part);  // the input step's alone
  };
  startandsettle();
  moveto(300, 100);
  press(300, 100);
  seen.clear();
  steps(1);
  const std::vector<std::string> want{"toolkit", "hover",   "copypaste", "lists",    "panel",
                                      "held",    "release", "wheel",     "keyboard", "tour"};
  EXPECT_EQ(seen, want);
}

TEST_F(inputstep, patterneditingtakesaclickonagridcell) {
  static KeyPoll* keys;
  keys = nullptr;
  Main::onstage = [](const char* part) {
    const std::string_view p = part;
    if (p == "patternediting" && keys != nullptr) seen.push_back(keys->click ? "edit click" : "edit");
    if (p == "panel") seen.emplace_back(part);
  };
  startandsettle();
  keys = &app->key;
  seen.clear();
  click(300, 300);
  EXPECT_EQ(seen, (std::vector<std::string>{"edit click", "edit"}));
  EXPECT_EQ(control::musicbox[0].numnotes, 1);  // the click placed a note
  seen.clear();
  control::currentbox = -1;  // no pattern: the click goes elsewhere
  click(300, 300);
  EXPECT_EQ(seen, std::vector<std::string>{"panel"});
}

TEST_F(inputstep, aclickisseenbyonestepevenwhenseveralrun) {
  static KeyPoll* keys;
  keys = nullptr;
  Main::onstage = [](const char* part) {
    if (std::string_view(part) == "toolkit" && keys != nullptr)
      seen.push_back(keys->click ? "click" : keys->press ? "press" : "-");
  };
  startandsettle();
  keys = &app->key;
  press(300, 300);
  seen.clear();
  now += 3 * Main::_rate + 1;  // three steps due in one tick
  app->tick();
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "press", "press"}));
}

// The button is already up when the step runs, yet the click must still count: x 300 lies in the
// ARRANGEMENT slot, 182 to 363. It must also be gone afterwards, so that the next step does not
// repeat it.
TEST_F(inputstep, atapbetweenstepsactsonce) {
  startandsettle();
  press(300, 10);
  release(300, 10);  // both before the next step, as a touchpad tap sends them
  steps(1);
  EXPECT_EQ(control::currenttab, control::MENUTAB_ARRANGEMENT);
  EXPECT_FALSE(app->key.click);
}

TEST_F(inputstep, adialogsreleaseisputright) {
  startandsettle();
  press(300, 300);
  steps(1);
  EXPECT_TRUE(app->key.press);
  // No release event is pushed, so this flag alone has to clear the held button. The step clears
  // the flag as well, making it good for one use.
  control::fixmouseclicks = true;  // a dialog took the button's release
  steps(1);
  EXPECT_FALSE(app->key.press);
  EXPECT_FALSE(control::fixmouseclicks);
  EXPECT_FALSE(control::clicklist);  // not held any more: nothing is spent
}

// An input event sets the count to 5 and the frame drawn in the same step takes one off, hence 4.
// The ten steps in between run it down to 0, so the second 4 can only come from the wheel.
TEST_F(inputstep, keysandbuttonsredrawthebackground) {
  startandsettle();
  steps(10);
  EXPECT_EQ(gfx::updatebackground, 0);
  keydown(39);  // Right
  steps(1);
  EXPECT_TRUE(control::press_right);
  EXPECT_EQ(gfx::updatebackground, 4);
  keyup(39);
  steps(10);
  window.push(platform::windowevent::wheelturn(-1));
  steps(1);
  EXPECT_EQ(gfx::updatebackground, 4);
}

// While keyheld is set, keys that are down are not reported as pressed. Letting go of Space is not
// enough to lift it, because Left is still down; it ends with the step that finds both released.
TEST_F(inputstep, keyheldwaitsforallsixkeys) {
  startandsettle();
  control::keyheld = true;  // Space has just toggled playback
  keydown(32);
  keydown(37);
  steps(1);
  EXPECT_FALSE(control::press_space);
  EXPECT_FALSE(control::press_left);
  keyup(32);
  steps(1);
  EXPECT_TRUE(control::keyheld);  // Left still down
  keyup(37);
  steps(1);
  EXPECT_FALSE(control::keyheld);
}

// A song file as SAVE writes it, with a tempo the start-up song does not have.
std::string savedsong(const std::string& name, int bpm) {
  // The process id keeps test processes running side by side from overwriting each other's files.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zlapp-" + std::to_string(::getpid()) + "-" + name + ".vebo"))
                               .string();
  control::reset();
  control::bpm = bpm;
  EXPECT_TRUE(files::onsavevebo(path).ok);
  // Puts the default tempo back, so a test that later finds the saved one knows it came from the
  // file.
  control::reset();
  return path;
}

TEST_F(inputstep, songfromthecommandlineopensafterstartup) {
  const std::string path = savedsong("a", 95);
  // No step is run after this, so the song must already be loaded when the constructor returns.
  start(path);
  EXPECT_EQ(control::bpm, 95);
  EXPECT_EQ(control::message, "SONG LOADED");
  EXPECT_EQ(control::invokefile, "null");
  EXPECT_EQ(control::loadinvokefile, nullptr);  // not loaded inside init, before the drawing surface
  std::filesystem::remove(path);
}

// A file that can't be opened must leave the start-up song at 120, show some message other than
// the success one, and let the main loop go on running.
TEST_F(inputstep, abrokensongfromthecommandlinestartsthedefaultsong) {
  start("/nonexistent/folder/a.vebo");
  EXPECT_EQ(control::bpm, 120);
  EXPECT_NE(control::message, "SONG LOADED");
  EXPECT_GT(control::messagedelay, 0);  // why not, on the status line
  steps(3);
  EXPECT_FALSE(app->quitting());
}

TEST_F(inputstep, songhandedoverwhilerunningopensatonce) {
  const std::string b = savedsong("b", 100), c = savedsong("c", 140);
  platform::scriptedhandovers source;
  // Set before starting, because the pointer is copied into the program's parts at that moment.
  handovers = &source;
  startandsettle();
  EXPECT_EQ(control::bpm, 120);
  source.push(b);
  source.push(c);
  // Both songs are already waiting, but a step takes just one, in the order pushed: 100 first,
  // then 140.
  steps(1);
  EXPECT_EQ(control::bpm, 100);  // one per step
  EXPECT_EQ(control::message, "SONG LOADED");
  steps(1);
  EXPECT_EQ(control::bpm, 140);
  std::filesystem::remove(b);
  std::filesystem::remove(c);
}

}  // namespace
