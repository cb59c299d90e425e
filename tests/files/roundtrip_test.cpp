// Saving and loading the song in control: the exact text of a fresh song, and
// save, load, save again over a table of songs giving the same text and state.
#include <gtest/gtest.h>

#include <string>

#include "files/songcontrol.h"
#include "files/songtext.h"
#include "tests/files/maximalsong.h"
#include "tests/files/songfiles_fixture.h"

namespace {

// Builds songs directly in control, saves them to text and loads that text over a deliberately
// different song, so a value that survives from before the load shows up as a difference. The
// table test compares the text, the captured record and a dump of the state. The other tests look
// at single results of a load: full tables, the order of graph fields, which selections are reset,
// and when the effect and tempo hooks run. Builders count on a freshly reset song, which already
// holds one slot and one pattern.
constexpr const char* freshsongtext =
    "3,0,0,0,120,16,4,1,0,0,0,128,0,256,1,0,0,0,0,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,";

musicphraseclass& pat(int i) { return control::musicbox[static_cast<std::size_t>(i)]; }
instrumentclass& ins(int t) { return control::instrument[static_cast<std::size_t>(t)]; }

using songfixture::filtergraphs;
using songfixture::setslot;

void allslots() {
  // addinstrument returns false once the slots are used up, and that ends the loop.
  while (control::addinstrument()) {
  }
  for (int t = 0; t < control::maxinstruments; ++t) {
    // No two slots share a row, cutoff or volume, so swapped slots would show: slot 0 gets row 3,
    // cutoff 0 and volume 0, slot 15 gets row 258, cutoff 120 and volume 240.
    setslot(t, 17 * t + 3, 8 * t, t % 10, 16 * t);
    ASSERT_TRUE(control::addmusicbox());
    pat(control::numboxes - 1).addnote(t, 40 + t, 2);
    // Slots 0 to 7 fill the cells of bar 0 and slots 8 to 15 those of bar 1. Pattern 0 of the
    // fresh song stays in the table, so slot 0 uses pattern 1.
    control::arrange.addpattern(t / 8, t % 8, control::numboxes - 1);
  }
}

void drumkits() {
  // Two more slots next to the one of a fresh song make three, one for each of the kit rows 363 to
  // 365.
  ASSERT_TRUE(control::addinstrument());
  ASSERT_TRUE(control::addinstrument());
  setslot(0, 363, 90, 3, 200);
  setslot(1, 364, 60, 7, 128);
  setslot(2, 365, 128, 0, 40);
  for (int t = 0; t < 3; ++t) {
    // The setslot calls left slot 2 current, so each slot is selected again before its pattern is
    // added.
    control::currentinstrument = t;
    ASSERT_TRUE(control::addmusicbox());
    for (int d = 0; d < 8; ++d) pat(control::numboxes - 1).addnote(d * 2, d, 1);
    control::arrange.addpattern(0, t + 1, control::numboxes - 1);
  }
}

// Filter recording in a 16-step song: all 32 graph steps are kept.
void filterrecording() {
  filtergraphs(pat(0), 5);
  pat(0).addnote(3, 64, 4);
  ASSERT_TRUE(control::addmusicbox());
  // A different seed gives the two patterns different graphs, so mixing them up cannot pass.
  filtergraphs(pat(1), 9);
}

void effects() {
  control::effecttype = 6;
  control::effectvalue = 77;
}

void swingandtempo() {
  control::swing = -10;
  control::bpm = 35;
  control::barcount = 3;
  control::setboxcount(12);
}

void loopregion() {
  ASSERT_TRUE(control::addmusicbox());
  // A cell in bar 11 makes the song 12 bars long, which leaves room for the loop set below.
  control::arrange.addpattern(11, 7, 1);
  control::arrange.addpattern(4, 2, 0);
  control::arrange.loopstart = 3;
  control::arrange.loopend = 7;
}

void notesasdata() {
  // Notes the editor would not place but a pattern can hold: past the pattern's
  // end, of length 0, on pitch -1, as long as the whole song, with a reserved value.
  musicphraseclass& p = pat(0);
  p.addnote(31, 127, 0);
  p.addnote(0, -1, 32000);
  p.notes[1].reserved = 7;
  p.key = 11;
  p.scale = 22;
}

void nopatterns() { control::deletemusicbox(0); }

void nobars() { control::arrange.deletebar(0); }

// A builder returns void because the ASSERT macros can only be used in functions that return
// nothing.
struct songcase {
  const char* name;
  void (*build)();
};

constexpr songcase songs[] = {
    {"fresh", [] {}},
    {"maximal", songfixture::buildmaximalsong},
    {"allslots", allslots},
    {"drumkits", drumkits},
    {"filterrecording", filterrecording},
    {"effects", effects},
    {"swingandtempo", swingandtempo},
    {"loopregion", loopregion},
    {"notesasdata", notesasdata},
    {"nopatterns", nopatterns},
    {"nobars", nobars},
};

// A song unlike every one above, so a load has to replace each field.
void othersong() {
  control::bpm = 90;
  control::swing = 4;
  control::effecttype = 2;
  control::effectvalue = 50;
  control::setboxcount(20);
  control::barcount = 5;
  ASSERT_TRUE(control::addinstrument());
  setslot(1, 200, 33, 4, 99);
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(control::addmusicbox());
    pat(control::numboxes - 1).addnote(i, 70, 3);
    // The new patterns land in bars 30 to 49, far behind the end of the short songs, so a load has
    // to clear those bars as well as shorten the song.
    control::arrange.addpattern(30 + i, i % 8, control::numboxes - 1);
  }
  control::arrange.loopstart = 40;
  control::arrange.loopend = 45;
}

using roundtrip = songfiles;

TEST_F(roundtrip, freshsongtext) {
  EXPECT_EQ(files::makefilestring(), freshsongtext);
  othersong();
  control::swing = 0;  // the one song-wide setting a new song keeps
  control::newsong();
  EXPECT_EQ(files::makefilestring(), freshsongtext);
}

TEST_F(roundtrip, saveloadsavegivesthesametextandstate) {
  for (const auto& c : songs) {
    SCOPED_TRACE(c.name);
    control::reset();
    c.build();
    const std::string text = files::makefilestring();
    // The record and the dump are taken now because the reset below wipes the song they describe.
    const files::songrecord record = files::capturesong();
    const std::string state = statedump();

    // othersong needs free slots and patterns; after the maximal song its addinstrument would fail
    // without this reset.
    control::reset();
    othersong();
    const files::filestatus s = files::loadfilestring(text);
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_EQ(s.message, "SONG LOADED");
    EXPECT_TRUE(files::capturesong() == record);
    EXPECT_EQ(statedump(), state);
    EXPECT_EQ(files::makefilestring(), text);
  }
}

TEST_F(roundtrip, maximalsongfillseverytable) {
  songfixture::buildmaximalsong();
  ASSERT_TRUE(files::loadfilestring(files::makefilestring()).ok);
  EXPECT_EQ(control::numinstrument, 16);
  EXPECT_EQ(control::numboxes, 4096);
  EXPECT_EQ(control::arrange.lastbar, 1000);
  // ASSERT stops at the first wrong pattern instead of reporting up to 4096 of them.
  for (int i = 0; i < control::numboxes; ++i) ASSERT_EQ(pat(i).numnotes, 128) << i;
}

TEST_F(roundtrip, graphtriplesareallthirtytwosteps) {
  filterrecording();
  const std::string text = files::makefilestring();
  // Pattern 0: key, scale, instr, palette, 1 note of 4, recordfilter, then 96 graph fields.
  EXPECT_NE(text.find(",0,0,0,0,1,64,4,3,0,1,55,35,5,"), std::string::npos) << text.substr(0, 80);
  control::reset();
  ASSERT_TRUE(files::loadfilestring(text).ok);
  // Step 31 is the last one stored, though the song plays 16 steps. The three values come to 61, 6
  // and 77, none of them a default.
  EXPECT_EQ(pat(0).cutoffgraph[31], (5 * 7 + 31 * 5) % 129);
  EXPECT_EQ(pat(0).resonancegraph[31], (5 + 31) % 10);
  EXPECT_EQ(pat(0).volumegraph[31], (5 * 11 + 31 * 9) % 257);
}

// What a load sets besides the song's own fields, and what it leaves.
TEST_F(roundtrip, loadresetsselectionandtransportbutkeepstherest) {
  loopregion();
  const std::string text = files::makefilestring();

  control::reset();
  othersong();
  while (control::addinstrument()) {
  }
  setslot(3, 250, 11, 2, 33);  // a slot past the song's two
  const std::string slot3 = ins(3).voice.key();
  // The loaded song has one slot, so a selection of 9 would point outside the slots in use if the
  // load kept it.
  control::currentinstrument = 9;
  control::instrumentmanagerview = 10;
  control::patternmanagerview = 15;
  control::notelength = 3;
  control::looptime = 9;
  control::arrange.currentbar = 42;
  control::arrange.viewstart = 30;
  control::arrange.copy();
  const int copied = control::arrange.copybuffersize;
  pat(0).key = 5;
  pat(0).scale = control::SCALE_MINOR;
  pat(0).addnote(0, 61, 1);
  int rebuilt = 0;
  static int* counter = nullptr;
  // The lambda captures nothing and reaches the local count through the static pointer. The hook
  // is set after the set-up, so only calls made by the load are counted.
  counter = &rebuilt;
  control::rebuildtab = [] { ++*counter; };

  ASSERT_TRUE(files::loadfilestring(text).ok);
  EXPECT_EQ(control::numinstrument, 1);
  EXPECT_EQ(control::currentinstrument, 0);  // held to the slots in use
  EXPECT_EQ(control::instrumentmanagerview, 0);
  EXPECT_EQ(control::patternmanagerview, 0);
  EXPECT_EQ(control::currentbox, 0);
  EXPECT_EQ(control::key, 0);
  EXPECT_EQ(control::currentscale, control::SCALE_NORMAL);
  EXPECT_GE(rebuilt, 1);
  EXPECT_EQ(control::looptime, 0);
  EXPECT_EQ(control::arrange.currentbar, 0);
  EXPECT_EQ(control::arrange.viewstart, 0);
  EXPECT_EQ(control::notelength, 3);
  EXPECT_EQ(control::arrange.copybuffersize, copied);
  EXPECT_EQ(ins(3).voice.key(), slot3);
  EXPECT_EQ(ins(3).cutoff, 11);
  EXPECT_EQ(control::arrange.lastbar, 12);
  // othersong had put patterns in bars 30 to 49; they must be empty now, not just behind lastbar.
  for (int b = 12; b < arrangementclass::maxbars; ++b) EXPECT_TRUE(control::arrange.bar[b].isempty()) << b;
}

TEST_F(roundtrip, songwithoutpatternsselectsnone) {
  nopatterns();
  const std::string text = files::makefilestring();
  control::reset();
  ASSERT_TRUE(files::loadfilestring(text).ok);
  EXPECT_EQ(control::numboxes, 0);
  EXPECT_EQ(control::currentbox, -1);
}

// The synthesizer hears of the loaded effect and tempo at once, with their new values.
TEST_F(roundtrip, loadappliesthetempoandtheeffect) {
  effects();
  control::bpm = 140;
  const std::string text = files::makefilestring();
  control::reset();
  control::applyeffect = [] {
    hooklog.push_back("effect " + std::to_string(control::effecttype) + " " +
                      std::to_string(control::effectvalue));
  };
  control::applytempo = [] { hooklog.push_back("tempo " + std::to_string(control::bpm)); };
  ASSERT_TRUE(files::loadfilestring(text).ok);
  // The tempo goes with the song under the lock; the effect is built after it, unlocked.
  EXPECT_EQ(hooklog, (std::vector<std::string>{"tempo 140", "effect 6 77"}));
}

}  // namespace
