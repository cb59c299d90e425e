/*
 * Checks the song that control::init builds, what control::reset clears, how the unused slots get
 * their random voices, and how a file handed over at launch is loaded. init ends with startup at
 * 1, and reset puts it back to 0. The random source and the sound and load hooks are pointers set
 * in control before init runs, so tests can script the draws and log the order of the calls.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "songstate_fixture.h"

namespace {

class startup : public songstate {};

TEST_F(startup, initgivesthedefaultsong) {
  control::init();
  EXPECT_EQ(control::startup, 1);

  EXPECT_EQ(control::numinstrument, 1);
  EXPECT_EQ(slot(0).name, "Grand Piano");
  EXPECT_EQ(slot(0).index, 0);
  EXPECT_EQ(slot(0).type, 0);
  EXPECT_EQ(slot(0).palette, 0);
  EXPECT_EQ(slot(0).voice.key(), control::voicelist.voice[0]);
  EXPECT_EQ(slot(0).voice.velocity(), 256);
  EXPECT_EQ(slot(0).voice.filter(), (synth::filtersetting{0, 128, 0}));

  EXPECT_EQ(control::numboxes, 1);
  EXPECT_EQ(cell(0, 0), 0);
  // An empty cell is -1, because 0 is a real pattern number.
  for (int c = 1; c < barclass::channels; ++c) EXPECT_EQ(cell(0, c), -1) << c;
  EXPECT_EQ(control::arrange.lastbar, 1);
  EXPECT_EQ(control::arrange.loopstart, 0);
  EXPECT_EQ(control::arrange.loopend, 1);

  EXPECT_EQ(control::bpm, 120);
  EXPECT_EQ(control::boxcount, 16);
  EXPECT_FALSE(control::doublesize);
  EXPECT_EQ(control::barcount, 4);
  EXPECT_EQ(control::swing, 0);
  EXPECT_EQ(control::effecttype, 0);
  EXPECT_EQ(control::effectvalue, 0);

  EXPECT_EQ(control::key, 0);
  EXPECT_EQ(control::currentscale, control::SCALE_NORMAL);
  EXPECT_EQ(control::pianorollsize, 104);
  EXPECT_EQ(control::musicbox[0].start, 36);
  EXPECT_EQ(control::currentbox, 0);
  EXPECT_EQ(control::currentinstrument, 0);
  EXPECT_EQ(control::notelength, 1);
  EXPECT_EQ(control::looptime, 0);

  EXPECT_EQ(control::version, 3);
  EXPECT_EQ(control::versionnumber, "v2.0");
  const std::array<std::string, 7> effects{"DELAY",     "CHORUS",     "REVERB",   "DISTORTION",
                                           "LOW BOOST", "COMPRESSOR", "HIGH PASS"};
  EXPECT_EQ(control::effectname, effects);
  EXPECT_EQ(control::drumkit[0].size, 8);
  EXPECT_EQ(control::drumkit[1].size, 38);
  EXPECT_EQ(control::drumkit[2].size, 61);
}

TEST_F(startup, resetputsbackthestateofbeforeinit) {
  control::init();
  // Every value set here differs from its default, so a field that reset forgot would show.
  control::bpm = 200;
  control::setboxcount(24);
  control::showmessage("X");
  control::arrange.copybuffersize = 3;
  control::reset();
  EXPECT_EQ(control::startup, 0);
  EXPECT_EQ(control::bpm, 120);
  EXPECT_EQ(control::boxcount, 16);
  EXPECT_FALSE(control::doublesize);
  EXPECT_EQ(control::messagedelay, 0);
  EXPECT_EQ(control::arrange.copybuffersize, 0);
  EXPECT_EQ(control::invokefile, "null");
}

// Unused patterns are left alone by a reset, so one that a song wrote must still come back.
TEST_F(startup, resetclearspatternsasongleftpastitsown) {
  for (const std::size_t t : {std::size_t{1}, std::size_t{2000}, control::musicbox.size() - 1}) {
    SCOPED_TRACE(t);
    // The reference is read again after the reset, so the reset has to clear patterns where they
    // stand in memory.
    musicphraseclass& p = control::musicbox[t];
    p.addnote(1, 40, 2);
    p.start = 3;
    p.cutoffgraph[5] = 7;
    control::reset();
    EXPECT_EQ(p, musicphraseclass{});
  }
}

TEST_F(startup, slotsonetofifteendrawfromthewholecatalogue) {
  // Each value picks the row for one slot, starting with slot 1. The catalogue has 366 rows, so
  // 0.9999999 still means row 365, while 1.0 and -0.5 fall outside and must be held to the first
  // or last row.
  scriptedrandom script({0.0, drawforrow(363), drawforrow(365), drawforrow(142), 0.9999999, 1.0, -0.5});
  control::setrandomsource(&script);
  control::init();
  EXPECT_EQ(script.draws, 15);  // one per slot past the first

  struct want {
    int slot, index, type, palette;
    const char* category;
    const char* name;
  };
  const want wants[] = {
      {1, 0, 0, 0, "MIDI", "Grand Piano"},
      {2, 363, 1, 20, "DRUMKIT", "Simple Drumkit"},
      {3, 365, 3, 20, "DRUMKIT", "Midi Drumkit"},
      {4, 142, 0, 20, "CHIPTUNE", "Noise (Hi-Hat)"},
      {5, 365, 3, 20, "DRUMKIT", "Midi Drumkit"},
      {6, 365, 3, 20, "DRUMKIT", "Midi Drumkit"},  // a source straying to 1 stays in the catalogue
      {7, 0, 0, 0, "MIDI", "Grand Piano"},         // and below 0
  };
  for (const auto& w : wants) {
    SCOPED_TRACE(w.slot);
    const instrumentclass& s = slot(w.slot);
    EXPECT_EQ(s.index, w.index);
    EXPECT_EQ(s.type, w.type);
    EXPECT_EQ(s.palette, w.palette);
    EXPECT_EQ(s.category, w.category);
    EXPECT_EQ(s.name, w.name);
    EXPECT_EQ(s.cutoff, 128);
    EXPECT_EQ(s.volume, 256);
  }
  // Slot 4 is on a voice row, so its voice must be loaded already, although the slot is not in
  // use.
  EXPECT_EQ(slot(4).voice.key(), control::voicelist.voice[142]);
  EXPECT_EQ(control::numinstrument, 1);  // drawn, not yet in use
}

TEST_F(startup, aseededsourcedrawsthesameslotseverytime) {
  auto draw = [] {
    seededrandom source(7);
    control::setrandomsource(&source);
    control::init();
    // control keeps only a pointer to the source, which is destroyed when the lambda returns, so
    // the pointer is cleared first.
    control::setrandomsource(nullptr);
    std::vector<int> rows;
    // Slot 0 is left out because it gets the piano without a draw.
    for (int t = 1; t < control::maxinstruments; ++t) rows.push_back(slot(t).index);
    return rows;
  };
  const std::vector<int> first = draw();
  EXPECT_EQ(draw(), first);
  // A source that kept giving one value would pass the comparison above, so the rows must also
  // differ among themselves.
  EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u);
}

// Both hooks log the startup flag they see, so the log shows the order of the calls and also on
// which side of the end of start-up each one ran.
void recordstart() { hooklog.push_back("startsound startup=" + std::to_string(control::startup)); }
void recordload(const std::string& path) {
  hooklog.push_back("load " + path + " startup=" + std::to_string(control::startup));
}

TEST_F(startup, initstartsthesoundthenloadsahandedoverfile) {
  struct handover {
    const char* invokefile;
    std::vector<std::string> calls;
  };
  // The text "null" means that no file waits, so only the sound starts. With a path, the load
  // comes last and sees startup at 1.
  const handover cases[] = {
      {"null", {"startsound startup=0"}},
      {"/home/u/song.vebo", {"startsound startup=0", "load /home/u/song.vebo startup=1"}},
  };
  control::startsound = recordstart;
  control::loadinvokefile = recordload;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.invokefile);
    hooklog.clear();
    control::invokefile = c.invokefile;
    // init runs twice without a reset in between, yet the second log again begins with startup=0,
    // so init has to clear the flag itself.
    control::init();
    EXPECT_EQ(hooklog, c.calls);
    // The path is used up by the load, so a later init does not load the same file again.
    EXPECT_EQ(control::invokefile, "null");
  }
}

TEST_F(startup, ahandedoverfilewaitswhilenoloaderisset) {
  control::invokefile = "/tmp/a.vebo";
  control::init();
  EXPECT_EQ(control::invokefile, "/tmp/a.vebo");
}

}  // namespace
