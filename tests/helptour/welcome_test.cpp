// The welcome dialog of a first run, the waiting pages' conditions, and the tour
// closed on a waiting page.
#include "gui/helptour/helptour.h"
#include "tests/helptour/tourfixture.h"

namespace {

class welcome : public tourfixture {
 protected:
  void SetUp() override {
    tourfixture::SetUp();
    welcomedialog = true;
  }
};

TEST_F(welcome, firstrunopensitoverthedarkenedscreen) {
  go();
  ASSERT_EQ(guiclass::helpwindow, "firstrun");
  EXPECT_TRUE(guiclass::firstrun);
  const auto frames = elements("window");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0]->text, "Welcome!");
  EXPECT_EQ(boxof(*frames[0]), (box{34, 203, 700, 155}));
  // The darkening comes before the frame, so the dialog is drawn over it.
  const auto dark = elements("blackout");
  ASSERT_EQ(dark.size(), 1u);
  EXPECT_LT(dark[0], frames[0]);
  EXPECT_EQ(boxof(element("help1")), (box{34 + 233 - 75, 203 + 90, 150, 26}));
  EXPECT_EQ(element("help1").text, "YES");
  EXPECT_EQ(boxof(element("closewindow")), (box{34 + 466 - 75, 203 + 90, 150, 26}));
  EXPECT_EQ(element("closewindow").text, "NO");
  // Two white lines and a grey one, each centred across the dialog.
  std::vector<const guibutton*> lines;
  for (const guibutton* b : elements("textlabel"))
    if (b->onwindow) lines.push_back(b);
  ASSERT_EQ(lines.size(), 3u);
  const int ys[] = {233, 253, 333}, colours[] = {0, 0, 2};
  for (size_t k = 0; k < 3; k++) {
    SCOPED_TRACE(lines[k]->text);
    EXPECT_EQ(lines[k]->position.y, ys[k]);
    EXPECT_EQ(lines[k]->position.w, colours[k]);
    EXPECT_NEAR(lines[k]->position.x + gfx::len(lines[k]->text) / 2, 34 + 350, 1);
    EXPECT_GE(lines[k]->position.x, 34 + 10);
  }
  EXPECT_NE(lines[2]->text.find("HELP"), std::string::npos);
  // Drawn: the stripes darken what lies behind, the dialog's own rows do not.
  steps(2);
  EXPECT_EQ(pixel(100, 100), 0u);
}

TEST_F(welcome, yesstartstheguideonthefiletab) {
  go();
  control::changetab(control::MENUTAB_ADVANCED);
  clickaction("help1");
  EXPECT_EQ(guiclass::helpwindow, "help1");
  EXPECT_EQ(control::currenttab, control::MENUTAB_FILE);
  EXPECT_TRUE(elements("blackout").empty());
}

TEST_F(welcome, noclosesitandasecondrundoesnotopenit) {
  go();
  clickaction("closewindow");
  EXPECT_EQ(guiclass::helpwindow, "nothing");
  EXPECT_TRUE(elements("window").empty());
  EXPECT_TRUE(elements("blackout").empty());
  startandsettle();  // the same store: not a first run any more
  EXPECT_EQ(guiclass::helpwindow, "nothing");
  EXPECT_TRUE(elements("window").empty());
}

class waitingcases : public tourfixture {
 public:
  void open(const std::string& page) {
    guiclass::changewindow(page);
    control::changetab(control::currenttab);
  }
  void clickat(int x, int y) { click(x, y); }
  void clickthe(const std::string& action) { clickaction(action); }
};

// The action each waiting page asks for, from the user's side.
struct awaited {
  const char* page;
  const char* next;
  void (*act)(waitingcases&);
};

const awaited waitingpages[] = {
    {"help5", "help6", [](waitingcases& t) { t.clickat(270, 10); }},  // the ARRANGEMENT name
    {"help6", "help7",
     [](waitingcases& t) {
       control::changetab(control::MENUTAB_ARRANGEMENT);
       t.clickthe("addnewpattern");
     }},
    {"help13", "help14", [](waitingcases& t) { t.clickat(450, 10); }},  // the INSTRUMENT name
    {"help14", "help15",
     [](waitingcases& t) {
       control::changetab(control::MENUTAB_INSTRUMENT);
       t.clickthe("addnewinstrument");
     }},
};

// A tour closed on a waiting page is over: doing the asked-for thing later must not
// bring it back.
TEST_F(waitingcases, closingawaitingpageforgetswhatitwaitedfor) {
  go();
  for (const auto& c : waitingpages) {
    SCOPED_TRACE(c.page);
    for (const char* how : {"close box", "another page's FINISH"}) {
      SCOPED_TRACE(how);
      open(c.page);
      if (std::string(how) == "close box") {
        closebox();
      } else {
        guiclass::changewindow("help18");  // the user read ahead, then finished
        control::changetab(control::currenttab);
        clickcaption("FINISH");
      }
      ASSERT_EQ(guiclass::helpwindow, "nothing");
      c.act(*this);
      EXPECT_EQ(guiclass::helpwindow, "nothing");
      EXPECT_TRUE(elements("window").empty());
    }
  }
}

TEST_F(waitingcases, theaskedforactionopensthenextpageatitsplace) {
  go();
  for (const auto& c : waitingpages) {
    SCOPED_TRACE(c.page);
    open(c.page);
    // Dragged away first: the next page still opens at its own default place.
    guiclass::windowx = 5;
    guiclass::windowy = 300;
    c.act(*this);
    EXPECT_EQ(guiclass::helpwindow, c.next);
    const helptour::helppage* p = helptour::findpage(c.next);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(guiclass::windowx, helptour::place(p->x));
    EXPECT_EQ(guiclass::windowy, helptour::place(p->y));
    EXPECT_EQ(guiclass::helpcondition_set, "nothing");  // spent at the step's end
  }
}

TEST_F(waitingcases, otheractionsandlatesignalsdonotmovethepage) {
  go();
  open("help13");
  click(270, 10);  // ARRANGEMENT, not INSTRUMENT
  EXPECT_EQ(guiclass::helpwindow, "help13");
  open("help5");
  click(90, 10);  // FILE
  EXPECT_EQ(guiclass::helpwindow, "help5");
  // A signal raised while another page was open is gone by the time help6 waits.
  open("help1");
  control::changetab(control::MENUTAB_ARRANGEMENT);
  clickthe("addnewpattern");
  open("help6");
  steps(2);
  EXPECT_EQ(guiclass::helpwindow, "help6");
}

TEST_F(waitingcases, fullinstrumenttablekeepsthepage) {
  go();
  while (control::numinstrument < control::maxinstruments) control::addinstrument();
  open("help14");
  clickthe("addnewinstrument");
  EXPECT_EQ(control::numinstrument, control::maxinstruments);
  EXPECT_EQ(guiclass::helpwindow, "help14");
}

// A page that belongs to a tab holds it: the FILE name shows the page's tab again.
TEST_F(waitingcases, atabpageholditstab) {
  go();
  open("help9");
  click(90, 10);
  EXPECT_EQ(control::currenttab, control::MENUTAB_ARRANGEMENT);
  EXPECT_EQ(guiclass::helpwindow, "help9");
  EXPECT_EQ(elements("window").size(), 1u);
}

// The highlight is drawn in yellow with its outer outline.
TEST_F(waitingcases, steadyhighlightisdrawn) {
  go();
  open("help2");
  steps(2);
  EXPECT_EQ(pixel(40, 220), colour(18));
  EXPECT_EQ(pixel(38, 218), colour(19));
}

}  // namespace
