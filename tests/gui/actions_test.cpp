// Every button action, clicked at its place on the 768 x 560 screen (margin 0).
#include <functional>
#include <string>
#include <string_view>

#include "tests/gui/guifixture.h"

namespace {

// Adds nothing to guifixture; the separate type gives the tests below a suite name of their own.
class actions : public guifixture {};

// The state under test lives in globals, so before and check are callables run at their moment in
// the case, not stored values. The tab is opened before either of them runs.
struct clickcase {
  const char* name;
  int tab;
  int x, y;                      // where the click lands
  std::function<void()> before;  // the state before the click
  std::function<void()> check;   // what the click must have done
};

// Each case runs on a fresh start at its tab.
const std::vector<clickcase>& clickcases() {
  // Built once and shared. The lambdas capture nothing and read the globals only when called, so
  // the table stays valid while the fixture is torn down and set up between cases.
  static const std::vector<clickcase> cases = {
      {"bpm up", control::MENUTAB_FILE, 695, 185, [] { control::bpm = 120; },
       [] { EXPECT_EQ(control::bpm, 125); }},
      {"bpm up to the top", control::MENUTAB_FILE, 695, 185, [] { control::bpm = 218; },
       [] { EXPECT_EQ(control::bpm, 220); }},
      {"bpm up at the top", control::MENUTAB_FILE, 695, 185, [] { control::bpm = 220; },
       [] { EXPECT_EQ(control::bpm, 220); }},
      {"bpm down", control::MENUTAB_FILE, 605, 185, [] { control::bpm = 120; },
       [] { EXPECT_EQ(control::bpm, 115); }},
      {"bpm down to the floor", control::MENUTAB_FILE, 605, 185, [] { control::bpm = 12; },
       [] { EXPECT_EQ(control::bpm, 10); }},
      {"bpm down at the floor", control::MENUTAB_FILE, 605, 185, [] { control::bpm = 10; },
       [] { EXPECT_EQ(control::bpm, 10); }},
      {"bpm from a damaged song comes back in range", control::MENUTAB_FILE, 695, 185,
       [] { control::bpm = 900; }, [] { EXPECT_EQ(control::bpm, 220); }},
      {"beat division down", control::MENUTAB_FILE, 575, 145, [] { control::barcount = 4; },
       [] { EXPECT_EQ(control::barcount, 3); }},
      {"beat division down at 1", control::MENUTAB_FILE, 575, 145, [] { control::barcount = 1; },
       [] { EXPECT_EQ(control::barcount, 1); }},
      {"beat division up", control::MENUTAB_FILE, 635, 145, [] { control::barcount = 4; },
       [] { EXPECT_EQ(control::barcount, 5); }},
      {"beat division up at 32", control::MENUTAB_FILE, 635, 145, [] { control::barcount = 32; },
       [] { EXPECT_EQ(control::barcount, 32); }},
      {"pattern length up to 17 doubles the grid", control::MENUTAB_FILE, 725, 145,
       [] { control::setboxcount(16); },
       [] {
         // 17 is the first length that needs the half-size boxes: 16 boxes of 44 and 32 boxes of
         // 22 both make 704, while 17 boxes of 44 would make 748.
         EXPECT_EQ(control::boxcount, 17);
         EXPECT_TRUE(control::doublesize);
         EXPECT_EQ(control::boxsize, 22);
       }},
      {"pattern length down to 16 halves it", control::MENUTAB_FILE, 665, 145,
       [] { control::setboxcount(17); },
       [] {
         EXPECT_EQ(control::boxcount, 16);
         EXPECT_FALSE(control::doublesize);
         EXPECT_EQ(control::boxsize, 44);
       }},
      {"pattern length up at 32", control::MENUTAB_FILE, 725, 145, [] { control::setboxcount(32); },
       [] { EXPECT_EQ(control::boxcount, 32); }},
      {"pattern length down at 1", control::MENUTAB_FILE, 665, 145, [] { control::setboxcount(1); },
       [] { EXPECT_EQ(control::boxcount, 1); }},
      {"play while stopped", control::MENUTAB_FILE, 307, 185, [] { control::musicplaying = false; },
       [] { EXPECT_TRUE(control::musicplaying); }},
      {"pause while playing", control::MENUTAB_FILE, 337, 185,
       [] {
         control::musicplaying = true;
         // A loop position other than 0 tells pause from stop: pause must keep the 3, while stop
         // in the next case must bring it to 0.
         control::looptime = 3;
       },
       [] {
         EXPECT_FALSE(control::musicplaying);
         EXPECT_EQ(control::looptime, 3);
       }},
      {"stop while playing goes back to the loop start", control::MENUTAB_FILE, 367, 185,
       [] {
         control::musicplaying = true;
         control::looptime = 3;
       },
       [] {
         EXPECT_FALSE(control::musicplaying);
         EXPECT_EQ(control::looptime, 0);
       }},
      {"stop while stopped only animates", control::MENUTAB_FILE, 367, 185,
       [] {
         control::musicplaying = false;
         // The same 3 as in the playing case, but here it must survive: stop rewinds only a song
         // that is playing.
         control::looptime = 3;
       },
       [] {
         EXPECT_EQ(control::looptime, 3);
         // Proves that the click reached the button. Without this, a click that missed would also
         // leave looptime at 3 and the case would pass.
         EXPECT_EQ(element("stop").pressed > 0, true);
       }},
      {"new song", control::MENUTAB_FILE, 500, 50,
       [] {
         // Both values differ from a new song's 120 bpm and single pattern, so the checks fail if
         // the click does nothing.
         control::bpm = 150;
         control::addmusicbox();
       },
       [] {
         EXPECT_EQ(control::bpm, 120);
         EXPECT_EQ(control::numboxes, 1);
         EXPECT_EQ(control::message, "NEW SONG CREATED");
       }},
      {"CREDITS", control::MENUTAB_FILE, 80, 185, [] {},
       [] { EXPECT_EQ(control::currenttab, control::MENUTAB_CREDITS); }},
      {"HELP", control::MENUTAB_FILE, 210, 185, [] {},
       [] { EXPECT_EQ(control::currenttab, control::MENUTAB_HELP); }},
      {"BACK from CREDITS", control::MENUTAB_CREDITS, 680, 198, [] {},
       [] { EXPECT_EQ(control::currenttab, control::MENUTAB_FILE); }},
      {"BACK from HELP", control::MENUTAB_HELP, 680, 198, [] {},
       [] { EXPECT_EQ(control::currenttab, control::MENUTAB_FILE); }},
      {"swing up", control::MENUTAB_ADVANCED, 307, 151, [] { control::swing = 0; },
       [] { EXPECT_EQ(control::swing, 1); }},
      {"swing up at 10", control::MENUTAB_ADVANCED, 307, 151, [] { control::swing = 10; },
       [] { EXPECT_EQ(control::swing, 10); }},
      {"swing down", control::MENUTAB_ADVANCED, 217, 151, [] { control::swing = 0; },
       [] { EXPECT_EQ(control::swing, -1); }},
      {"swing down at -10", control::MENUTAB_ADVANCED, 217, 151, [] { control::swing = -10; },
       [] { EXPECT_EQ(control::swing, -10); }},
      {"scale up", control::MENUTAB_ADVANCED, 500, 150, [] {},
       [] {
         EXPECT_EQ(gfx::scalemode, 1);
         EXPECT_EQ(element("changescale").text, "SCALE 1.5x");
       }},
      {"add new pattern", control::MENUTAB_ARRANGEMENT, 700, 200, [] {},
       [] {
         // The start-up song has one pattern, so the click makes two. Both fit in the list, which
         // therefore stays at its top.
         EXPECT_EQ(control::numboxes, 2);
         EXPECT_EQ(control::patternmanagerview, 0);
       }},
      {"add new pattern moves the list to show it", control::MENUTAB_ARRANGEMENT, 700, 200,
       [] {
         // Nine added to the one at start-up make ten, and the click makes the eleventh.
         for (int k = 0; k < 9; k++) control::addmusicbox();
       },
       [] {
         EXPECT_EQ(control::numboxes, 11);
         // The list shows six patterns at a time, so the first one in view is 11 - 6 = 5 and the
         // new pattern, index 10, takes the last place.
         EXPECT_EQ(control::patternmanagerview, 5);
       }},
      {"add new pattern at 4096", control::MENUTAB_ARRANGEMENT, 700, 200,
       [] { control::numboxes = control::maxpatterns; },
       [] { EXPECT_EQ(control::numboxes, control::maxpatterns); }},
      {"add new instrument", control::MENUTAB_INSTRUMENT, 100, 200, [] {},
       [] {
         EXPECT_EQ(control::numinstrument, 2);
         // The new instrument is also selected: with two in use its index is 1.
         EXPECT_EQ(control::currentinstrument, 1);
       }},
      {"add new instrument at 16", control::MENUTAB_INSTRUMENT, 100, 200,
       [] {
         control::numinstrument = 16;
         // An index that is neither the first nor the last, so a refused click that still moved
         // the selection would show.
         control::currentinstrument = 3;
       },
       [] {
         EXPECT_EQ(control::numinstrument, 16);
         EXPECT_EQ(control::currentinstrument, 3);
         EXPECT_EQ(guiclass::helpcondition_set, "nothing");
       }},
      {"next voice", control::MENUTAB_INSTRUMENT, 733, 53, [] {},
       [] { EXPECT_EQ(control::instrument[0].index, control::voicelist.getnext(0)); }},
      {"previous voice", control::MENUTAB_INSTRUMENT, 713, 53, [] {},
       [] { EXPECT_EQ(control::instrument[0].index, control::voicelist.getprevious(0)); }},
      {"transpose up", control::MENUTAB_FILE, 315, 547, [] { current().addnote(0, 60, 1); },
       [] { EXPECT_EQ(current().notes[0].pitch, 61); }},
      {"transpose down", control::MENUTAB_FILE, 355, 547, [] { current().addnote(0, 60, 1); },
       [] { EXPECT_EQ(current().notes[0].pitch, 59); }},
  };
  return cases;
}

}  // namespace

// Runs the whole table inside one test. The checks are EXPECTs, so a failing case does not stop
// the ones after it, and the trace puts the case's name in the failure message.
TEST_F(actions, clicksattheirplaces) {
  for (const auto& c : clickcases()) {
    SCOPED_TRACE(c.name);
    go();
    control::changetab(c.tab);
    // Runs after go() and the tab change, so that neither can overwrite the state the case sets
    // up.
    c.before();
    click(c.x, c.y);
    c.check();
    // The fixture is renewed by hand between cases. The framework's own SetUp serves the first
    // case and its TearDown follows the last SetUp here, so the calls stay paired. TearDown has to
    // come first, or the old case's state would be cleaned up after the new one began.
    TearDown();
    SetUp();
  }
}

TEST_F(actions, addnewsignalsthehelptour) {
  // The signal lives for the step that raised it: the tour, last in the step, spends it.
  static std::string signalled;
  // The string is static and keeps its value between runs, so a repeated run in one process must
  // empty it first.
  signalled.clear();
  // Copies the signal when the tour's part of the step is announced, while it is still set. Each
  // later step copies again, so the value must be looked at directly after the step with the
  // press.
  Main::onstage = [](const char* part) {
    if (std::string_view(part) == "tour") signalled = guiclass::helpcondition_set;
  };
  go();
  control::changetab(control::MENUTAB_ARRANGEMENT);
  moveto(700, 200);
  press(700, 200);
  // Exactly one step: a second would overwrite the copy with whatever the signal holds by then.
  steps(1);
  EXPECT_EQ(signalled, "addnew_pattern");
  release(700, 200);
  steps(1);
  control::changetab(control::MENUTAB_INSTRUMENT);
  moveto(100, 200);
  press(100, 200);
  steps(1);
  EXPECT_EQ(signalled, "addnew_instrument");
}

TEST_F(actions, listsopenattheirplaces) {
  // Each click opens its list; the list is closed again before the next one.
  std::vector<std::vector<int>> have;
  // Records type and position only when a list did open. A click that opens nothing leaves no row,
  // so the final comparison fails on the missing entry.
  const auto clickandsee = [&](int x, int y) {
    click(x, y);
    const listclass& l = uistate::list;
    if (l.active) have.push_back({l.type, l.x, l.y});
    // An open list takes the clicks made elsewhere, so leaving it open would spoil the next click.
    uistate::list.close();
  };
  go();
  control::numinstrument = 3;
  clickandsee(670, 50);   // EXPORT...
  clickandsee(150, 550);  // the footer's instrument strip
  clickandsee(35, 547);   // its arrow: the strip lies first, one list only
  clickandsee(500, 550);  // scale
  clickandsee(720, 550);  // key
  control::changetab(control::MENUTAB_ADVANCED);
  clickandsee(257, 71);  // buffer size
  clickandsee(575, 71);  // effect
  // In the order of the clicks. The strip and its arrow give two equal rows, because both open the
  // same list at the same place.
  const std::vector<std::vector<int>> want = {{control::LIST_EXPORTS, 598, 66},
                                              {control::LIST_SELECTINSTRUMENT, 20, 480},
                                              {control::LIST_SELECTINSTRUMENT, 20, 480},
                                              {control::LIST_SCALE, 408, 80},
                                              {control::LIST_KEY, 708, 300},
                                              {control::LIST_BUFFERSIZE, 210, 84},
                                              {control::LIST_EFFECTS, 488, 77}};
  EXPECT_EQ(have, want);
}

TEST_F(actions, anopenlisttakesnoclicks) {
  go();
  openlist(control::LIST_KEY);  // at the footer's right end, away from the tempo control
  control::bpm = 120;
  // The place of the tempo's up button, where the same click with no list open turns 120 into 125.
  click(695, 185);
  EXPECT_EQ(control::bpm, 120);
}

TEST_F(actions, importmidiasksthemidimodule) {
  go();
  control::changetab(control::MENUTAB_ADVANCED);
  click(670, 150);
  // ASSERT, not EXPECT: the next line indexes the first request, which must not happen on an empty
  // list.
  ASSERT_EQ(dialogs.requests().size(), 1U);
  EXPECT_EQ(dialogs.requests()[0].title, "Load .mid File");
}

TEST_F(actions, logoleapsonlyduringplayback) {
  go();
  // The stopped case comes first, while pressed is still 0; after a leap it could be above 0 for a
  // reason other than this click.
  control::musicplaying = false;
  click(100, 60);
  EXPECT_EQ(element("logo").pressed, 0);
  control::musicplaying = true;
  click(100, 60);
  EXPECT_GT(element("logo").pressed, 0);
}

TEST_F(actions, effectsliderfollowsthepointer) {
  go();
  control::changetab(control::MENUTAB_ADVANCED);
  // The slider: (558 + 40, 64 - 4), 130 wide; the knob's 0 lies 5 pixels into it.
  const struct { int mx, want; } cases[] = {{603, 0}, {668, 65}, {733, 130}, {747, 130}, {588, 0}};
  // The value is mx - 603, kept within 0 to 130: 668 gives 65, 747 would give 144 and stops at
  // 130, and 588 would give -15 and stops at 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mx);
    // None of the wanted values is 50, so each case shows that the slider wrote a value and did
    // not just keep the last one.
    control::effectvalue = 50;
    hold(c.mx, 70, 2);
    EXPECT_EQ(control::effectvalue, c.want);
  }
}

TEST_F(actions, scrollbuttonsscrolloneroweachstep) {
  go();
  current().start = 10;
  hold(756, 230, 5);  // up: one row per step held
  EXPECT_EQ(current().start, 15);
  // Thirty steps are twice the 15 rows left, so the button is still held long after the limit is
  // reached.
  hold(756, 530, 30);  // down: stops at row 0, never the filter row
  EXPECT_EQ(current().start, 0);
  // The highest start row that still fills the screen with rows. Starting two below it and holding
  // for ten steps makes the limit, not the step count, end the scroll.
  const int top = control::pianorollsize - gfx::notesonscreen;
  current().start = top - 2;
  hold(756, 230, 10);
  EXPECT_EQ(current().start, top);
}

// The guide starts on a pattern and never replaces the song.
TEST_F(actions, basicguidewithoutapatternkeepsthesong) {
  go();
  // Not the 120 a new song would set, so a guide that replaced the song would be caught by the
  // tempo.
  control::bpm = 150;
  control::addmusicbox();
  control::deletemusicbox(0);  // the current one: none is selected now
  ASSERT_EQ(control::currentbox, -1);
  control::changetab(control::MENUTAB_HELP);
  click(380, 80);
  EXPECT_EQ(control::bpm, 150);
  // The pattern that was left is selected, and no second one is added.
  EXPECT_EQ(control::numboxes, 1);
  EXPECT_EQ(control::currentbox, 0);
  EXPECT_EQ(control::currenttab, control::MENUTAB_FILE);
  EXPECT_NE(control::message, "NEW SONG CREATED");
}

TEST_F(actions, basicguidewithnopatternsaddsone) {
  go();
  control::bpm = 150;
  control::deletemusicbox(0);
  // With no pattern to select, the guide has to make one; compare the test above, where one was
  // left.
  ASSERT_EQ(control::numboxes, 0);
  control::changetab(control::MENUTAB_HELP);
  click(380, 80);
  EXPECT_EQ(control::bpm, 150);
  EXPECT_EQ(control::numboxes, 1);
  EXPECT_EQ(control::currentbox, 0);
}

TEST_F(actions, helppagesopenthroughthepagebuilder) {
  static std::vector<std::string> built;
  built.clear();
  // Stands in for the real page builder: it notes each call in order, with " init" added when
  // initialisation is asked for, and reports success. The vector is static so that the lambda
  // needs no capture, and is cleared above for repeated runs.
  guiclass::pagebuilder = [](const std::string& name, bool initalise) {
    built.push_back(name + (initalise ? " init" : ""));
    return true;
  };
  go();
  control::changetab(control::MENUTAB_HELP);
  moveto(380, 160);
  press(380, 160);  // TIPS AND TRICKS
  steps(1);
  // Looked at between press and release, since the flag matters during the step that handles the
  // press.
  EXPECT_TRUE(control::clicklist);  // the press reaches no editor
  release(380, 160);
  steps(1);
  EXPECT_EQ(guiclass::helpwindow, "advancedhelp1");
  EXPECT_EQ(control::currenttab, control::MENUTAB_FILE);
  // Opened with initialisation, then built again by the rebuild without it.
  EXPECT_EQ(built, (std::vector<std::string>{"advancedhelp1 init", "advancedhelp1"}));
}
