// The dropdown lists: every list's rows, where it opens, what a click on a row
// chooses, the paged voice list and the two-level General MIDI menu, and clicks
// outside a list.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/exportjob.h"
#include "platform/dialogservice.h"
#include "sound/offlinerender.h"
#include "tests/gui/editorfixture.h"

namespace {

class lists : public editorfixture {
 protected:
  void TearDown() override {
    exportjob::cancel();
    exportjob::reset();
    platform::usedialogs(nullptr);
    editorfixture::TearDown();
  }
  // The program started, with the file dialogs answered from a script.
  void go() {
    startandsettle();
    platform::usedialogs(&dialogs);
  }
  // What the last choice started: a background audio export (its panel's label), or
  // the save dialog of an export; "" for nothing. A running export is stopped.
  std::string started() {
    std::string what;
    if (exportjob::state() != exportjob::phase::idle) {
      what = exportjob::progress().label;
      exportjob::cancel();
      exportjob::reset();
    } else if (dialogs.requests().size() > asked) {
      what = dialogs.requests().back().title;
    }
    asked = dialogs.requests().size();
    steps(1);
    return what;
  }
  platform::scripteddialogs dialogs;
  std::size_t asked = 0;
  static std::string row(int i) { return uistate::list.item[size_t(i)]; }
  void chooserow(int i) { click(rowx(uistate::list), rowy(uistate::list, i)); }
};

// One expected list. A null last means that the final row's text is not compared.
struct rowscase {
  int type;
  int rows;
  const char* first;
  const char* last;
  int x, y;  // where it opens at 768 x 560
};

TEST_F(lists, everylistopensatitsplacewithitsrows) {
  startandsettle();
  control::addinstrument();        // two slots
  control::currentinstrument = 0;  // "MIDI": its voice list is the group menu
  const rowscase cases[] = {
      {control::LIST_KEY, 12, "C", "B", 768 - 60, 560 - 20 - 240},
      {control::LIST_SCALE, 23, "Scale: Normal", "Chord: sus2", 768 - 360, 560 - 20 - 460},
      {control::LIST_SELECTINSTRUMENT, 2, "1 Grand Piano", nullptr, 20, 560 - 20 - 40},
      {control::LIST_CATEGORY, 13, "MIDI", "WORLD", 290, 66},
      {control::LIST_BUFFERSIZE, 5, "2048 (default, high performance)",
       "512 (live playing, needs a fast machine)", 210, 84},
      {control::LIST_EFFECTS, 7, "DELAY", "HIGH PASS", 768 - 280, 77},
      {control::LIST_EXPORTS, 3, "EXPORT .wav", "> More", 768 - 170, 66},
      {control::LIST_MOREEXPORTS, 7, "EXPORT .xm (wip)", "EXPORT .wav (exact loop)", 768 - 170, 66},
      {control::LIST_MIDIINSTRUMENT, 16, "> Piano", "> Effects", 470, 66},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    openlist(c.type);
    const listclass& l = uistate::list;
    EXPECT_TRUE(l.active);
    EXPECT_EQ(l.type, c.type);
    EXPECT_EQ(l.numitems, c.rows);
    EXPECT_EQ(row(0), c.first);
    if (c.last) {
      EXPECT_EQ(row(c.rows - 1), c.last);
    }
    EXPECT_EQ(l.x, c.x);
    EXPECT_EQ(l.y, c.y);
    EXPECT_EQ(l.h, 20 * c.rows);
    int widest = 0;
    for (int i = 0; i < c.rows; i++) widest = std::max(widest, gfx::len(row(i)));
    EXPECT_EQ(l.w, widest + 10);
    uistate::list.close();
  }
}

TEST_F(lists, achosenrowactsandclosesthelist) {
  startandsettle();
  control::addinstrument();
  control::currentinstrument = 0;
  struct choicecase {
    int type;
    int row;
    bool (*done)();
  };
  const choicecase cases[] = {
      {control::LIST_KEY, 2, [] { return control::key == 2 && control::musicbox[0].key == 2; }},
      {control::LIST_SCALE, 1, [] { return control::currentscale == 1 && control::musicbox[0].scale == 1; }},
      {control::LIST_SELECTINSTRUMENT, 1,
       [] {
         return control::musicbox[0].instr == 1 &&
                control::musicbox[0].palette == control::instrument[1].palette;
       }},
      {control::LIST_BUFFERSIZE, 1, [] { return control::buffersize == 4096; }},
      {control::LIST_EFFECTS, 2, [] { return control::effecttype == 2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    openlist(c.type);
    steps(1);
    chooserow(c.row);
    EXPECT_TRUE(c.done());
    EXPECT_FALSE(uistate::list.active);
  }
}

// Each export row starts its own export: the audio rows a background render with its
// panel's label (its save dialog comes when the render is done), the others their dialog.
TEST_F(lists, eachexportrowstartsitsexport) {
  go();
  struct rowcase {
    int type;
    int row;
    const char* starts;
  };
  const rowcase cases[] = {
      {control::LIST_EXPORTS, 0, "EXPORTING .WAV"},
      {control::LIST_EXPORTS, 1, "Save .mid File"},
      {control::LIST_MOREEXPORTS, 0, "Export .XM module file"},
      {control::LIST_MOREEXPORTS, 1, "Export MML music text file"},
      {control::LIST_MOREEXPORTS, 2, "EXPORTING .FLAC"},
      {control::LIST_MOREEXPORTS, 3, "EXPORTING .OGG"},
      {control::LIST_MOREEXPORTS, 4, "EXPORTING .MP3"},
      {control::LIST_MOREEXPORTS, 5, "EXPORTING STEMS"},
      {control::LIST_MOREEXPORTS, 6, "EXPORTING .WAV, EXACT LOOP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.starts);
    dialogs.answercancel();
    openlist(c.type);
    steps(1);
    chooserow(c.row);
    EXPECT_FALSE(uistate::list.active);
    EXPECT_EQ(started(), c.starts);
  }
}

TEST_F(lists, moreopensthesecondexportlist) {
  go();
  openlist(control::LIST_EXPORTS);
  chooserow(2);
  ASSERT_TRUE(uistate::list.active);
  EXPECT_EQ(uistate::list.type, control::LIST_MOREEXPORTS);
  EXPECT_EQ(started(), "");
  dialogs.answercancel();
  chooserow(1);
  EXPECT_EQ(started(), "Export MML music text file");
}

TEST_F(lists, categorylistgivesthecategorysfirstvoice) {
  starton(control::MENUTAB_INSTRUMENT);
  click(350, 56);  // the category selector
  ASSERT_TRUE(uistate::list.active);
  ASSERT_EQ(uistate::list.type, control::LIST_CATEGORY);
  chooserow(5);  // "BASS"
  EXPECT_FALSE(uistate::list.active);
  EXPECT_EQ(control::instrument[0].category, "BASS");
  EXPECT_EQ(control::instrument[0].index, control::voicelist.getfirst("BASS"));
}

// The paged voice list of a category with more than 15 voices.
TEST_F(lists, voicelistpagesbyfifteen) {
  starton(control::MENUTAB_INSTRUMENT);
  control::changeinstrumentvoice(control::voicelist.getfirst("BASS"));
  control::voicelist.makesublist("BASS");
  const int size = control::voicelist.sublistsize;
  ASSERT_GT(size, 45);
  click(600, 56);  // the voice selector
  ASSERT_EQ(uistate::list.type, control::LIST_INSTRUMENT);
  std::vector<int> pages;
  for (int page = 0; page * 15 < size; page++) {
    const listclass& l = uistate::list;
    const bool last = size - 15 * page <= 15;
    EXPECT_EQ(l.numitems, (last ? size - 15 * page : 15) + 1) << page;
    EXPECT_EQ(row(0), control::voicelist.subname[size_t(15 * page)]);
    EXPECT_EQ(row(l.numitems - 1), last ? "<< First Page" : ">> Next Page");
    chooserow(l.numitems - 1);
    ASSERT_TRUE(uistate::list.active);
  }
  EXPECT_EQ(control::voicelist.pagenum, 0);  // "<< First Page" went back
  chooserow(1);
  chooserow(14);
  // Choosing is by catalogue row, so repeated names choose the row shown.
  EXPECT_EQ(control::instrument[0].index, control::voicelist.subrow[1]);
  // The page survives closing: reopening shows the page last shown.
  click(600, 56);
  chooserow(15);    // to page 1
  click(300, 300);  // closes
  EXPECT_FALSE(uistate::list.active);
  click(600, 56);
  EXPECT_EQ(row(0), control::voicelist.subname[15]);
}

TEST_F(lists, generalmidimenuopensitssecondlevelbeside) {
  starton(control::MENUTAB_INSTRUMENT);
  ASSERT_EQ(control::instrument[0].category, "MIDI");
  click(600, 56);
  ASSERT_EQ(uistate::list.type, control::LIST_MIDIINSTRUMENT);
  ASSERT_EQ(uistate::list.numitems, 16);
  chooserow(14);                      // "> Drums"
  ASSERT_TRUE(uistate::list.active);  // the group list stays open
  ASSERT_TRUE(uistate::secondlist.active);
  EXPECT_EQ(control::midilistselection, 14);
  const listclass& s = uistate::secondlist;
  EXPECT_EQ(s.type, control::LIST_MIDI_14_PERCUSSIVE);
  EXPECT_EQ(s.numitems, 8);
  EXPECT_EQ(s.item[0], control::voicelist.name[112]);
  EXPECT_EQ(s.item[7], control::voicelist.name[119]);
  EXPECT_EQ(s.x, 580);
  EXPECT_EQ(s.y, 66 + 20 * 14);
  moveto(100, 400);
  steps(1);
  EXPECT_EQ(pixel(uistate::list.x + uistate::list.w - 3, rowy(uistate::list, 14) + 8), colour(3));
  // Another group replaces the second level.
  chooserow(2);
  EXPECT_EQ(uistate::secondlist.item[0], control::voicelist.name[16]);
  // A click outside both closes both and changes nothing.
  const int before = control::instrument[0].index;
  click(300, 150);
  EXPECT_FALSE(uistate::list.active);
  EXPECT_FALSE(uistate::secondlist.active);
  EXPECT_EQ(control::instrument[0].index, before);
  // A second-level row chooses that catalogue row and closes both.
  click(600, 56);
  chooserow(14);
  click(rowx(uistate::secondlist), rowy(uistate::secondlist, 3));
  EXPECT_EQ(control::instrument[0].index, 115);
  EXPECT_FALSE(uistate::list.active);
  EXPECT_FALSE(uistate::secondlist.active);
}

// A voice picked from a list is heard at once: one short note through the live sound's
// preview, in the voice just chosen; nothing while a WAV capture records the live sound.
TEST_F(lists, apickedvoicesoundsashortnote) {
  struct pickcase {
    const char* how;
    const char* category;  // the slot's category before the list opens
    int x, y;              // the selector that opens the list
    int row;               // the row chosen (in the second list for the General MIDI menu)
    bool second;
  };
  const pickcase cases[] = {
      {"category list", "MIDI", 350, 56, 5, false},
      {"voice list", "BASS", 600, 56, 2, false},
      {"General MIDI menu", "MIDI", 600, 56, 3, true},
  };
  for (const bool exporting : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.how) + (exporting ? ", exporting" : ""));
      control::reset();
      starton(control::MENUTAB_INSTRUMENT);
      offlinerender render;
      control::changeinstrumentvoice(control::voicelist.getfirst(c.category));
      click(c.x, c.y);
      ASSERT_TRUE(uistate::list.active);
      if (c.second) {
        chooserow(0);  // "> Piano"
        ASSERT_TRUE(uistate::secondlist.active);
      }
      control::nowexporting = exporting;
      const int before = control::instrument[0].index;
      const listclass& l = c.second ? uistate::secondlist : uistate::list;
      click(rowx(l), rowy(l, c.row));
      control::nowexporting = false;
      EXPECT_NE(control::instrument[0].index, before);  // the voice was taken
      EXPECT_EQ(render.synthesizer().notecount(), exporting ? 0 : 1);
    }
  }
}

TEST_F(lists, aninstrumentpickedforthepatternsoundsashortnote) {
  startandsettle();
  control::addinstrument();
  // The new slot's voice is the start's random one; some of those swell in slowly, so
  // it plays the first row's (piano, heard at once).
  control::changeinstrumentvoice(0);
  offlinerender render;
  control::changetab(control::MENUTAB_FILE);
  click(100, 550);  // the footer's instrument selector
  ASSERT_EQ(uistate::list.type, control::LIST_SELECTINSTRUMENT);
  chooserow(1);
  EXPECT_EQ(control::musicbox[0].instr, 1);
  ASSERT_EQ(render.synthesizer().notecount(), 1);
  std::vector<float> out;
  render.render(4000, out);
  float loudest = 0;
  for (const float v : out) loudest = std::max(loudest, std::fabs(v));
  EXPECT_GT(loudest, 0.01f);
}

TEST_F(lists, aclickoutsidereachesnoeditor) {
  starton(control::MENUTAB_ARRANGEMENT);
  const musicphraseclass& pattern = control::musicbox[size_t(control::currentbox)];
  click(300, 400);
  EXPECT_EQ(pattern.numnotes, 1);  // the editor's own clicks arrive
  openlist(control::LIST_KEY);
  click(300, 360);
  EXPECT_FALSE(uistate::list.active);
  EXPECT_EQ(pattern.numnotes, 1);
  // Nor the arrangement: no drag starts from a click that dismisses a list.
  openlist(control::LIST_EFFECTS);
  drag(cellx(0), celly(0), cellx(2), celly(0));
  EXPECT_EQ(control::arrange.bar[2].channel[0], -1);
}

TEST_F(lists, drawnoverthescreen) {
  starton(control::MENUTAB_ARRANGEMENT);
  openlist(control::LIST_EXPORTS);
  moveto(rowx(uistate::list), rowy(uistate::list, 1));
  steps(1);
  const listclass& l = uistate::list;
  EXPECT_EQ(uistate::list.selection, 1);
  EXPECT_EQ(pixel(l.x - 1, l.y + 5), colour(12));        // the frame
  EXPECT_EQ(pixel(l.x + l.w - 2, l.y + 5), colour(11));  // a plain row
  EXPECT_EQ(pixel(l.x + l.w - 2, l.y + 25), colour(2));  // the hovered row
  EXPECT_EQ(pixel(l.x + l.w - 2, l.y + 45), colour(0));  // "> More"
}

}  // namespace
