/*
 * Tests what NEW SONG resets and what it leaves alone, along with the status message and the
 * limits on pattern length. One test first fills the song with values far from the defaults, so
 * that a field that is missed would show. Another records the hooks in order, together with the
 * state each of them sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "songstate_fixture.h"

namespace {

class newsong : public songstate {
 protected:
  // A song far from the defaults in every field NEW SONG touches or keeps.
  static void busysong() {
    usepatterns(3);
    // Bar 4 lies inside the loop from 2 to 5 set below, so copy takes it along.
    control::arrange.addpattern(4, 2, 1);
    control::arrange.loopstart = 2;
    control::arrange.loopend = 5;
    control::arrange.copy();
    control::bpm = 175;
    control::swing = -7;
    control::notelength = 3;
    control::setboxcount(24);
    control::barcount = 3;
    control::effecttype = 4;
    control::effectvalue = 90;
    control::numinstrument = 5;
    // Slot 0 must be current before the voice is chosen, because changeinstrumentvoice works on
    // the current slot. The selection moves to 3 afterwards, so that its reset can be seen.
    control::currentinstrument = 0;
    control::changeinstrumentvoice("Tolvar Drumkit");
    slot(0).setfilter(30, 6);
    slot(0).setvolume(40);
    slot(0).updatefilter();
    control::currentinstrument = 3;
    control::instrumentmanagerview = 2;
    control::patternmanagerview = 4;
    // The key and scale changes below act on the current pattern, so pattern 0 is selected first.
    control::changemusicbox(0);
    control::changekey(7);
    control::changescale(control::SCALE_MAJOR);
  }
};

TEST_F(newsong, resetsthesongandkeepswhatitshould) {
  busysong();
  // These values are taken before the reset, which must not draw new voices for slots 1 to 15.
  std::vector<int> otherslots;
  for (int t = 1; t < control::maxinstruments; ++t) otherslots.push_back(slot(t).index);
  // The buffer counts from the loop start, so bar 4 is entry 4 - 2 = 2 of the three copied.
  const barclass copied = control::arrange.copybuffer[2];  // bar 4

  control::newsong();

  EXPECT_EQ(control::bpm, 120);
  EXPECT_EQ(control::boxcount, 16);
  EXPECT_FALSE(control::doublesize);
  EXPECT_EQ(control::barcount, 4);
  EXPECT_EQ(control::effecttype, 0);
  EXPECT_EQ(control::effectvalue, 0);
  EXPECT_EQ(control::numboxes, 1);
  EXPECT_EQ(control::numinstrument, 1);
  EXPECT_EQ(control::currentinstrument, 0);
  EXPECT_EQ(control::instrumentmanagerview, 0);
  EXPECT_EQ(control::patternmanagerview, 0);

  EXPECT_EQ(cell(0, 0), 0);
  EXPECT_EQ(cell(4, 2), -1);
  EXPECT_EQ(control::arrange.lastbar, 1);
  EXPECT_EQ(control::arrange.loopstart, 0);
  EXPECT_EQ(control::arrange.loopend, 1);

  EXPECT_EQ(control::currentbox, 0);
  EXPECT_EQ(control::musicbox[0].numnotes, 0);
  EXPECT_EQ(control::musicbox[0].start, 46);
  EXPECT_EQ(control::musicbox[0].key, 0);
  EXPECT_EQ(control::musicbox[0].scale, 0);
  EXPECT_EQ(control::key, 0);
  EXPECT_EQ(control::currentscale, control::SCALE_NORMAL);
  EXPECT_EQ(control::pianorollsize, 104);

  // Slot 0 is a fresh piano with its filter and volume back on the voice.
  EXPECT_EQ(slot(0).name, "Grand Piano");
  EXPECT_EQ(slot(0).type, 0);
  EXPECT_EQ(slot(0).palette, 0);
  EXPECT_EQ(slot(0).cutoff, 128);
  EXPECT_EQ(slot(0).resonance, 0);
  EXPECT_EQ(slot(0).volume, 256);
  EXPECT_EQ(slot(0).voice.key(), control::voicelist.voice[0]);
  EXPECT_EQ(slot(0).voice.velocity(), 256);
  // Checked on the voice as well as on the slot's fields, since resetting the fields alone would
  // leave the old filter sounding.
  EXPECT_EQ(slot(0).voice.filter(), (synth::filtersetting{0, 128, 0}));

  EXPECT_EQ(control::swing, -7);
  EXPECT_EQ(control::notelength, 3);
  EXPECT_EQ(control::arrange.copybuffersize, 3);
  EXPECT_EQ(control::arrange.copybuffer[2].channel, copied.channel);
  EXPECT_EQ(copied.channel[2], 1);
  for (int t = 1; t < control::maxinstruments; ++t) EXPECT_EQ(slot(t).index, otherslots[t - 1]) << t;

  EXPECT_EQ(control::message, "NEW SONG CREATED");
  EXPECT_EQ(control::messagedelay, 90);
}

TEST_F(newsong, showsthefiletabthenhandsoverthecleareffectandtempo) {
  // The hooks take no captures, so they write to the shared log. Reading the effect and tempo
  // inside them shows that the values were already reset when each hook ran.
  control::showfiletab = [] { hooklog.push_back("filetab"); };
  control::applyeffect = [] {
    hooklog.push_back("effect " + std::to_string(control::effecttype) + "," +
                      std::to_string(control::effectvalue));
  };
  control::applytempo = [] { hooklog.push_back("tempo " + std::to_string(control::bpm)); };
  control::effecttype = 2;
  control::effectvalue = 100;
  control::bpm = 60;
  control::newsong();
  EXPECT_EQ(hooklog, (std::vector<std::string>{"filetab", "effect 0,0", "tempo 120"}));
}

TEST_F(newsong, amessagereplacestheoneshowing) {
  control::showmessage("SONG SAVED");
  // A partly run-down delay shows that a second message starts the full 90 again.
  control::messagedelay = 12;
  control::showmessage("SONG LOADED");
  EXPECT_EQ(control::message, "SONG LOADED");
  EXPECT_EQ(control::messagedelay, 90);
}

TEST_F(newsong, patternlengthstayswithinitslimitsandsetsdoublesize) {
  struct lengthcase {
    int given, boxcount;
    bool doublesize;
  };
  // The length is held between 1 and 32, and double size begins at 17.
  const lengthcase cases[] = {{0, 1, false},  {-4, 1, false}, {16, 16, false},
                              {17, 17, true}, {32, 32, true}, {33, 32, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    control::setboxcount(c.given);
    EXPECT_EQ(control::boxcount, c.boxcount);
    EXPECT_EQ(control::doublesize, c.doublesize);
  }
}

}  // namespace
