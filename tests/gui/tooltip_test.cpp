// Tooltips: every control says what it does, a tip shows after the pointer has rested on a
// control for 0.6 seconds and goes when the pointer leaves it or a button is pressed; it is
// drawn over the screen and kept inside it.
#include "gui/tooltips/tooltip.h"

#include <cctype>
#include <string>

#include "gui/lists/listclass.h"
#include "gui/uistate.h"
#include "tests/gui/guifixture.h"

namespace {

class tooltips : public guifixture {
 protected:
  // The pointer moved to the middle of the element with this action.
  void restonaction(const std::string& action, int n) {
    const rectclass r = element(action).position;
    moveto(r.x + r.w / 2, r.y + r.h / 2);
    steps(n);
  }
};

// Actions that need no tip: the logo hops, the help tour's own buttons say what they do.
bool withouttip(const std::string& a) {
  return a == "logo" || a == "window" || a.rfind("help", 0) == 0 || a.rfind("advancedhelp", 0) == 0 ||
         a == "endhelp" || a == "closewindow" || a.rfind("recovery", 0) == 0;
}

}  // namespace

TEST_F(tooltips, everycontrolofeverytabsayswhatitdoes) {
  go();
  for (const int tab : {control::MENUTAB_FILE, control::MENUTAB_ARRANGEMENT, control::MENUTAB_INSTRUMENT,
                        control::MENUTAB_ADVANCED, control::MENUTAB_CREDITS, control::MENUTAB_HELP}) {
    SCOPED_TRACE(tab);
    control::changetab(tab);
    for (int i = 0; i < guiclass::numbuttons; i++) {
      const guibutton& e = guiclass::button[size_t(i)];
      const std::string& a = e.action;
      // Read-outs are read, not clicked: a value beside its arrows is told by them.
      if (!e.active || a.empty() || e.style == "variable" || withouttip(a)) continue;
      const std::string text = tooltip::foraction(a);
      EXPECT_FALSE(text.empty()) << a;
      // Upper case as the interface writes its controls; file extensions stay as they are.
      for (std::size_t i = 0; i < text.size(); i++) {
        if (std::islower(static_cast<unsigned char>(text[i]))) {
          EXPECT_NE(text.rfind('.', i), std::string::npos) << a << ": " << text;
        }
      }
      EXPECT_LE(gfx::len(text) + 14, gfx::screenwidth) << a;
    }
  }
}

TEST_F(tooltips, showsafterrestandgoeswhenthepointerleavesorpresses) {
  go();
  restonaction("savevebo", tooltip::delaysteps - 1);
  EXPECT_FALSE(tooltip::shown());
  steps(1);
  ASSERT_TRUE(tooltip::shown());
  EXPECT_EQ(tooltip::text(), "SAVE THE SONG (CTRL+S)");
  // Under the button, drawn over what lies there (the PATTERN strip).
  const rectclass b = tooltip::box(), save = element("savevebo").position;
  EXPECT_GE(b.y, save.y + save.h);
  EXPECT_EQ(pixel(b.x + b.w - 2, b.y + 2), colour(11));
  EXPECT_EQ(pixel(b.x - 1, b.y + 2), colour(12));
  // Within the button it stays; off it, it goes at once.
  const rectclass r = element("savevebo").position;
  moveto(r.x + 5, r.y + 5);
  steps(1);
  EXPECT_TRUE(tooltip::shown());
  moveto(300, 400);  // the pattern editor's grid: nothing to say there
  steps(1);
  EXPECT_FALSE(tooltip::shown());
  EXPECT_NE(pixel(b.x + b.w - 2, b.y + 2), colour(11));
  // A press hides it, and it stays away until the pointer has moved and rested again.
  restonaction("bpmup", tooltip::delaysteps);
  ASSERT_TRUE(tooltip::shown());
  EXPECT_EQ(tooltip::text(), "FASTER: 5 BEATS A MINUTE MORE");
  const rectclass up = element("bpmup").position;
  press(up.x + up.w / 2, up.y + up.h / 2);
  steps(1);
  EXPECT_FALSE(tooltip::shown());
  release(up.x + up.w / 2, up.y + up.h / 2);
  steps(tooltip::delaysteps + 2);
  EXPECT_FALSE(tooltip::shown());
  moveto(up.x + 2, up.y + 2);
  steps(tooltip::delaysteps);
  EXPECT_TRUE(tooltip::shown());
}

TEST_F(tooltips, theunmovedpointerofthestartgetsnotip) {
  moveto(element("savevebo").position.x + 10, 100);
  go();
  steps(2 * tooltip::delaysteps);
  EXPECT_FALSE(tooltip::shown());
}

TEST_F(tooltips, keptinsidethewindowandabovecontrolsatthefoot) {
  go();
  struct placecase {
    const char* what;
    int x, y;
  } cases[] = {
      {"key selector, bottom right", gfx::screenwidth - 10, gfx::screenheight - 5},
      {"full-screen icon, top right", gfx::screenwidth - 5, 5},
      {"instrument selector, bottom left", 15, gfx::screenheight - 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    moveto(c.x, c.y);
    steps(tooltip::delaysteps + 1);
    ASSERT_TRUE(tooltip::shown());
    const rectclass b = tooltip::box();
    EXPECT_GE(b.x - 2, 0);
    EXPECT_GE(b.y - 2, 0);
    EXPECT_LE(b.x + b.w + 2, gfx::screenwidth);
    EXPECT_LE(b.y + b.h + 2, gfx::screenheight);
    if (c.y > gfx::screenheight / 2) {
      EXPECT_LT(b.y + b.h, gfx::screenheight - gfx::linesize);  // above the footer
    }
  }
}

TEST_F(tooltips, tabsexportrowsandtheeditorsfixedparts) {
  go();
  struct textcase {
    const char* what;
    int tab;
    int x, y;
    const char* text;
  } cases[] = {
      {"menu bar", control::MENUTAB_FILE, 250, 10, "BARS, CHANNELS AND THE PATTERN LIST"},
      {"PATTERN's first number", control::MENUTAB_FILE, 428 + 172, 142,
       "STEPS PER BEAT: A LINE AFTER EACH BEAT"},
      {"PATTERN's second number", control::MENUTAB_FILE, 428 + 255, 142,
       "STEPS PER PATTERN, ONE BAR OF THE SONG"},
      {"timeline", control::MENUTAB_ARRANGEMENT, 200, 214, "LOOP: CLICK A BAR, DRAG OVER BARS, DOUBLE CLICK"},
      {"voice selector", control::MENUTAB_INSTRUMENT, 600, 56, "CHOOSE THE VOICE: YOU HEAR IT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    control::changetab(c.tab);
    moveto(c.x, c.y);
    steps(tooltip::delaysteps + 1);
    EXPECT_EQ(tooltip::text(), c.text);
    moveto(300, 400);
    steps(1);
  }
  // The rows of the export list, while it is open: the tip stands beside the list.
  control::changetab(control::MENUTAB_FILE);
  restonaction("exportlist", 1);
  const rectclass e = element("exportlist").position;
  click(e.x + 10, e.y + 10);
  const listclass& l = uistate::list;
  ASSERT_TRUE(l.active);
  moveto(l.x + 20, l.y + 30);  // row 1
  steps(tooltip::delaysteps + 1);
  EXPECT_EQ(tooltip::text(), "THE NOTES AS A MIDI FILE");
  EXPECT_LT(tooltip::box().x + tooltip::box().w, l.x);
}

TEST_F(tooltips, nothingbeneathahelpwindow) {
  go();
  guiclass::changewindow("help1");
  control::changetab(control::MENUTAB_FILE);
  const rectclass w = element("window").position;
  moveto(w.x + 100, w.y + 60);
  steps(tooltip::delaysteps + 1);
  EXPECT_FALSE(tooltip::shown());
}
