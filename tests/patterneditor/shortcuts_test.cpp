// The keyboard shortcuts with their repeat timing in logic steps, and the wheel.
#include "gui/shortcuts/shortcuts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/filecommands.h"
#include "model/history/history.h"
#include "tests/patterneditor/editorfixture.h"

namespace {

// Letter keys use the code of their capital in ASCII, so A is 65 and W is 87.
constexpr int codeshift = 16, codectrl = 17, codeenter = 13, codespace = 32;
constexpr int codeleft = 37, codeup = 38, coderight = 39, codedown = 40;
constexpr int codea = 65, codec = 67, coded = 68, codes = 83, codev = 86, codew = 87;

// Adds one helper to the shared editor fixture: press a key, sample a value after each logic step,
// let go. The expected lists in these tests are compared with what it returns, so entry 0 is the
// state after the first step with the key down.
class keys : public editorfixture {
 protected:
  // Holds `code` (with Shift when asked) for n steps and records `value` after each one.
  std::vector<int> hold(int code, bool shift, int n, const std::function<int()>& value) {
    // Shift goes down before the key and comes up after it, so no step sees the key without its
    // modifier.
    if (shift) keydown(codeshift);
    keydown(code);
    std::vector<int> seen;
    for (int i = 0; i < n; i++) {
      steps(1);
      seen.push_back(value());
    }
    keyup(code);
    if (shift) keyup(codeshift);
    // One more step runs with the keys up, so the release is processed before the next press. Its
    // value is not recorded.
    steps(1);
    return seen;
  }
};

// Follows the current box, while the tests set musicbox[0] directly, so the two agree only while
// currentbox is 0.
int viewrow() { return control::musicbox[size_t(control::currentbox)].start; }
int viewstart() { return control::arrange.viewstart; }
int notelength() { return control::notelength; }
int zoom() { return gfx::zoom; }

// A held key acts on steps 1, 4 and 7. Down from row 46 gives 45 on step 1, 44 on step 4 and 43 on
// step 7. Zooming has no such delay: from 4 it reaches 3, 2, 1 on three steps in a row, while the
// note length changed by the same keys keeps the slower rhythm.
TEST_F(keys, heldkeysactatonceandtheneverythirdstep) {
  struct kase {
    const char* name;
    int code;
    bool shift;
    // The height of the mouse decides what Shift with an arrow does: at 400 it is over the editor
    // and only the note length changes, at 100 it is above it and the zoom changes too.
    int mousey;
    std::function<void()> setup;
    std::function<int()> value;
    std::vector<int> want;  // after each of 7 steps
  } cases[] = {
      {"Down",
       codedown,
       false,
       400,
       [] { control::musicbox[0].start = 46; },
       viewrow,
       {45, 45, 45, 44, 44, 44, 43}},
      {"S",
       codes,
       false,
       400,
       [] { control::musicbox[0].start = 46; },
       viewrow,
       {45, 45, 45, 44, 44, 44, 43}},
      {"Up",
       codeup,
       false,
       400,
       [] { control::musicbox[0].start = 46; },
       viewrow,
       {47, 47, 47, 48, 48, 48, 49}},
      {"W",
       codew,
       false,
       400,
       [] { control::musicbox[0].start = 46; },
       viewrow,
       {47, 47, 47, 48, 48, 48, 49}},
      {"Down stops at the filter row",
       codedown,
       false,
       400,
       [] { control::musicbox[0].start = 1; },
       viewrow,
       {0, 0, 0, -1, -1, -1, -1}},
      {"Up stops at the roll's top",
       codeup,
       false,
       400,
       [] { control::musicbox[0].start = 85; },
       viewrow,
       {86, 86, 86, 86, 86, 86, 86}},
      {"Right",
       coderight,
       false,
       400,
       [] { control::arrange.viewstart = 0; },
       viewstart,
       {1, 1, 1, 2, 2, 2, 3}},
      {"D stops at 1000",
       coded,
       false,
       400,
       [] { control::arrange.viewstart = 999; },
       viewstart,
       {1000, 1000, 1000, 1000, 1000, 1000, 1000}},
      {"Left",
       codeleft,
       false,
       400,
       [] { control::arrange.viewstart = 5; },
       viewstart,
       {4, 4, 4, 3, 3, 3, 2}},
      {"A stops at 0",
       codea,
       false,
       400,
       [] { control::arrange.viewstart = 1; },
       viewstart,
       {0, 0, 0, 0, 0, 0, 0}},
      {"Shift+Up lengthens",
       codeup,
       true,
       400,
       [] { control::notelength = 1; },
       notelength,
       {2, 2, 2, 3, 3, 3, 4}},
      {"Shift+Right lengthens",
       coderight,
       true,
       400,
       [] { control::notelength = 1; },
       notelength,
       {2, 2, 2, 3, 3, 3, 4}},
      {"Shift+Left shortens to 1",
       codeleft,
       true,
       400,
       [] { control::notelength = 3; },
       notelength,
       {2, 2, 2, 1, 1, 1, 1}},
      {"Shift+Up over the editor leaves the zoom",
       codeup,
       true,
       400,
       [] { gfx::setzoomlevel(2); },
       zoom,
       {2, 2, 2, 2, 2, 2, 2}},
      {"Shift+Down above: zoom every step",
       codedown,
       true,
       100,
       [] { gfx::setzoomlevel(4); },
       zoom,
       {3, 2, 1, 1, 1, 1, 1}},
      {"Shift+Down above: and the length",
       codedown,
       true,
       100,
       [] { control::notelength = 5; },
       notelength,
       {4, 4, 4, 3, 3, 3, 2}},
      {"Shift+Right above: zoom up to 4",
       coderight,
       true,
       100,
       [] { gfx::setzoomlevel(2); },
       zoom,
       {3, 4, 4, 4, 4, 4, 4}},
      {"Shift+Left: no arrangement scroll",
       codeleft,
       true,
       400,
       [] { control::arrange.viewstart = 5; },
       viewstart,
       {5, 5, 5, 5, 5, 5, 5}},
  };
  for (const kase& c : cases) {
    SCOPED_TRACE(c.name);
    steps(3);  // the previous case's delay runs out
    c.setup();
    // The mouse is placed before the key goes down, since the first step already acts on its
    // position.
    moveto(300, c.mousey);
    EXPECT_EQ(hold(c.code, c.shift, 7, c.value), c.want);
  }
}

// A key pressed while Control is held stays a shortcut until it is let go: when Control
// comes up first (a step or more before the key), the key does not scroll in between.
// Let go again and pressed alone, the same key scrolls as usual.
TEST_F(keys, akeypressedwithcontrolstaysashortcutuntilletgo) {
  // The process id in the name keeps test runs going on at the same time from saving over each
  // other's file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zlchord-" + std::to_string(::getpid()) + ".vebo")).string();
  ASSERT_TRUE(files::onsavevebo(path).ok);  // Ctrl+S saves to it, with no dialog
  struct kase {
    const char* name;
    int code;
    std::function<int()> value;
    int alone;  // the value after the key alone, held for one step
  } cases[] = {
      {"Up", codeup, viewrow, 47},        {"Down", codedown, viewrow, 45},  {"W", codew, viewrow, 47},
      {"S", codes, viewrow, 45},          {"Left", codeleft, viewstart, 4}, {"A", codea, viewstart, 4},
      {"Right", coderight, viewstart, 6}, {"D", coded, viewstart, 6},
  };
  for (const kase& c : cases) {
    // Control can be let go after a step has seen both keys, or before any step has run. In the
    // second case Control is already up at the first step, and the key must still count as part of
    // the shortcut.
    for (const bool sameinstant : {false, true}) {
      SCOPED_TRACE(std::string(c.name) +
                   (sameinstant ? ", Control up before any step" : ", Control up a step later"));
      steps(3);  // the previous case's delay runs out
      control::musicbox[0].start = 46;
      control::arrange.viewstart = 5;
      moveto(300, 400);
      // This is 46 for the row keys and 5 for the bar keys, as set just above.
      const int before = c.value();
      keydown(codectrl);
      keydown(c.code);
      if (!sameinstant) steps(1);
      keyup(codectrl);
      // The fourth step is where a held key would repeat, so four steps catch both an immediate
      // scroll and a delayed one.
      for (int i = 0; i < 4; i++) {  // past the repeat delay
        steps(1);
        EXPECT_EQ(c.value(), before) << "step " << i << " after Control came up";
      }
      keyup(c.code);
      steps(1);
      EXPECT_EQ(c.value(), before);
      // Three idle steps let the repeat delay run out, so the press that follows is judged as a
      // fresh one.
      steps(3);
      keydown(c.code);
      steps(1);
      keyup(c.code);
      steps(1);
      // One press moves by one: row 46 becomes 47 or 45, and bar 5 becomes 6 or 4.
      EXPECT_EQ(c.value(), c.alone) << "alone, the key scrolls";
    }
  }
  history::clear();
  // The checks in the loop are EXPECTs, which do not leave the test, so a failed case still gets
  // here and the file is removed.
  std::filesystem::remove(path);
}

// Up never moves the view down: on a roll shorter than the screen it does nothing.
TEST_F(keys, upstayswithinshortrollsandkits) {
  struct kase {
    const char* name;
    const char* voice;
    int key, scale, from;
    std::vector<int> want;
  } cases[] = {
      {"B 5th chord, 16 rows", "Grand Piano", 11, control::CHORD_5TH, 6, {6, 6, 6, 6}},
      {"B 5th chord at the bottom", "Grand Piano", 11, control::CHORD_5TH, 0, {0, 0, 0, 0}},
      {"Simple Drumkit, 8 drums", "Simple Drumkit", 0, control::SCALE_NORMAL, 0, {0, 0, 0, 0}},
      {"Tolvar Drumkit, 38 drums: up to 26",
       "Tolvar Drumkit",
       0,
       control::SCALE_NORMAL,
       25,
       {26, 26, 26, 26}},
  };
  for (const kase& c : cases) {
    SCOPED_TRACE(c.name);
    steps(3);
    control::musicbox[0].clear();
    // Each case starts from the piano and then changes the voice, so the drum kits are reached by
    // a voice change on an existing pattern.
    usepattern("Grand Piano", c.key, c.scale);
    control::changeinstrumentvoice(std::string_view(c.voice));
    // The start row is set last, so nothing done by the pattern or voice setup can replace it.
    pattern().start = c.from;
    // With 38 drums the view stops at 26, which leaves 12 rows from there up. The same margin on
    // 16 rows would be row 4, below the starting row 6, so Up has to leave 6 alone instead of
    // pulling the view down to 4.
    EXPECT_EQ(hold(codeup, false, 4, viewrow), c.want);
  }
  // Down still reaches the filter row on the short roll, and no further.
  usepattern("Grand Piano", 11, control::CHORD_5TH);
  pattern().start = 0;
  // The first step goes from 0 to the filter row at -1. The fourth is a repeat step and must not
  // reach -2.
  EXPECT_EQ(hold(codedown, false, 4, viewrow), (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(keys, spaceandentertoggleplaybackoncepress) {
  control::musicplaying = false;
  control::arrange.loopstart = 2;
  control::arrange.loopend = 4;
  // Five steps include the repeat step, so a toggle that repeated would show as a 0 in the list.
  EXPECT_EQ(hold(codespace, false, 5, [] { return int(control::musicplaying); }),
            (std::vector<int>{1, 1, 1, 1, 1}));
  // The position is moved off the loop start, to bar 3 and time 7, so that the rewind done by
  // Enter can be seen.
  control::arrange.currentbar = 3;
  control::looptime = 7;
  EXPECT_EQ(hold(codeenter, false, 3, [] { return int(control::musicplaying); }),
            (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(control::arrange.currentbar, 2);  // back to the loop start
  EXPECT_EQ(control::looptime, 0);
  // A paused song goes on from where it was.
  control::arrange.currentbar = 3;
  // Both values differ from the loop start, so starting with Space would be caught if it rewound.
  control::looptime = 5;
  hold(codespace, false, 1, [] { return 0; });
  EXPECT_TRUE(control::musicplaying);
  EXPECT_EQ(control::arrange.currentbar, 3);
  EXPECT_EQ(control::looptime, 5);

  // An arrow key held through the toggle stops scrolling until all codes are up.
  control::arrange.viewstart = 0;
  // The first step scrolls from 0 to 1. Six steps after the toggle would have room for two more
  // scrolls, yet the view must still be at 1.
  keydown(coderight);
  steps(1);
  keydown(codespace);
  steps(1);
  keyup(codespace);
  steps(6);
  EXPECT_EQ(control::arrange.viewstart, 1);
  keyup(coderight);
  steps(1);
}

TEST_F(keys, ctrlccopiesthelooponcepress) {
  // Bar 1 gets pattern 0 on channel 2. The loop from 1 to 2 copies a single bar, so its end is not
  // included.
  control::arrange.addpattern(1, 2, 0);
  control::arrange.loopstart = 1;
  control::arrange.loopend = 2;
  keydown(codectrl);
  keydown(codec);
  steps(1);
  EXPECT_EQ(control::arrange.copybuffersize, 1);
  EXPECT_EQ(control::arrange.copybuffer[0].channel[2], 0);
  EXPECT_EQ(control::message, "PATTERNS COPIED");
  // Clearing the delay makes it a probe: another copy would show its message again and set it
  // above 0.
  control::messagedelay = 0;
  steps(5);
  EXPECT_EQ(control::messagedelay, 0);  // held: once only
  // Only C is let go. Control stays down, and the second press must still copy.
  keyup(codec);
  steps(1);
  keydown(codec);
  steps(1);
  EXPECT_GT(control::messagedelay, 0);  // pressed again
  keyup(codec);
  keyup(codectrl);
  steps(1);
}

TEST_F(keys, ctrlvpastesonlyoveratimelinecolumn) {
  control::arrange.addpattern(0, 0, 0);
  control::arrange.copy();  // bar 0
  const int before = control::arrange.lastbar;
  keydown(codectrl);
  keydown(codev);
  // The editor is still showing here, so a paste would have no bar to go to.
  steps(2);
  EXPECT_EQ(control::arrange.lastbar, before);  // no column under the mouse
  keyup(codev);
  steps(1);
  app->changetab(control::MENUTAB_ARRANGEMENT);
  control::arrange.viewstart = 2;
  // Three and a half pattern widths is the middle of column 3, well away from the borders of its
  // neighbours.
  moveto(3 * gfx::patternwidth + gfx::patternwidth / 2, 214);  // timeline column 3
  keydown(codev);
  steps(4);
  // The view starts at bar 2 and the mouse is on column 3, so the copy lands in bar 5. Bar 6 stays
  // empty at -1, and lastbar becomes 6, one past the pasted bar.
  EXPECT_EQ(control::arrange.bar[5].channel[0], 0);  // at viewstart + column, once
  EXPECT_EQ(control::arrange.bar[6].channel[0], -1);
  EXPECT_EQ(control::arrange.lastbar, 6);
  keyup(codev);
  keyup(codectrl);
  steps(1);
}

TEST_F(keys, wheelchangesthenotelengthbelowandthezoomabove) {
  moveto(300, 400);
  control::notelength = 2;
  // Each turn gets a step of its own, so two turns take the length from 2 to 3 and then to 4.
  window.push(platform::windowevent::wheelturn(1));
  steps(1);
  window.push(platform::windowevent::wheelturn(1));
  steps(1);
  EXPECT_EQ(control::notelength, 4);
  for (int i = 0; i < 5; i++) {
    // Five turns down are more than enough to go from 4 to the lowest length, 1, and the length
    // must stay there.
    window.push(platform::windowevent::wheelturn(-3));
    steps(1);
  }
  EXPECT_EQ(control::notelength, 1);
  // None of the turns over the editor touched the zoom. Above it, the next turn takes the zoom
  // from 4 to 3 and leaves the length at 1.
  EXPECT_EQ(gfx::zoom, 4);
  moveto(300, 150);
  window.push(platform::windowevent::wheelturn(-1));
  steps(1);
  EXPECT_EQ(gfx::zoom, 3);
  EXPECT_EQ(control::notelength, 1);
}

}  // namespace
