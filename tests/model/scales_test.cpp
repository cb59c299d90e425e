/*
 * Checks how control turns a key and a scale into the piano roll, a table from row to pitch, and
 * into the inverse table from pitch to row, then how changing either one moves, deletes or keeps
 * the notes of the current pattern. Expected rolls are worked out from a separate table of pitch
 * classes, so they do not depend on control's own interval lists. Since control's state is static
 * and shared, the fixture resets it before each test, and the last test checks that reset itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/control.h"

namespace {

class scales : public ::testing::Test {
 protected:
  void SetUp() override { control::reset(); }

  // Sets the scale and key without touching notes, unlike changescale and changekey. The rebuild
  // comes last because the roll is made from both values.
  static void roll(int key, int scale) {
    control::setscale(scale);
    control::key = key;
    control::updatepianoroll();
  }
  // Reads pattern 0 directly rather than through currentbox, so a test can still look at it when
  // no pattern is selected.
  static musicphraseclass& current() { return control::musicbox[0]; }
};

// Every scale by its pitch classes above the key, written out as semitones.
struct scalecase {
  int number;
  const char* name;
  // Semitones above the key, 0 to 11. The key itself, 0, is in each set.
  std::set<int> classes;
};

// Entries stand in order of scale number, which the first test checks. Two scales may share a set,
// as the two blues rows do, so a set does not identify its scale.
const scalecase scaletable[] = {
    {control::SCALE_NORMAL, "Scale: Normal", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {control::SCALE_MAJOR, "Scale: Major", {0, 2, 4, 5, 7, 9, 11}},
    {control::SCALE_MINOR, "Scale: Minor", {0, 2, 3, 5, 7, 9, 11}},
    {control::SCALE_BLUES, "Scale: Blues", {0, 3, 5, 6, 7, 10}},
    {control::SCALE_HARMONIC_MINOR, "Scale: Harmonic Minor", {0, 2, 3, 5, 7, 8, 11}},
    {control::SCALE_PENTATONIC_MAJOR, "Scale: Pentatonic Major", {0, 2, 5, 7, 9}},
    {control::SCALE_PENTATONIC_MINOR, "Scale: Pentatonic Minor", {0, 3, 5, 7, 10}},
    {control::SCALE_PENTATONIC_BLUES, "Scale: Pentatonic Blues", {0, 3, 5, 6, 7, 10}},
    {control::SCALE_PENTATONIC_NEUTRAL, "Scale: Pentatonic Neutral", {0, 2, 5, 7, 10}},
    {control::SCALE_ROMANIAN_FOLK, "Scale: Romanian Folk", {0, 2, 3, 6, 7, 9, 10}},
    {control::SCALE_SPANISH_GYPSY, "Scale: Spanish Gypsy", {0, 2, 3, 6, 7, 9, 10}},
    {control::SCALE_ARABIC_MAGAM, "Scale: Arabic Magam", {0, 2, 4, 5, 6, 8, 10}},
    {control::SCALE_CHINESE, "Scale: Chinese", {0, 4, 6, 7, 11}},
    {control::SCALE_HUNGARIAN, "Scale: Hungarian", {0, 2, 3, 6, 7, 8, 11}},
    {control::CHORD_MAJOR, "Chord: Major", {0, 4, 7}},
    {control::CHORD_MINOR, "Chord: Minor", {0, 3, 7}},
    {control::CHORD_5TH, "Chord: 5th", {0, 7}},
    {control::CHORD_DOM_7TH, "Chord: Dom 7th", {0, 4, 7, 10}},
    {control::CHORD_MAJOR_7TH, "Chord: Major 7th", {0, 4, 7, 11}},
    {control::CHORD_MINOR_7TH, "Chord: Minor 7th", {0, 3, 7, 10}},
    {control::CHORD_MINOR_MAJOR_7TH, "Chord: Minor Major 7th", {0, 3, 7, 11}},
    {control::CHORD_SUS4, "Chord: Sus4", {0, 5, 7}},
    {control::CHORD_SUS2, "Chord: sus2", {0, 2, 7}},
};

TEST_F(scales, tablecoversall23scalesinorder) {
  // Stops the test on a mismatch, because the loop below indexes the table up to numscales and
  // would read past the end of a shorter one.
  ASSERT_EQ(std::size(scaletable), static_cast<std::size_t>(control::numscales));
  for (int i = 0; i < control::numscales; ++i) {
    EXPECT_EQ(scaletable[i].number, i);
    EXPECT_EQ(control::scalename[i], scaletable[i].name);
  }
}

// In every key, the roll is exactly the scale's pitches from the key up to 103,
// lowest first, and invertpianoroll is its inverse.
TEST_F(scales, everyscaleineverykeyholdsitspitchesfromthekeyup) {
  for (const auto& c : scaletable) {
    for (int key = 0; key < 12; ++key) {
      SCOPED_TRACE(::testing::Message() << c.name << " in key " << key);
      roll(key, c.number);
      ASSERT_EQ(control::currentscale, c.number);
      ASSERT_EQ(control::scalesize, static_cast<int>(c.classes.size()));

      std::vector<int> want;
      // Starting at the key keeps p - key from going negative. In key 2 the major scale gives 2,
      // 4, 6, 7, 9, 11, 13 and then 14, an octave above the key.
      for (int p = key; p < 104; ++p) {
        if (c.classes.count((p - key) % 12)) want.push_back(p);
      }
      ASSERT_EQ(control::pianorollsize, static_cast<int>(want.size()));
      for (std::size_t r = 0; r < want.size(); ++r) ASSERT_EQ(control::pianoroll[r], want[r]) << "row " << r;
      for (int p = 0; p < 104; ++p) {
        const int r = control::invertpianoroll[p];
        if (r == -1) {
          // No row means the pitch is below the key or off the scale. The first test
          // short-circuits, so the negative remainder of a pitch below the key is not used.
          ASSERT_TRUE(p < key || !c.classes.count((p - key) % 12)) << "pitch " << p;
        } else {
          ASSERT_EQ(control::pianoroll[r], p) << "pitch " << p;
        }
      }
      // Above 103 the inverse maps a pitch to itself in each key and scale, so these entries are
      // not rows of the roll.
      for (int p = 104; p < 256; ++p) ASSERT_EQ(control::invertpianoroll[p], p);
    }
  }
}

TEST_F(scales, knownrolls) {
  struct rollcase {
    const char* name;
    int key, scale, size, lastpitch;
  };
  // The sizes follow from whole octaves plus a remainder. C major to 103 is 8 octaves of 7 notes
  // plus C, D, E, F and G, so 61. The 5th chord from 11 has 7 octaves of 2 notes plus 95 and 102,
  // so 16.
  const rollcase cases[] = {
      {"chromatic C", 0, control::SCALE_NORMAL, 104, 103},
      {"chromatic F", 5, control::SCALE_NORMAL, 99, 103},
      {"C major", 0, control::SCALE_MAJOR, 61, 103},
      {"5th chord in B", 11, control::CHORD_5TH, 16, 102},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    roll(c.key, c.scale);
    EXPECT_EQ(control::pianorollsize, c.size);
    EXPECT_EQ(control::pianoroll[0], c.key);
    EXPECT_EQ(control::pianoroll[c.size - 1], c.lastpitch);
  }
  roll(0, control::SCALE_MAJOR);
  // Seven rows make an octave in a major scale, so row 7 is the next C.
  EXPECT_EQ(control::pianoroll[7], 12);
  EXPECT_EQ(control::invertpianoroll[1], -1);
}

TEST_F(scales, scalenumbersoutsidethelistgivechromatic) {
  for (int t : {-1, 23, 1000}) {
    SCOPED_TRACE(t);
    // Starting from another scale shows that the bad number really selects chromatic and does not
    // just leave the old scale in place.
    control::setscale(control::SCALE_MAJOR);
    control::setscale(t);
    EXPECT_EQ(control::currentscale, 0);
    EXPECT_EQ(control::scalesize, 12);
    for (int s : control::scale) EXPECT_EQ(s, 1);
  }
}

TEST_F(scales, setscaletakestheintervalsbeforethefirstminusone) {
  // Intervals are steps from one note to the next, not offsets from the key: 3, 4, 5 gives 0, 3, 7
  // and then 12.
  control::_setscale(3, 4, 5);
  EXPECT_EQ(control::scalesize, 3);
  EXPECT_EQ(control::scale[2], 5);
  EXPECT_EQ(control::scale[3], 1);  // earlier value stays
  control::_setscale(2, -1, 7);
  EXPECT_EQ(control::scalesize, 1);
  control::_setscale();
  EXPECT_EQ(control::scalesize, 0);
}

TEST_F(scales, degenerateintervalsgiveaboundedroll) {
  control::key = 0;
  control::_setscale();  // no intervals: the key alone
  control::updatepianoroll();
  EXPECT_EQ(control::pianorollsize, 1);
  EXPECT_EQ(control::pianoroll[0], 0);

  control::_setscale(0);  // never rises: stops at the table's size
  control::updatepianoroll();
  EXPECT_EQ(control::pianorollsize, 256);
  // Rows of equal pitch share one inverse entry, and it names the first of them.
  EXPECT_EQ(control::invertpianoroll[0], 0);

  control::key = -300;  // from a file: far below the roll
  // Steps of 1 from -300 fill the 256 rows with -300 to -45, so pitch 0 is not reached and has no
  // row.
  control::_setscale(1);
  control::updatepianoroll();
  EXPECT_EQ(control::pianorollsize, 256);
  EXPECT_EQ(control::invertpianoroll[0], -1);
}

TEST_F(scales, rowofpitchstayswithinthetable) {
  roll(0, control::SCALE_MAJOR);
  EXPECT_EQ(control::rowofpitch(12), 7);
  EXPECT_EQ(control::rowofpitch(1), -1);
  // Pitches above the roll give themselves back, while -1 covers both a pitch off the scale and an
  // index outside 0 to 255.
  EXPECT_EQ(control::rowofpitch(120), 120);
  EXPECT_EQ(control::rowofpitch(-1), -1);
  EXPECT_EQ(control::rowofpitch(256), -1);
}

TEST_F(scales, changekeymovesthenotesandtheroll) {
  current().addnote(0, 40, 1);
  current().addnote(1, 52, 2);
  // Notes move by the difference between the keys, here +7, and the lowest and highest note move
  // with them. The roll loses the 7 pitches below the new key, 104 - 7 = 97.
  control::changekey(7);
  EXPECT_EQ(current().notes[0].pitch, 47);
  EXPECT_EQ(current().notes[1].pitch, 59);
  EXPECT_EQ(current().key, 7);
  EXPECT_EQ(control::key, 7);
  EXPECT_EQ(current().bottomnote, 47);
  EXPECT_EQ(current().topnote, 59);
  EXPECT_EQ(control::pianoroll[0], 7);
  EXPECT_EQ(control::pianorollsize, 97);

  control::changekey(0);
  EXPECT_EQ(current().notes[0].pitch, 40);
  EXPECT_EQ(current().notes[1].pitch, 52);
  EXPECT_EQ(control::pianorollsize, 104);
}

TEST_F(scales, changekeykeepsnotesontheirscalerows) {
  control::changescale(control::SCALE_MINOR);
  current().addnote(0, 27, 1);  // D# in C minor
  // Must be read before the key changes, since rowofpitch uses the roll of the moment. Pitch 27 is
  // two octaves of 7 rows plus class 3, so row 16, and in key 2 pitch 29 is row 16 again.
  const int row = control::rowofpitch(27);
  control::changekey(2);
  EXPECT_EQ(current().notes[0].pitch, 29);
  EXPECT_EQ(control::rowofpitch(29), row);
}

TEST_F(scales, changekeyoutsidethekeylistisignored) {
  current().addnote(0, 40, 1);
  for (int t : {-1, 12}) control::changekey(t);
  EXPECT_EQ(current().notes[0].pitch, 40);
  EXPECT_EQ(control::key, 0);
}

TEST_F(scales, changescaledeletesoffscalenotes) {
  current().addnote(0, 0, 1);  // C
  current().addnote(1, 1, 1);  // C#
  current().addnote(2, 2, 1);  // D
  control::changescale(control::SCALE_MAJOR);
  ASSERT_EQ(current().numnotes, 2);
  EXPECT_EQ(current().notes[0].pitch, 0);
  EXPECT_EQ(current().notes[1].pitch, 2);
  EXPECT_EQ(current().scale, control::SCALE_MAJOR);
  EXPECT_EQ(control::currentscale, control::SCALE_MAJOR);
}

TEST_F(scales, changescaledeletesadjacentoffscalenotes) {
  // Deleting a note moves the later ones down an index, so a loop that stepped on after a deletion
  // would skip the neighbour. The run of off-scale notes catches that.
  for (int p : {1, 3, 6, 8, 10, 4, 13, 15}) current().addnote(0, p, 1);  // five black keys, E, two more
  control::changescale(control::SCALE_MAJOR);
  ASSERT_EQ(current().numnotes, 1);
  EXPECT_EQ(current().notes[0].pitch, 4);
}

TEST_F(scales, changescalekeepsnotesabovetheroll) {
  // None of these three belongs to the C major chord, so they stay only because they lie above the
  // roll. Pitch 500 is also past the end of the inverse table.
  current().addnote(0, 104, 1);
  current().addnote(0, 121, 1);
  current().addnote(0, 500, 1);
  current().addnote(0, -3, 1);  // below the roll: not on it
  control::changescale(control::CHORD_MAJOR);
  ASSERT_EQ(current().numnotes, 3);
  EXPECT_EQ(current().notes[0].pitch, 104);
  EXPECT_EQ(current().notes[2].pitch, 500);
}

TEST_F(scales, changescaleplacestheview) {
  struct viewcase {
    const char* name;
    std::vector<int> pitches;
    int scale, wantstart;
  };
  // An empty pattern is viewed four octaves of rows up, less 2: 4 x 3 - 2 = 10 for the chord and 4
  // x 12 - 2 = 46 for chromatic. Otherwise the row of the lowest remaining note less 2 is used,
  // held at 0. In the third case 25 is deleted, so 40 decides: 23 - 2 = 21.
  const viewcase cases[] = {
      {"empty, 3-interval chord", {}, control::CHORD_MAJOR, 10},
      {"empty, chromatic", {}, control::SCALE_NORMAL, 46},
      {"lowest note removed", {25, 40, 50}, control::SCALE_MAJOR, 21},  // E3 is row 23
      {"lowest note near the bottom", {2}, control::SCALE_MAJOR, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    current().clear();
    for (int p : c.pitches) current().addnote(0, p, 1);
    control::changescale(c.scale);
    EXPECT_EQ(current().start, c.wantstart);
  }
}

TEST_F(scales, outofrangescalestoresscale0) {
  control::changescale(control::SCALE_MAJOR);
  // The pattern must store the scale actually in use, 0, and not the rejected 40.
  control::changescale(40);
  EXPECT_EQ(current().scale, 0);
  EXPECT_EQ(control::currentscale, 0);
  EXPECT_EQ(control::pianorollsize, 104);
}

TEST_F(scales, withnocurrentpatternonlytherollchanges) {
  // Pitch 1 is off C major and would be deleted if pattern 0 were still current.
  current().addnote(0, 1, 1);
  control::currentbox = -1;
  control::changescale(control::SCALE_MAJOR);
  control::changekey(3);
  EXPECT_EQ(current().numnotes, 1);
  EXPECT_EQ(current().notes[0].pitch, 1);
  EXPECT_EQ(control::key, 3);
  EXPECT_EQ(control::pianoroll[0], 3);
  EXPECT_EQ(control::currentscale, control::SCALE_MAJOR);
}

TEST_F(scales, newsongsequenceviewsrow46) {
  current().addnote(0, 30, 1);
  current().clear();
  control::changekey(0);
  control::changescale(0);
  EXPECT_EQ(current().start, 46);
}

TEST(controlreset, restoresthestartupsong) {
  control::reset();
  control::musicbox[3].addnote(0, 1, 1);
  control::numboxes = 9;
  control::arrange.addpattern(40, 2, 3);
  control::currentbox = 3;
  control::changescale(control::CHORD_5TH);
  control::changekey(9);
  // Damages the name table too, so the check below shows that reset rebuilds it.
  std::swap(control::notename[0], control::notename[1]);

  control::reset();

  EXPECT_EQ(control::numboxes, 1);
  EXPECT_EQ(control::currentbox, 0);
  EXPECT_EQ(control::musicbox[3].numnotes, 0);
  // Reset leaves its own start row, 36, and not the 46 that placing the view of an empty chromatic
  // pattern gives.
  EXPECT_EQ(control::musicbox[0].start, 36);
  EXPECT_EQ(control::arrange.lastbar, 1);
  EXPECT_EQ(control::arrange.bar[0].channel[0], 0);
  EXPECT_TRUE(control::arrange.bar[40].isempty());
  EXPECT_EQ(control::key, 0);
  EXPECT_EQ(control::currentscale, 0);
  EXPECT_EQ(control::scalesize, 12);
  EXPECT_EQ(control::pianorollsize, 104);
  // Covers all 256 entries, including those past the 104 rows in use, so nothing from the earlier
  // key and scale can linger.
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(control::pianoroll[i], i);
    ASSERT_EQ(control::invertpianoroll[i], i);
  }
  const char* classes[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  for (int i = 0; i < 132; ++i) ASSERT_EQ(control::notename[i], classes[i % 12]) << i;
  for (int i = 132; i < 144; ++i) ASSERT_EQ(control::notename[i], "") << i;
}

}  // namespace
