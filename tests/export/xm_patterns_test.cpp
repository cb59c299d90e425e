// A bar as a module pattern: where each note lands, its key-off, and what is left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/trackermodulexm.h"
#include "tests/export/exportfixture.h"

namespace {

using namespace exporttest;

// Builds small songs with songbuilder, turns one bar into an XMPattern and compares the cells that
// are not empty with a list of row, track and XM note. The helper barpattern works in a fixed
// order: the notes used by each instrument across the song, then a note map for each instrument,
// then the bar itself, which needs those maps. cellsof and show flatten the result into text. The
// last tests call the note maps directly, without a bar.
struct placed {
  int row;
  int track;
  int note;  // XM note; 97 key-off
  bool operator==(const placed&) const = default;
};

// Cells are compared as text so that a failed check prints them readably, for example (4,0,97) for
// a key-off in row 4 on track 0.
std::string show(const std::vector<placed>& v) {
  std::string s;
  for (const auto& p : v) {
    s += '(';
    s += std::to_string(p.row) + ',' + std::to_string(p.track) + ',' + std::to_string(p.note);
    s += ')';
  }
  return s;
}

// Every cell that is not empty, row by row, track by track; instrument numbers checked.
std::vector<placed> cellsof(const XMPattern& p, int instrument) {
  std::vector<placed> out;
  for (std::size_t r = 0; r < p.rows.size(); ++r) {
    for (std::size_t t = 0; t < p.rows[r].cellOnTrack.size(); ++t) {
      const XMPatternCell& c = p.rows[r].cellOnTrack[t];
      if (c.isEmpty()) continue;
      // A note cell carries its slot's number counted from 1, while a key-off cell carries 0.
      EXPECT_EQ(c.instrument, c.note == XMFormat::keyOff ? 0 : instrument) << "row " << r << " track " << t;
      EXPECT_EQ(c.volume + c.effect + c.effectParam, 0);
      out.push_back({static_cast<int>(r), static_cast<int>(t), c.note});
    }
  }
  return out;
}

// The maps are built in the order of song.instruments, one for each slot. Used notes come from the
// whole song and not from this bar, so a note elsewhere can change the XM notes seen here.
XMPattern barpattern(const files::songrecord& song, int bar) {
  const auto used = TrackerModuleXM::_notesUsedByEachInstrumentAcrossEntireSong(song);
  std::vector<TrackerModuleXM::notemap> maps;
  for (std::size_t i = 0; i < song.instruments.size(); ++i)
    maps.push_back(TrackerModuleXM::_zavoNoteToXMNoteMapForInstrument(song.instruments[i], used[i]));
  return TrackerModuleXM::xmPatternFromZavoBar(song, bar, maps);
}

class xmpatterns : public exportbase {};

// Pitch 60 plus the usual offset 13 gives XM note 73, and the key-off falls in row 0 + 4. A bar
// with a single note still has 8 tracks.
TEST_F(xmpatterns, notestartandkeyoff) {
  songbuilder b(16);
  b.place(0, 0, b.pattern(b.slot(sinerow()), {{0, 60, 4}}));
  const XMPattern p = barpattern(b.song, 0);
  ASSERT_EQ(p.rows.size(), 16u);
  ASSERT_EQ(p.rows[0].cellOnTrack.size(), 8u);
  EXPECT_EQ(show(cellsof(p, 1)), show({{0, 0, 73}, {4, 0, 97}}));
}

// Notes of one channel's pattern, where they land. Pitches 60, 62, 64... give XM notes
// 73, 75, 77...
struct trackcase {
  const char* name;
  int channel;
  std::vector<note> notes;
  // Must be listed row by row and then track by track, the order in which cellsof reads, because
  // show keeps the order.
  std::vector<placed> want;
};

// Tracks are tried from the channel's own to the right up to 7, then leftwards down to 0, then
// from 8 on: channel 4 gives 4, 5, 6, 7, 3, 2, 1, 0, 8. The offset is 13 while the highest pitch
// is at most 83, otherwise 96 minus that pitch. Pitch 120 gives -24, so pitch 0 has no XM note;
// pitch 90 gives 6, so 60 becomes 66. Pitch 200 does not count, or 120 would not land on 96.
const trackcase trackcases[] = {
    {"a chord spills to the right",
     0,
     {{0, 60, 2}, {0, 64, 2}, {0, 67, 2}},
     {{0, 0, 73}, {0, 1, 77}, {0, 2, 80}, {2, 0, 97}, {2, 1, 97}, {2, 2, 97}}},
    {"a chord on the last track goes left",
     7,
     {{0, 60, 2}, {0, 64, 2}, {0, 67, 2}},
     {{0, 5, 80}, {0, 6, 77}, {0, 7, 73}, {2, 5, 97}, {2, 6, 97}, {2, 7, 97}}},
    {"a chord in the middle fills right, then left",
     6,
     {{0, 60, 1}, {0, 62, 1}, {0, 64, 1}},
     {{0, 5, 77}, {0, 6, 73}, {0, 7, 75}, {1, 5, 97}, {1, 6, 97}, {1, 7, 97}}},
    {"a held note keeps its track until its key-off",
     0,
     {{0, 60, 8}, {2, 64, 2}},
     {{0, 0, 73}, {2, 1, 77}, {4, 1, 97}, {8, 0, 97}}},
    {"a note on the key-off row takes the track over",
     0,
     {{0, 60, 4}, {4, 62, 4}},
     {{0, 0, 73}, {4, 0, 75}, {8, 0, 97}}},
    {"list order does not matter for back-to-back notes",
     0,
     {{4, 62, 4}, {0, 60, 4}},
     {{0, 0, 73}, {4, 0, 75}, {8, 0, 97}}},
    {"a note past the bar end gets no key-off", 3, {{12, 60, 8}}, {{12, 3, 73}}},
    {"nine notes at once: the ninth on the first track past the channels'",
     4,
     {{0, 60, 1},
      {0, 61, 1},
      {0, 62, 1},
      {0, 63, 1},
      {0, 64, 1},
      {0, 65, 1},
      {0, 66, 1},
      {0, 67, 1},
      {0, 68, 1}},
     {{0, 0, 80},
      {0, 1, 79},
      {0, 2, 78},
      {0, 3, 77},
      {0, 4, 73},
      {0, 5, 74},
      {0, 6, 75},
      {0, 7, 76},
      {0, 8, 81},
      {1, 0, 97},
      {1, 1, 97},
      {1, 2, 97},
      {1, 3, 97},
      {1, 4, 97},
      {1, 5, 97},
      {1, 6, 97},
      {1, 7, 97},
      {1, 8, 97}}},
    {"no XM note, no step in the bar or no length: left out",
     0,
     {{0, 0, 2}, {2, 200, 1}, {3, -5, 1}, {16, 60, 1}, {-3, 60, 1}, {5, 60, 0}, {6, 120, 1}},
     {{6, 0, 96}, {7, 0, 97}}},  // pitches 0 to 120 are more than 96 notes: the lowest go
    {"high notes move the slot's range down",
     0,
     {{0, 90, 1}, {1, 60, 1}, {2, 7, 1}, {3, 6, 1}},
     {{0, 0, 96}, {1, 0, 66}, {2, 0, 13}, {3, 0, 12}, {4, 0, 97}}},
};

TEST_F(xmpatterns, trackchoice) {
  for (const auto& c : trackcases) {
    SCOPED_TRACE(c.name);
    // A new song for each case, since the offset depends on the notes used in the whole song.
    songbuilder b(16);
    b.place(0, c.channel, b.pattern(b.slot(sinerow()), c.notes));
    EXPECT_EQ(show(cellsof(barpattern(b.song, 0), 1)), show(c.want));
  }
}

TEST_F(xmpatterns, channelssharethetracks) {
  // Channel 0's chord spills past the tracks of channels 1 and 2, which have patterns in
  // this bar, to track 3; channel 4's chord finds track 5 free. Channels 1 and 2 keep
  // their own tracks.
  songbuilder b(8);
  const int s = b.slot(sinerow());
  b.place(0, 0, b.pattern(s, {{0, 60, 2}, {0, 64, 2}}));
  b.place(0, 1, b.pattern(s, {{0, 67, 4}}));
  b.place(0, 2, b.pattern(s, {{2, 72, 2}}));
  b.place(0, 4, b.pattern(s, {{1, 62, 1}, {1, 65, 1}}));
  // Track 2 is kept for channel 2 from row 0, although its first note only starts in row 2; that
  // is why pitch 64 lands on track 3 as note 77.
  EXPECT_EQ(show(cellsof(barpattern(b.song, 0), 1)), show({{0, 0, 73},
                                                           {0, 1, 80},
                                                           {0, 3, 77},
                                                           {1, 4, 75},
                                                           {1, 5, 78},
                                                           {2, 0, 97},
                                                           {2, 2, 85},
                                                           {2, 3, 97},
                                                           {2, 4, 97},
                                                           {2, 5, 97},
                                                           {4, 1, 97},
                                                           {4, 2, 97}}));
}

TEST_F(xmpatterns, crowdedbarstakemoretracks) {
  // Thirty-three notes at once on channel 6: tracks 6 and 7, then 5 down to 0, then 8 to
  // 31; the thirty-third has no track. The pattern's lines hold the 32 tracks.
  songbuilder b(4);
  std::vector<note> notes;
  // Pitches 40 to 72 stay below 84, so the offset remains 13 and note i becomes 53 + i.
  for (int i = 0; i < 33; ++i) notes.push_back({0, 40 + i, 1});
  b.place(0, 6, b.pattern(b.slot(sinerow()), notes));
  const XMPattern p = barpattern(b.song, 0);
  ASSERT_EQ(p.rows[0].cellOnTrack.size(), 32u);
  const int first[] = {6, 7, 5, 4, 3, 2, 1, 0};
  for (int i = 0; i < 32; ++i) {
    // The first eight notes follow the order in the list; from the ninth on, the track number
    // equals the note's index.
    const auto track = static_cast<std::size_t>(i < 8 ? first[i] : i);
    EXPECT_EQ(p.rows[0].cellOnTrack[track].note, 53 + i) << i;
    EXPECT_EQ(p.rows[1].cellOnTrack[track].note, 97) << i;
  }
  // A bar that needs ten tracks keeps ten.
  b.song.patterns[0].notes.resize(10);
  // Row 3 has neither a note nor a key-off, so its width shows that an empty row is as wide as the
  // busy ones.
  EXPECT_EQ(barpattern(b.song, 0).rows[3].cellOnTrack.size(), 10u);
}

TEST_F(xmpatterns, drumkitnotes) {
  // Drums 3, 0 and 5 are used: 0 plays XM note 49, 3 plays 50, 5 plays 51; drum 9 is past
  // the kit's 8 drums and drum 7 of another pattern of the kit still counts.
  songbuilder b(16);
  // This unused slot comes first so that the kit becomes instrument 2, and so that the list of
  // used notes has an empty entry.
  b.slot(sinerow());
  const int kit = b.slot(simplekit);
  b.place(0, 2, b.pattern(kit, {{0, 3, 1}, {4, 0, 1}, {8, 5, 1}, {12, 9, 1}}));
  b.pattern(kit, {{0, 7, 1}});  // in no bar
  EXPECT_EQ(show(cellsof(barpattern(b.song, 0), 2)),
            show({{0, 2, 50}, {1, 2, 97}, {4, 2, 49}, {5, 2, 97}, {8, 2, 51}, {9, 2, 97}}));
  // The list is sorted and leaves out drum 9. A drum's place in it sets its XM note: 49 plus the
  // index, so drum 3 at index 1 plays 50.
  EXPECT_EQ(TrackerModuleXM::_notesUsedByEachInstrumentAcrossEntireSong(b.song),
            (std::vector<std::vector<int>>{{}, {0, 3, 5, 7}}));
}

TEST_F(xmpatterns, drumspastthesixteenthhavenokey) {
  std::vector<int> used;
  for (int d = 0; d < 60; ++d) used.push_back(d);
  const auto m = TrackerModuleXM::_zavoDrumkitToXMNoteMap(used);
  for (int d = 0; d < 128; ++d) {
    SCOPED_TRACE(d);
    // All 60 drums are used, but only the first 16 get notes, 49 to 64. The rest map to 0, which
    // means no XM note.
    EXPECT_EQ(m[static_cast<std::size_t>(d)], d < 16 ? 49 + d : 0);
  }
}

TEST_F(xmpatterns, linearmap) {
  const auto m = TrackerModuleXM::_zavoNoteToXMNoteMapLinear();
  // Pitch 83 reaches 96, the highest note. Pitch 84 would give 97, the key-off, so it must map to
  // 0.
  for (const auto& [pitch, want] :
       std::vector<std::pair<int, int>>{{0, 13}, {60, 73}, {83, 96}, {84, 0}, {127, 0}})
    EXPECT_EQ(m[static_cast<std::size_t>(pitch)], want) << pitch;
  // With offset -31 the low end is cut instead: pitch 31 gives 0, which is no note, and 32 gives
  // 1.
  const auto low = TrackerModuleXM::_zavoNoteToXMNoteMapLinear(-31);
  for (const auto& [pitch, want] :
       std::vector<std::pair<int, int>>{{0, 0}, {31, 0}, {32, 1}, {60, 29}, {127, 96}})
    EXPECT_EQ(low[static_cast<std::size_t>(pitch)], want) << pitch;
  // The highest used pitch decides: 84 gives 96 - 84 = 12, while 83 still fits with 13. An empty
  // list also gives 13.
  const struct {
    std::vector<int> used;
    int offset;
  } offsets[] = {{{}, 13}, {{0, 83}, 13}, {{40, 84}, 12}, {{60, 88}, 8}, {{0, 127}, -31}};
  for (const auto& c : offsets) EXPECT_EQ(TrackerModuleXM::_linearOffsetFor(c.used), c.offset);
}

}  // namespace
