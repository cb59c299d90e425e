// The screens: every tab and the footer rebuilt whole.
#include <algorithm>

#include "gui/patterneditor/patterneditor.h"
#include "tests/gui/guifixture.h"

namespace {

// Exercises the tabs by clicking the menu bar or calling control::changetab, then looks at the
// element table that results: which actions it holds, where they stand and what text they carry.
// The table and the state in control, gfx and guiclass are static, so each test starts the program
// with go() and puts the values it depends on in place before the rebuild that reads them. An
// element missing from the table is as much a result as one present, since a rebuild has to drop
// what the tab before it had.
class tabs : public guifixture {};

bool has(const std::vector<std::string>& v, const std::string& a) {
  return std::find(v.begin(), v.end(), a) != v.end();
}

}  // namespace

TEST_F(tabs, switchingrebuildsthetable) {
  go();
  const struct {
    int menux;  // the tab's name in the menu bar
    int tab;
    std::vector<std::string> own;       // actions only this tab has
    std::vector<std::string> notthere;  // actions of the others
  } cases[] = {
      {250, control::MENUTAB_ARRANGEMENT, {"addnewpattern"}, {"savevebo", "addnewinstrument", "swingup"}},
      {440,
       control::MENUTAB_INSTRUMENT,
       {"addnewinstrument", "nextinstrument", "previousinstrument"},
       {"addnewpattern", "bpmup"}},
      {640,
       control::MENUTAB_ADVANCED,
       {"bufferlist", "swingup", "swingdown", "effectslist", "currenteffect", "changescale", "loadmidi"},
       {"addnewinstrument", "bpmup"}},
      {50,
       control::MENUTAB_FILE,
       {"logo", "creditstab", "helptab", "newsong", "exportlist", "loadvebo", "savevebo", "barcountdown",
        "barcountup", "boxcountdown", "boxcountup", "bpmdown", "bpmup", "play", "pause", "stop"},
       {"swingup", "loadmidi"}},
  };
  // From the second case on, each notthere list names an action of the case just before it
  // (addnewpattern, then addnewinstrument, then swingup and loadmidi), so elements left over from
  // the previous tab are noticed. Reordering the cases loses that.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    click(c.menux, 10);
    ASSERT_EQ(control::currenttab, c.tab);
    const auto a = actions();
    for (const auto& want : c.own) EXPECT_TRUE(has(a, want)) << want;
    for (const auto& gone : c.notthere) EXPECT_FALSE(has(a, gone)) << gone;
    // The footer is there under every tab.
    for (const char* f : {"footer_instrumentlist", "transposeup", "transposedown", "footer_scalelist",
                          "footer_keylist", "notescrollup", "notescrolldown"})
      EXPECT_TRUE(has(a, f)) << f;
  }
}

TEST_F(tabs, footerfollowsthecurrentpattern) {
  go();
  // -1 stands for no current pattern. It is set before the tab change because the footer is built
  // along with the tab.
  control::currentbox = -1;
  control::changetab(control::MENUTAB_FILE);
  auto a = actions();
  EXPECT_FALSE(has(a, "footer_instrumentlist"));
  EXPECT_FALSE(has(a, "notescrollup"));
  // A drum-kit pattern: the instrument selector alone.
  control::numinstrument = 2;
  // The voice change applies to the current instrument, so instrument 1 is selected first; the
  // assertion on its type then stops the test if the drum kit did not take.
  control::currentinstrument = 1;
  control::changeinstrumentvoice(control::voicelist.getfirst("DRUMKIT"));
  ASSERT_NE(control::instrument[1].type, 0);
  control::musicbox[0].instr = 1;
  // Makes pattern 0 current again after the -1 above. Its instrument is assigned beforehand, and
  // no changetab follows, so this call alone has to bring the footer up to date.
  control::changemusicbox(0);
  a = actions();
  EXPECT_TRUE(has(a, "footer_instrumentlist"));
  EXPECT_FALSE(has(a, "footer_scalelist"));
  EXPECT_FALSE(has(a, "footer_keylist"));
  EXPECT_FALSE(has(a, "transposeup"));
  EXPECT_TRUE(has(a, "notescrollup"));
}

TEST_F(tabs, scrollbarjustrightofthegrid) {
  go();
  for (int length : {16, 32}) {
    SCOPED_TRACE(length);
    control::setboxcount(length);
    patterneditor::updateboxsize();
    control::changetab(control::MENUTAB_FILE);
    const rectclass up = element("notescrollup").position, down = element("notescrolldown").position;
    // The arrows fill the last 22 pixels of the 768-wide screen, 746 + 22 = 768, for both pattern
    // lengths.
    EXPECT_EQ(up.x, 746);
    EXPECT_EQ(up.w, 22);
    EXPECT_EQ(up.y, 220);
    EXPECT_EQ(down.x, 746);
    EXPECT_EQ(down.y, 520);
  }
}

TEST_F(tabs, widerwindowsspreadthepanels) {
  // Window and settings carry the same size, and both are set before go() starts the program with
  // them.
  window = platform::headlesswindow(1000, 600);
  settings.set("windowwidth", "1000");
  settings.set("windowheight", "600");
  go();
  // The window is 1000 - 768 = 232 wider than the basic layout; the panels move by a quarter of
  // that, 58, or by half, 116.
  ASSERT_EQ(gfx::screenwidth, 1000);
  // m = 58, m2 = 116.
  EXPECT_EQ(element("logo").position.x, 24 + 58);
  EXPECT_EQ(element("savevebo").position.x, 1000 - 170 - 58);
  control::changetab(control::MENUTAB_HELP);
  EXPECT_EQ(element("filetab").position.x, 1000 - 164 - 116);
  control::changetab(control::MENUTAB_INSTRUMENT);
  EXPECT_EQ(element("previousinstrument").position.x, 706);
  EXPECT_EQ(element("nextinstrument").position.x, 726);
  control::changetab(control::MENUTAB_ARRANGEMENT);
  EXPECT_EQ(element("addnewpattern").position.x, gfx::patternmanagerx + 4);
  EXPECT_EQ(element("addnewpattern").position.w, 58);
  EXPECT_EQ(element("followplayback").position.x, gfx::patternmanagerx + 64);
  EXPECT_EQ(element("followplayback").position.x + element("followplayback").position.w, 1000 - 4);
}

// The PATTERN strip's two numbers each carry a label just above them.
TEST_F(tabs, thepatternnumberssaywhattheycount) {
  go();
  control::changetab(control::MENUTAB_FILE);
  const struct {
    const char* value;
    const char* label;
  } cases[] = {{"barcount", "STEPS/BEAT"}, {"boxcount", "STEPS/BAR"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const guibutton& number = element(c.value);
    const guibutton* label = nullptr;
    for (int i = 0; i < guiclass::numbuttons; i++)
      if (guiclass::button[size_t(i)].active && guiclass::button[size_t(i)].text == c.label)
        label = &guiclass::button[size_t(i)];
    // The label has no action to look it up by, so it is found by its text; the pointer is
    // dereferenced next.
    ASSERT_NE(label, nullptr);
    const int mid = label->position.x + gfx::len(c.label) / 2;
    // Over the number and its two arrows.
    const rectclass down = element(std::string(c.value) + "down").position;
    const rectclass up = element(std::string(c.value) + "up").position;
    // The middle between the down arrow's left edge and the up arrow's right edge; the tolerance
    // of 2 absorbs the integer halving.
    EXPECT_NEAR(mid, (down.x + up.x + up.w) / 2, 2);
    EXPECT_GT(number.position.x, down.x);
    EXPECT_LT(number.position.x, up.x);
    EXPECT_LT(label->position.y, number.position.y);
    EXPECT_GT(label->position.y, number.position.y - gfx::buttonheight - 4);
  }
}

TEST_F(tabs, thesametabagainrebuildsnothing) {
  go();
  control::changetab(control::MENUTAB_ADVANCED);
  // The marker belongs to no tab, so a rebuild loses it: still there means the table was left
  // alone, gone means it was built anew.
  guiclass::addbutton(0, 0, 10, "", "marker");
  control::changetab_ifdifferent(control::MENUTAB_ADVANCED);
  EXPECT_TRUE(guiclass::buttonexists("marker"));
  control::changetab_ifdifferent(control::MENUTAB_FILE);
  EXPECT_FALSE(guiclass::buttonexists("marker"));
  EXPECT_EQ(control::currenttab, control::MENUTAB_FILE);
}

TEST_F(tabs, scalebuttonnamesthescale) {
  go();
  control::changetab(control::MENUTAB_ADVANCED);
  EXPECT_EQ(element("changescale").text, "SCALE 1x");
  click(500, 150);
  steps(3);  // the forced resize
  EXPECT_EQ(gfx::scalemode, 1);
  EXPECT_EQ(element("changescale").text, "SCALE 1.5x");
}
