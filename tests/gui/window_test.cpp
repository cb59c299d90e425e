// The floating window: what lies under it, dragging, the close box.
#include "tests/gui/guifixture.h"

namespace {

// A page of its own, 300 x 120, opened at (400, 150) over the FILE tab's tempo control.
bool testpage(const std::string& name, bool initalise) {
  if (name != "testpage") return false;
  if (initalise) {
    guiclass::windowx = 400;
    guiclass::windowy = 150;
    guiclass::windowwidth = 300;
    guiclass::windowheight = 120;
    guiclass::windowtext = "Test page";
  }
  guiclass::addwindow(guiclass::windowx, guiclass::windowy, guiclass::windowwidth, guiclass::windowheight,
                      "");
  guiclass::windowline = 0;
  guiclass::addline("Press the button below", "button");
  guiclass::addbutton(guiclass::windowx + 20, guiclass::windowy + 60, 150, "MORE SWING", "swingup", 0, true);
  return true;
}

class floatingwindow : public guifixture {
 protected:
  void open() {
    guiclass::pagebuilder = &testpage;
    go();
    guiclass::changewindow("testpage");
    control::changetab(control::currenttab);
  }
  static const guibutton& frame() { return element("window"); }
};

}  // namespace

TEST_F(floatingwindow, coversthebuttonsbeneathit) {
  open();
  control::bpm = 120;
  control::swing = 0;
  moveto(695, 185);  // the BPM right arrow, under the window
  steps(1);
  EXPECT_FALSE(element("bpmup").mouseover);
  click(695, 185);
  EXPECT_EQ(control::bpm, 120);
  click(450, 220);  // the window's own button
  EXPECT_EQ(control::swing, 1);
}

// Over the pattern editor: a click on the window's text, or the wheel, reaches no editor.
TEST_F(floatingwindow, coverstheeditorsbeneathit) {
  guiclass::pagebuilder = &testpage;
  go();
  guiclass::windowx = 100;
  guiclass::windowy = 300;
  guiclass::changewindow("testpage");
  guiclass::windowx = 100;
  guiclass::windowy = 300;
  control::changetab(control::currenttab);
  ASSERT_GE(control::currentbox, 0);
  const int notes = control::musicbox[static_cast<std::size_t>(control::currentbox)].numnotes;
  const int length = control::notelength;
  moveto(200, 400);
  steps(1);
  click(200, 400);
  window.push(platform::windowevent::wheelturn(1));
  steps(2);
  EXPECT_EQ(control::musicbox[static_cast<std::size_t>(control::currentbox)].numnotes, notes);
  EXPECT_EQ(control::notelength, length);
  // Outside the window the editor takes the click again.
  click(600, 460);
  EXPECT_EQ(control::musicbox[static_cast<std::size_t>(control::currentbox)].numnotes, notes + 1);
}

TEST_F(floatingwindow, linesmarktheirwordinyellow) {
  open();
  int white = -1, yellow = -1;
  for (int i = 0; i < guiclass::numbuttons; i++) {
    const guibutton& b = guiclass::button[size_t(i)];
    if (!b.active || !b.onwindow || b.style != "textlabel") continue;
    if (b.text == "Press the button below") white = i;
    if (b.text == "button") yellow = i;
  }
  ASSERT_GE(white, 0);
  ASSERT_GE(yellow, 0);
  const guibutton &w = guiclass::button[size_t(white)], &y = guiclass::button[size_t(yellow)];
  EXPECT_EQ(w.position.x, 410);
  EXPECT_EQ(w.position.y, 180);
  EXPECT_EQ(w.position.w, 0);  // the colour
  EXPECT_EQ(y.position.w, 18);
  EXPECT_EQ(y.position.x, 410 + gfx::len("Press the "));
  EXPECT_EQ(y.position.y, 180);
}

TEST_F(floatingwindow, dragsbyitstitleandstaysonscreen) {
  open();
  moveto(450, 160);  // grab offset (50, 10)
  press(450, 160);
  steps(1);
  EXPECT_TRUE(guiclass::windowdrag);
  const struct {
    int mx, my, wantx, wanty;
  } moves[] = {{300, 100, 250, 90}, {5, 5, 0, 0}, {760, 555, 468, 440}, {350, 300, 300, 290}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.mx);
    moveto(m.mx, m.my);
    steps(1);
    EXPECT_EQ(frame().position.x, m.wantx);
    EXPECT_EQ(frame().position.y, m.wanty);
    EXPECT_EQ(guiclass::windowx, m.wantx);
    // The window's own elements go with it.
    EXPECT_EQ(element("swingup").position.x, m.wantx + 20);
    EXPECT_EQ(element("swingup").position.y, m.wanty + 60);
  }
  release(350, 300);
  steps(1);
  EXPECT_FALSE(guiclass::windowdrag);
  // A rebuild keeps the place it was dragged to.
  control::changetab(control::MENUTAB_CREDITS);
  EXPECT_EQ(frame().position.x, 300);
  EXPECT_EQ(element("swingup").position.x, 320);
}

TEST_F(floatingwindow, aholdstartsthedragoncethepointerreachesthetitle) {
  open();
  moveto(450, 200);  // in the body
  press(450, 200);
  steps(2);
  EXPECT_FALSE(guiclass::windowdrag);
  moveto(450, 155);
  steps(1);
  EXPECT_TRUE(guiclass::windowdrag);
}

TEST_F(floatingwindow, closeboxclosesatonce) {
  open();
  moveto(690, 160);  // within 20 pixels of the right edge, in the title strip
  press(690, 160);
  steps(1);  // no release yet
  EXPECT_EQ(guiclass::helpwindow, "nothing");
  EXPECT_FALSE(guiclass::buttonexists("window"));
  EXPECT_FALSE(guiclass::windowdrag);
  EXPECT_TRUE(control::clicklist);
  release(690, 160);
  steps(1);
  // The tempo control is free again.
  control::bpm = 120;
  click(695, 185);
  EXPECT_EQ(control::bpm, 125);
}

TEST_F(floatingwindow, anopenlistleavesthewindowdraggable) {
  open();
  openlist(control::LIST_KEY);  // at the footer's right end, under no element the test clicks
  control::swing = 0;
  click(450, 220);
  EXPECT_EQ(control::swing, 0);  // no element acts
  moveto(450, 160);
  press(450, 160);
  steps(1);
  moveto(350, 160);
  steps(1);
  EXPECT_EQ(guiclass::windowx, 300);
}

TEST_F(floatingwindow, returnshomewhenthescreenlosesitscorner) {
  open();
  guiclass::windowx = 300;
  guiclass::windowy = 600;  // below a 560-high screen
  control::changetab(control::currenttab);
  EXPECT_EQ(frame().position.x, 400);
  EXPECT_EQ(frame().position.y, 150);
}

TEST_F(floatingwindow, onlyopenpagesaddaframe) {
  go();
  guiclass::addwindow(10, 10, 100, 100, "ignored");
  EXPECT_FALSE(guiclass::buttonexists("window"));
  guiclass::changewindow("nosuchpage");  // no builder knows it
  EXPECT_EQ(guiclass::helpwindow, "nothing");
}
