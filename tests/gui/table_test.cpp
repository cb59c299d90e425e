// The element table: slots, look-ups, hover and which element takes a click.
#include <functional>

#include "tests/gui/guifixture.h"

namespace {

// Exercises the static element table in guiclass, both directly and through the running program.
// Some tests empty the table and add elements themselves, so the slot numbers they expect follow
// from the order of the calls. Others keep the elements of the current tab and move or click the
// pointer, then read the changed song values or the element's flags. Pointer effects show only
// after a step has run, while selectbutton and readout answer at once.
class table : public guifixture {};

}  // namespace

// Deleting a style leaves a hole instead of shifting the later slots: A, label and B take slots 0,
// 1 and 2, the label's slot is freed, and the next element added fills slot 1 while B stays at 2.
TEST_F(table, slotsarereusedafterastyleisdeleted) {
  go();
  guiclass::deleteall();
  guiclass::addbutton(10, 30, 50, "A", "a");
  guiclass::addtextlabel(10, 60, "label");
  guiclass::addbutton(10, 90, 50, "B", "b");
  guiclass::deleteall("textlabel");
  guiclass::addrect(0, 0, 5, 5, 3, "c");
  EXPECT_EQ(guiclass::lastbutton, 1);  // the freed slot
  // The rectangle's fifth argument is kept in textoffset.
  EXPECT_EQ(guiclass::button[1].textoffset, 3);
  EXPECT_TRUE(guiclass::buttonexists("b"));
  EXPECT_EQ(guiclass::findbuttonbyaction("b"), 2);
  // A failed look-up returns 0, which is also a valid slot, so only buttonexists can tell a
  // missing action from the first element.
  EXPECT_EQ(guiclass::findbuttonbyaction("nosuchaction"), 0);
  EXPECT_FALSE(guiclass::buttonexists("nosuchaction"));
  guiclass::deleteall();
  EXPECT_EQ(guiclass::numbuttons, 0);
}

TEST_F(table, moveablekinds) {
  go();
  guiclass::deleteall();
  guiclass::addhorizontalslider(0, 0, 10, "currenteffect");
  guiclass::addscrollupbutton(0, 0, 10, "notescrollup");
  guiclass::addscrolldownbutton(0, 0, 10, "notescrolldown");
  guiclass::addbutton(0, 0, 10, "", "x");
  guiclass::addrightarrow(0, 0, "y");
  // Indexed by slot, in the order of the calls above: the slider and both scroll buttons can be
  // moved, the plain button and the arrow cannot.
  const bool want[] = {true, true, true, false, false};
  for (int i = 0; i < 5; i++) EXPECT_EQ(guiclass::button[size_t(i)].moveable, want[i]) << i;
}

TEST_F(table, theloweroftwooverlappingelementstakestheclick) {
  go();
  // The tab is changed before the buttons are added because a tab change rebuilds the table and
  // would drop them.
  control::changetab(control::MENUTAB_CREDITS);
  // Two push buttons over the same spot of the upper panel, added in this order.
  guiclass::addbutton(300, 100, 100, "FIRST", "swingup");
  guiclass::addbutton(300, 100, 100, "SECOND", "swingdown");
  control::swing = 0;
  click(350, 110);
  // The element in the lower slot wins and the click stops there, so swing rises by one and
  // currentbutton names the first button.
  EXPECT_EQ(control::swing, 1);
  EXPECT_EQ(guiclass::currentbutton, "swingup");
}

TEST_F(table, hoverfollowsthepointer) {
  go();
  // This refers to a slot in the table, so it stays meaningful only while nothing rebuilds the
  // table. The test therefore does no more than move the pointer.
  const guibutton& save = element("savevebo");
  moveto(670, 100);
  steps(1);
  EXPECT_TRUE(save.mouseover);
  moveto(670, 200);
  steps(1);
  EXPECT_FALSE(save.mouseover);
}

TEST_F(table, selectbuttonperformsanaction) {
  go();
  control::bpm = 100;
  // Runs the action by name with no pointer involved, and records it in currentbutton just as a
  // click does. One tempo step is 5, so 100 becomes 105.
  guiclass::selectbutton("bpmup");
  EXPECT_EQ(control::bpm, 105);
  EXPECT_EQ(guiclass::currentbutton, "bpmup");
}

TEST_F(table, compositecontrolsbyname) {
  go();
  guiclass::deleteall();
  guiclass::addcontrol(100, 100, "changebpm");
  // Offsets are taken from the (100, 100) passed in, with the background starting 4 pixels higher.
  // The arrows and the value get their actions from the control's name: bpmdown, bpm and bpmup.
  const struct {
    const char* style;
    int x, y;
    const char* action;
  } want[] = {{"fillrect", 100, 96, ""},
              {"righttextlabel", 220, 100, ""},
              {"leftarrow", 270, 100, "bpmdown"},
              {"variable", 300, 100, "bpm"},
              {"rightarrow", 360, 100, "bpmup"}};
  ASSERT_EQ(guiclass::numbuttons, 5);
  for (int i = 0; i < 5; i++) {
    const guibutton& b = guiclass::button[size_t(i)];
    EXPECT_EQ(b.style, want[i].style) << i;
    EXPECT_EQ(b.position.x, want[i].x) << i;
    EXPECT_EQ(b.position.y, want[i].y) << i;
    EXPECT_EQ(b.action, want[i].action) << i;
  }
  EXPECT_EQ(guiclass::button[1].text, "BPM");
  // An unknown name adds no element, so the count stays at 5.
  guiclass::addcontrol(0, 0, "nosuchcontrol");
  EXPECT_EQ(guiclass::numbuttons, 5);
}

// Read-outs index name tables with song values, which a song file may set to anything.
TEST_F(table, readoutsoutsidetheirtablesshownothing) {
  go();
  // The indexes sit on both sides of the tables: there are 7 effects and 23 scales, so 7 and 23
  // are the first values past the end. Swing is printed as a number and not looked up, so -7 is
  // shown as it is.
  const struct {
    const char* name;
    std::function<void()> set;
    std::string want;
  } cases[] = {
      {"currentkey", [] { control::key = 3; }, "D#"},
      {"currentkey", [] { control::key = -1; }, ""},
      {"currentkey", [] { control::key = 100000; }, ""},
      {"currenteffect", [] { control::effecttype = 2; }, control::effectname[2]},
      {"currenteffect", [] { control::effecttype = 7; }, ""},
      {"currenteffect", [] { control::effecttype = -3; }, ""},
      {"currentscale", [] { control::currentscale = 23; }, ""},
      {"currentscale", [] { control::currentscale = -1; }, ""},
      {"currentinstrument", [] { current().instr = 16; }, ""},
      {"currentinstrument", [] { current().instr = -2; }, ""},
      {"currentinstrument", [] { control::currentbox = -1; }, ""},
      {"currentinstrument", [] { current().instr = 0; }, "1  " + control::instrument[0].name},
      {"buffersizealert", [] { control::buffersize = control::currentbuffersize; }, ""},
      {"buffersizealert", [] { control::buffersize = control::currentbuffersize + 1; }, "REQUIRES RESTART"},
      {"swing", [] { control::swing = -7; }, "-7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One case leaves currentbox at -1, and the next calls current(), which would then index far
    // outside musicbox. Resetting it before set() keeps the cases independent.
    control::currentbox = 0;
    c.set();
    EXPECT_EQ(guiclass::readout(c.name), c.want);
    // Drawing it does not read outside the table either.
    steps(1);
  }
}
