// Exported songs read by an independent tool (midicsv): the header, tempo,
// time signature, program changes and every note, for a table of songs.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/midi/songmidi_fixture.h"
#include "tests/midi/songmidicsv.h"

namespace {

// General MIDI notes of each kit's drums, drum by drum.
const std::vector<int> simplenotes = {35, 36, 66, 38, 40, 46, 42, 49};
// The index is the drum number, so drum 5 is note 72. Drums can share a note: 15 to 20 are all 42.
const std::vector<int> tolvarnotes = {35, 36, 35, 35, 36, 72, 56, 49, 57, 51, 40, 40, 35,
                                      36, 38, 42, 42, 42, 42, 42, 42, 46, 46, 46, 46, 51,
                                      59, 38, 38, 38, 38, 38, 45, 47, 48, 50, 76, 81};
std::vector<int> midikitnotes() {
  // Drum d is note 24 + d; the notes outside General MIDI's drums have stand-ins.
  std::vector<int> n = {42, 55, 59, 49, 49, 38, 35, 40, 37, 36, 46};
  // The 11 notes above, 47 from this loop and the last three make 61. The loop runs from drum 11,
  // note 35, to drum 57, note 81.
  for (int d = 11; d < 58; ++d) n.push_back(24 + d);
  for (int s : {70, 81, 74}) n.push_back(s);
  return n;
}

struct exportsong {
  const char* name;
  void (*build)();
  long long tempo;                    // microseconds per quarter note
  std::vector<int> channel;           // per slot; -1 for a kit
  std::vector<std::string> programs;  // "track, tick, channel, program": one track a channel
  std::vector<int> timesig;           // numerator, power of the denominator, clocks, 32nds
};

// Kit k gets slot k, box k and bar k. Zeroing numboxes matters, because musicbox[k] and the last
// argument of addpattern both count on the new box having index k.
void threekits() {
  control::arrange.clear();
  control::numboxes = 0;
  const std::size_t sizes[] = {8, 38, 61};
  for (int k = 0; k < 3; ++k) {
    while (control::numinstrument <= k) control::addinstrument();
    songfixture::setslot(k, 363 + k, 128, 0, 256);
    control::currentinstrument = k;
    control::addmusicbox();
    // Drums past 15 wrap round to step 0 of the same bar. An odd drum's two-step note ends
    // together with the next drum's one-step note, so where both map to one MIDI note (tolvarnotes
    // 17 and 18, both 42, end at step 3) the lengths come out the same however the ends are
    // paired.
    for (int d = 0; d < static_cast<int>(sizes[k]); ++d)
      control::musicbox[static_cast<std::size_t>(k)].addnote(d % 16, d, 1 + d % 2);
    control::arrange.addpattern(k, k, k);  // kit k in bar k
  }
}

// Sixteen voices but only 15 usable channels. Slots 0 to 7 play in bars 0 and 2, slots 8 to 15 in
// bars 1 and 3. Slots 1 and 15 share a channel, yet their pitches (34, 35 and 90, 91) never meet.
void sixteenslots() {
  control::arrange.clear();
  control::numboxes = 0;
  while (control::addinstrument()) {
  }
  for (int t = 0; t < 16; ++t) {
    songfixture::setslot(t, t < 15 ? t * 8 : 8, 128, 0, 256);  // the last shares slot 1's program
    control::currentinstrument = t;
    control::addmusicbox();
    control::musicbox[static_cast<std::size_t>(t)].addnote(t % 16, 30 + t * 4, 1 + t % 3);
    control::musicbox[static_cast<std::size_t>(t)].addnote(15, 31 + t * 4, 4);  // runs into the next bar
    control::arrange.addpattern(t / 8, t % 8, t);
    control::arrange.addpattern(2 + t / 8, t % 8, t);
  }
  control::bpm = 140;
}

void slowsong() {
  control::arrange.clear();
  control::numboxes = 0;
  control::currentinstrument = 0;
  control::addmusicbox();
  for (int s = 0; s < 16; s += 3) control::musicbox[0].addnote(s, 48 + s, 2);
  for (int b = 0; b < 4; ++b) control::arrange.addpattern(b, b % 8, 0);
  control::bpm = 10;
  songfixture::setslot(0, 0, 128, 0, 101);  // velocity 50
}

// Builds on slowsong, so the bar length and bpm have to be set after that call. Box 0 keeps its
// notes and gains one on step 31, which exists only in a 32-step bar.
void fastwidesong() {
  slowsong();
  control::setboxcount(32);
  control::musicbox[0].addnote(31, 90, 1);
  control::addinstrument();
  songfixture::setslot(1, 363, 128, 0, 256);
  control::currentinstrument = 1;
  control::addmusicbox();
  for (int s = 0; s < 32; ++s) control::musicbox[1].addnote(s, s % 8, 1);
  control::arrange.addpattern(1, 7, 1);
  control::bpm = 220;
}

TEST(songexportexternal, midicsvreadsthesongsnotes) {
  if (!havetool("midicsv")) GTEST_SKIP() << "midicsv not installed";
  const std::vector<int> kitnotes[] = {simplenotes, tolvarnotes, midikitnotes()};
  ASSERT_EQ(kitnotes[1].size(), 38u);
  ASSERT_EQ(kitnotes[2].size(), 61u);
  std::vector<std::string> sixteenprograms;
  // Track 1 holds tempo and time signature, so voice t is on track t + 2. Channel 9 belongs to the
  // drums and is skipped: t = 9 gives track 11, channel 10, program 72. The sixteenth slot adds no
  // entry.
  for (int t = 0; t < 15; ++t) {
    const int ch = t < 9 ? t : t + 1;
    sixteenprograms.push_back(std::to_string(t + 2) + ", 0, " + std::to_string(ch) + ", " +
                              std::to_string(t * 8));
  }
  const exportsong songs[] = {
      {"drums of all three kits", threekits, 500000, {-1, -1, -1}, {"2, 0, 9, 0"}, {4, 2, 24, 8}},
      {"all 16 slots",
       sixteenslots,
       428571,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 1},
       sixteenprograms,
       {4, 2, 24, 8}},
      {"tempo 10", slowsong, 6000000, {0}, {"2, 0, 0, 0"}, {4, 2, 24, 8}},
      {"tempo 220, 32-step bars, voice and kit",
       fastwidesong,
       272727,
       {0, -1},
       {"2, 0, 0, 0", "3, 0, 9, 0"},
       {8, 2, 24, 8}},
  };
  const auto dir = scratchdir("songexport");
  seededrandom random(7);
  control::setrandomsource(&random);
  for (const exportsong& song : songs) {
    SCOPED_TRACE(song.name);
    // Builders set only what they need: threekits leaves bpm and bar length alone, so its 500000
    // and 4/4 rest on this reset.
    control::reset();
    song.build();
    ASSERT_TRUE(writefile(dir / "song.mid", midicontrol::convertvebotomidi()));
    const csvfile csv = midicsvnotes(dir / "song.mid", dir);
    ASSERT_TRUE(csv.ok);
    EXPECT_EQ(csv.format, 1);
    EXPECT_EQ(csv.tracks, static_cast<int>(song.programs.size()) + 1);
    EXPECT_EQ(csv.division, 120);
    EXPECT_EQ(csv.tempos, std::vector<long long>{song.tempo});
    EXPECT_EQ(csv.timesigs, (std::vector<std::vector<int>>{song.timesig}));
    EXPECT_EQ(csv.programs, song.programs);
    // Each channel's track is named after the first slot playing on it.
    std::vector<std::string> titles;
    for (std::size_t t = 0; t < song.programs.size(); ++t) {
      const int ch = std::atoi(csvfields(song.programs[t])[2].c_str());
      // Slots are scanned upwards, so channel 1 of the 16-slot song finds slot 1, not slot 15. The
      // scan has no bound: each channel in programs needs a matching slot.
      std::size_t first = 0;
      while (ch == 9 ? control::instrument[first].type == 0 : song.channel[first] != ch) ++first;
      titles.push_back(std::to_string(t + 2) + ", " + control::instrument[first].name);
    }
    EXPECT_EQ(csv.titles, titles);

    std::vector<csvnote> want;
    for (int b = 0; b < control::arrange.lastbar; ++b) {
      for (const int p : control::arrange.bar[static_cast<std::size_t>(b)].channel) {
        if (p < 0) continue;
        const musicphraseclass& box = control::musicbox[static_cast<std::size_t>(p)];
        const instrumentclass& s = control::instrument[static_cast<std::size_t>(box.instr)];
        for (int i = 0; i < box.numnotes; ++i) {
          const noterecord& n = box.notes[static_cast<std::size_t>(i)];
          // A step is 30 ticks, a quarter of the 120 per quarter note. Bar 1, step 31 of the
          // 32-step song gives (32 + 31) * 30 = 1890.
          const long long tick = (static_cast<long long>(b) * control::boxcount + n.position) * 30;
          const int ch = s.type == 0 ? song.channel[static_cast<std::size_t>(box.instr)] : 9;
          const int pitch =
              s.type == 0 ? int{n.pitch} : kitnotes[s.type - 1][static_cast<std::size_t>(n.pitch)];
          // Volume 256 halves to 128 and is clamped to 127; 101 gives 50.
          want.push_back({tick, n.length * 30LL, ch, pitch, std::clamp(s.volume / 2, 1, 127)});
        }
      }
    }
    std::vector<csvnote> got = csv.notes;
    // The tool lists notes in file order, the loops above by bar and box, so both are sorted
    // before comparing. Duplicates still count.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want);
  }
  control::setrandomsource(nullptr);
  control::reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
