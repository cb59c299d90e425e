/*
 * Checks how notes, tempos, time signatures and program changes are gathered from MIDI events. One
 * table of note cases is run twice: through pairnotes on files built in memory, and as written
 * bytes through scansmf into a pairer that hands each note to a sink. Both must give the same
 * notes in the same order. The other tests cover the tables per channel, the tempo map, SMPTE
 * timing and bytes from smfbuilder, and two of them also feed a pairer without a sink, which must
 * find the same tables.
 */
#include <gtest/gtest.h>

#include "midi/smf.h"
#include "tests/midi/smftestutil.h"

namespace {

smffile onetrack(std::vector<smfevent> events, std::uint16_t division = 96) {
  smffile f;
  f.division = division;
  smftrack t;
  t.events = std::move(events);
  f.tracks = {t};
  return f;
}

// Division and format keep the defaults of smffile. A track's place in the list is the track index
// expected in the notes.
smffile withtracks(const std::vector<std::vector<smfevent>>& tracks) {
  smffile f;
  for (const auto& events : tracks) {
    smftrack t;
    t.events = events;
    f.tracks.push_back(t);
  }
  return f;
}

struct pairingcase {
  const char* name;
  std::vector<std::vector<smfevent>> tracks;
  std::vector<smfnote> want;  // start, length, pitch, velocity, channel, track; in the order they end
};

// Tracks are gone through one after another, not merged by time, and a close takes the latest open
// start at or before its own tick. With starts at 0, 100 and 200 and three closes at 150, the
// first close takes 100 (length 50), the second takes 0 (length 150), and the third finds only
// 200, which is too late, and is ignored.
std::vector<pairingcase> pairingcases() {
  return {
      {"note-off and note-on velocity 0 both close",
       {{chan(0, 0x90, 60, 100), chan(10, 0x80, 60, 64), chan(10, 0x90, 62, 90), chan(30, 0x90, 62, 0)}},
       {{0, 10, 60, 100, 0, 0}, {10, 20, 62, 90, 0, 0}}},
      {"on and off on one tick give length 0",
       {{chan(5, 0x90, 60, 100), chan(5, 0x80, 60, 0)}},
       {{5, 0, 60, 100, 0, 0}}},
      {"overlapping same pitch: the later start closes first",
       {{chan(0, 0x90, 60, 10), chan(10, 0x90, 60, 20), chan(20, 0x80, 60, 0), chan(40, 0x80, 60, 0)}},
       {{10, 10, 60, 20, 0, 0}, {0, 40, 60, 10, 0, 0}}},
      {"two starts on one tick: the one opened last closes first",
       {{chan(0, 0x90, 60, 10), chan(0, 0x90, 60, 20), chan(8, 0x80, 60, 0), chan(9, 0x80, 60, 0)}},
       {{0, 8, 60, 20, 0, 0}, {0, 9, 60, 10, 0, 0}}},
      {"channels and pitches pair apart",
       {{chan(0, 0x90, 60, 1), chan(0, 0x91, 60, 2), chan(0, 0x90, 61, 3), chan(4, 0x81, 60, 0),
         chan(5, 0x90, 61, 0), chan(6, 0x80, 60, 0)}},
       {{0, 4, 60, 2, 1, 0}, {0, 5, 61, 3, 0, 0}, {0, 6, 60, 1, 0, 0}}},
      {"close without an open note is ignored, open notes at the end are dropped",
       {{chan(0, 0x80, 60, 0), chan(0, 0x90, 62, 0), chan(1, 0x90, 64, 50), chan(2, 0x90, 65, 50),
         chan(3, 0x80, 65, 0)}},
       {{2, 1, 65, 50, 0, 0}}},
      {"a note left open closes in a later track",
       {{chan(0, 0x90, 60, 70)}, {chan(50, 0x80, 60, 0)}},
       {{0, 50, 60, 70, 0, 0}}},
      {"a close before every open start finds nothing",
       {{chan(100, 0x90, 60, 70)}, {chan(50, 0x80, 60, 0), chan(150, 0x80, 60, 0)}},
       {{100, 50, 60, 70, 0, 0}}},
      {"the latest start at or before the close, across tracks",
       {{chan(0, 0x90, 60, 1), chan(100, 0x90, 60, 2), chan(200, 0x90, 60, 3)},
        {chan(150, 0x80, 60, 0), chan(150, 0x80, 60, 0), chan(150, 0x80, 60, 0)}},
       {{100, 50, 60, 2, 0, 0}, {0, 150, 60, 1, 0, 0}}},
      {"the track index is the note-on's",
       {{}, {chan(0, 0x9F, 36, 127), chan(30, 0x8F, 36, 0)}},
       {{0, 30, 36, 127, 15, 1}}},
  };
}

TEST(smfnotes, pairing) {
  for (const auto& c : pairingcases()) {
    SCOPED_TRACE(c.name);
    const smffile f = withtracks(c.tracks);
    EXPECT_EQ(pairnotes(f).notes, c.want);
  }
}

// The import pairs the notes straight from the bytes, as the reader meets them.
TEST(smfnotes, pairingfromthebytesgivesthesamenotes) {
  for (const auto& c : pairingcases()) {
    SCOPED_TRACE(c.name);
    const smffile f = withtracks(c.tracks);
    std::vector<smfnote> got;
    // The sink holds a reference to `got`, which is declared first and so outlives the pairer.
    smfnotepairer pairer([&got](const smfnote& n) { got.push_back(n); });
    ASSERT_TRUE(scansmf(writesmf(f), pairer).ok());
    EXPECT_EQ(got, c.want);
    // With a sink the notes go there alone and are not collected a second time.
    EXPECT_TRUE(pairer.found().notes.empty());
  }
}

TEST(smfnotes, loudestandfirstnoteoncountopennotestoo) {
  // The ticks are out of order on purpose: the first note-on has to be the smallest tick, not the
  // first one met. Channel 2 starts at 5, then 1, then 0 in the later track, so 0 is wanted. The
  // note-off velocity of 127 must not count as loudness, which leaves 99.
  smffile f = onetrack({chan(5, 0x92, 60, 40), chan(1, 0x92, 61, 99), chan(2, 0x82, 60, 127),
                        chan(3, 0x99, 36, 12), chan(0, 0x93, 50, 0)});  // velocity 0 opens nothing
  smftrack later;
  later.events = {chan(0, 0x92, 40, 1)};  // the earliest of channel 2, in a later track
  f.tracks.push_back(later);
  std::array<int, 16> loudest{};
  loudest[2] = 99;
  loudest[9] = 12;
  // Channels without a note-on keep this starting value, and 0 in the loudest table.
  std::array<std::int64_t, 16> first = smfneverperchannel;
  first[2] = 0;
  first[9] = 3;
  const smfnotes n = pairnotes(f);
  EXPECT_EQ(n.loudest, loudest);
  EXPECT_EQ(n.firstnoteon, first);
  // A pairer without a sink pairs nothing but finds the same.
  smfnotepairer survey;
  feedsmf(f, survey);
  const smfnotes s = survey.found();
  EXPECT_EQ(s.loudest, loudest);
  EXPECT_EQ(s.firstnoteon, first);
}

TEST(smfnotes, tempomapandtimesignatures) {
  smffile f;
  f.division = 480;
  smftrack conductor;
  // A tempo is three bytes, high byte first, in microseconds a quarter: 07 A1 20 is 500000, or 120
  // bpm. The second byte of a time signature is a power of two, so 2 means quarters and 3 means
  // eighths.
  conductor.events = {metaev(0, 0x58, {3, 2, 24, 8}),
                      metaev(0, 0x51, {0x07, 0xA1, 0x20}),
                      metaev(960, 0x51, {0x00, 0x00, 0x00}),   // tempo 0: ignored
                      metaev(960, 0x51, {0x01, 0x02}),         // too short: ignored
                      metaev(1920, 0x51, {0x0F, 0x42, 0x40}),  // 60 bpm
                      metaev(1920, 0x58, {6, 3}),              // no clocks given
                      metaev(3000, 0x58, {7, 40, 1, 2}),       // power past 2^15
                      metaev(3000, 0x58, {7})};                // too short: ignored
  // Past the last event at 3000, so lasttick has to come from the end of the track.
  conductor.endtick = 5000;
  smftrack other;
  other.events = {metaev(1000, 0x51, {0x03, 0xD0, 0x90}), chan(100, 0xC4, 33)};  // 240 bpm, in a later track
  f.tracks = {conductor, other};
  smfnotepairer survey;  // without a sink: the same maps and tables
  feedsmf(f, survey);
  const smfnotes s = survey.found();
  const smfnotes n = pairnotes(f);
  for (const smfnotes* x : {&n, &s}) {
    EXPECT_EQ(x->lasttick, 5000);
    EXPECT_EQ(x->tempos.size(), 3u);
    EXPECT_EQ(x->timesigs.size(), 3u);
    EXPECT_EQ(x->programs.size(), 1u);
  }
  EXPECT_EQ(n.ticksperquarter, 480);
  EXPECT_EQ(n.lasttick, 5000);
  ASSERT_EQ(n.tempos.size(), 3u);
  // The change from the later track is sorted in between those at 0 and 1920: the map is by tick
  // over all tracks.
  EXPECT_EQ(n.tempos[1].tick, 1000);
  EXPECT_DOUBLE_EQ(n.firstbpm(), 120.0);
  // A change counts from its own tick on, so 999 still has the old tempo and 1000 the new one. A
  // tick before the first change gets the first tempo.
  const std::pair<std::int64_t, std::uint32_t> at[] = {{-1, 500000},    {0, 500000},    {999, 500000},
                                                       {1000, 250000},  {1919, 250000}, {1920, 1000000},
                                                       {99999, 1000000}};
  for (const auto& [tick, us] : at) {
    SCOPED_TRACE(tick);
    EXPECT_EQ(n.tempoat(tick), us);
  }
  ASSERT_EQ(n.timesigs.size(), 3u);
  EXPECT_EQ(n.timesigs[0].numerator, 3);
  EXPECT_EQ(n.timesigs[0].denominator, 4);
  EXPECT_EQ(n.timesigs[1].denominator, 8);
  // The message gave two bytes only; 24 and 8 are filled in.
  EXPECT_EQ(n.timesigs[1].clocksperclick, 24);
  EXPECT_EQ(n.timesigs[1].thirtysecondsperquarter, 8);
  // 2^40 does not fit, and a denominator of 0 marks that.
  EXPECT_EQ(n.timesigs[2].denominator, 0);
  ASSERT_EQ(n.programs.size(), 1u);
  EXPECT_EQ(n.programs[0].channel, 4);
  EXPECT_EQ(n.programs[0].program, 33);
  EXPECT_EQ(n.programs[0].track, 1);
}

TEST(smfnotes, fileswithouttempo) {
  const smfnotes n = pairnotes(onetrack({chan(0, 0x90, 60, 1)}));
  // 0 tells that the file names no tempo, while tempoat still answers with 120 bpm, so timing can
  // be worked out.
  EXPECT_EQ(n.firstbpm(), 0.0);
  EXPECT_EQ(n.tempoat(0), 500000u);
  EXPECT_TRUE(n.timesigs.empty());
}

TEST(smfnotes, smptetimingbecomesafixed120bpm) {
  struct smptecase {
    std::uint16_t division;
    int ticksperquarter;
  };
  // 25 fps x 40 ticks = 1000 ticks a second = 500 a quarter at 120 bpm.
  for (const auto& c :
       {smptecase{0xE728, 500}, smptecase{0xE850, 960}, smptecase{0xE350, 1199}, smptecase{0xE201, 15}}) {
    SCOPED_TRACE(c.division);
    // The file's own tempo of 60 bpm must not show up: SMPTE ticks are fixed in real time.
    const smfnotes n = pairnotes(onetrack({metaev(0, 0x51, {0x0F, 0x42, 0x40})}, c.division));
    EXPECT_EQ(n.ticksperquarter, c.ticksperquarter);
    ASSERT_EQ(n.tempos.size(), 1u);
    EXPECT_EQ(n.tempos[0].microsecondsperquarter, 500000u);
    EXPECT_DOUBLE_EQ(n.firstbpm(), 120.0);
  }
}

TEST(smfnotes, exportedbytesgivebackthenotes) {
  smfbuilder b;
  b.nexttrack();
  b.tempo(0, 500000);
  b.nexttrack();
  b.note(0, 60, 127, 0, 30);
  // At tick 30 the first note's end has to be written before this start. The other way round, the
  // close would take the latest start and give a note of length 0.
  b.note(0, 60, 127, 30, 30);  // same pitch, starting where the last one ends
  // Length 0 needs the opposite order on one tick, start before end, or the note would stay open
  // and be dropped.
  b.note(3, 72, 100, 60, 0);
  b.nexttrack();
  b.note(9, 36, 127, 120, 60);
  const smfreadresult r = readsmf(b.bytes());
  ASSERT_TRUE(r.ok());
  const std::vector<smfnote> want = {
      {0, 30, 60, 127, 0, 1}, {30, 30, 60, 127, 0, 1}, {60, 0, 72, 100, 3, 1}, {120, 60, 36, 127, 9, 2}};
  EXPECT_EQ(pairnotes(r.file).notes, want);
}

}  // namespace
