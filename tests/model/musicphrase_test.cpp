/*
 * Checks a pattern's list of notes, the pitch range and hash kept beside it, and the moving of
 * notes along the piano roll. addnote appends a record and brings topnote, bottomnote, notespan
 * and hash up to date. noteat and removenote find notes by the steps they cover, while deletenote
 * takes a record's index. Not each edit refreshes the derived values: deletenote and transpose
 * leave them alone, and setnotespan recomputes the range. transpose reads the roll in control's
 * global state, so that state is reset before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/control.h"
#include "model/musicphraseclass.h"

namespace {

class pattern : public ::testing::Test {
 protected:
  void SetUp() override { control::reset(); }

  // Fills p with 128 notes of distinct pitch 0..127, position i % 16, length 1.
  void fill() {
    // The pitch equals the record number, so a test can tell after a removal which record moved
    // where.
    for (int i = 0; i < musicphraseclass::maxnotes; ++i) p.addnote(i % 16, i, 1);
  }

  musicphraseclass p;
};

TEST_F(pattern, clearrestoresstartupvalues) {
  p.addnote(3, 60, 4);
  p.start = 7;
  p.recordfilter = 1;
  p.key = 5;
  p.scale = 3;
  p.instr = 9;
  p.palette = 20;
  p.isplayed = true;
  p.cutoffgraph[31] = 5;
  p.resonancegraph[0] = 9;
  p.volumegraph[17] = 1;
  p.clear();

  EXPECT_EQ(p.start, 48);
  EXPECT_EQ(p.numnotes, 0);
  EXPECT_EQ(p.recordfilter, 0);
  // These values mark an empty range: any pitch from 0 to 249 replaces both on the first addnote.
  // The span is top minus bottom, here -1 - 250 = -251.
  EXPECT_EQ(p.topnote, -1);
  EXPECT_EQ(p.bottomnote, 250);
  EXPECT_DOUBLE_EQ(p.notespan, -251.0);
  EXPECT_EQ(p.key, 0);
  EXPECT_EQ(p.scale, 0);
  EXPECT_EQ(p.instr, 0);
  EXPECT_EQ(p.palette, 0);
  EXPECT_FALSE(p.isplayed);
  EXPECT_EQ(p.hash, 0);
  for (int s = 0; s < musicphraseclass::graphsteps; ++s) {
    EXPECT_EQ(p.cutoffgraph[s], 128) << s;
    EXPECT_EQ(p.resonancegraph[s], 0) << s;
    EXPECT_EQ(p.volumegraph[s], 256) << s;
  }
  // The loop also visits the spare record after the 128 usable ones, which has to read as empty
  // too.
  for (const noterecord& n : p.notes) {
    EXPECT_EQ(n.pitch, -1);
    EXPECT_EQ(n.length, 0);
    EXPECT_EQ(n.position, 0);
    EXPECT_EQ(n.reserved, 0);
  }
}

// The song's pattern table starts out in zeroed memory that only a used pattern touches:
// the patterns no song used are zero bytes, and read as cleared ones.
TEST_F(pattern, unusedpatternsofthetablearezerobytesthatreadascleared) {
  const musicphraseclass& unused = control::musicbox.back();
  const auto* bytes = reinterpret_cast<const unsigned char*>(&unused);
  // The check covers the whole object, so a new field must also read as its startup value when its
  // bytes are zero, as start does with 48 and volumegraph with 256.
  EXPECT_TRUE(std::all_of(bytes, bytes + sizeof unused, [](unsigned char b) { return b == 0; }));
  p.addnote(3, 60, 4);
  p.volumegraph[2] = 9;
  p.clear();
  EXPECT_EQ(unused, p);
}

// Records keep the order in which they were added, not the order of their positions. The hash is
// the sum of pitch times length: 120 + 384 + 72 = 576.
TEST_F(pattern, addnoteappendsinorderandtracksrange) {
  p.addnote(4, 60, 2);
  p.addnote(0, 48, 8);
  p.addnote(15, 72, 1);

  ASSERT_EQ(p.numnotes, 3);
  EXPECT_EQ(p.notes[0].pitch, 60);
  EXPECT_EQ(p.notes[0].length, 2);
  EXPECT_EQ(p.notes[0].position, 4);
  EXPECT_EQ(p.notes[0].reserved, 0);
  EXPECT_EQ(p.notes[1].pitch, 48);
  EXPECT_EQ(p.notes[2].position, 15);
  EXPECT_EQ(p.topnote, 72);
  EXPECT_EQ(p.bottomnote, 48);
  EXPECT_DOUBLE_EQ(p.notespan, 24.0);
  EXPECT_EQ(p.hash, 60 * 2 + 48 * 8 + 72 * 1);
}

// The note has to be turned down before anything is updated: pitch 200 would otherwise raise
// topnote, notespan and hash although no record holds it.
TEST_F(pattern, fullpatternignoresthe129thnote) {
  fill();
  ASSERT_EQ(p.numnotes, 128);
  const int top = p.topnote, bottom = p.bottomnote, hash = p.hash;
  const double span = p.notespan;

  p.addnote(3, 200, 50);

  EXPECT_EQ(p.numnotes, 128);
  EXPECT_EQ(p.topnote, top);
  EXPECT_EQ(p.bottomnote, bottom);
  EXPECT_DOUBLE_EQ(p.notespan, span);
  EXPECT_EQ(p.hash, hash);
  EXPECT_EQ(p.notes[128].pitch, -1);
  EXPECT_FALSE(p.noteat(3, 200));
}

struct cellcase {
  const char* name;
  int step, pitch;
  bool want;
};

// A note covers the steps from position up to, but not including, position + length, so length 0
// covers none.
TEST_F(pattern, noteatcoversitscellsonly) {
  p.addnote(4, 60, 3);  // steps 4, 5, 6
  p.addnote(9, 62, 0);  // covers nothing
  const cellcase cases[] = {
      {"before start", 3, 60, false}, {"first step", 4, 60, true},   {"last step", 6, 60, true},
      {"one past end", 7, 60, false}, {"other pitch", 5, 61, false}, {"zero length", 9, 62, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(p.noteat(c.step, c.pitch), c.want);
  }
}

// 10 + INT_MAX does not fit an int, so the end of the note can't be computed in int arithmetic; a
// wrapped, negative end would make the covered steps read as free.
TEST_F(pattern, noteatonalongnotedoesnotwrap) {
  p.addnote(10, 60, INT_MAX);  // its end lies past the int range
  EXPECT_TRUE(p.noteat(2000000000, 60));
  EXPECT_TRUE(p.noteat(INT_MAX, 60));
  EXPECT_FALSE(p.noteat(9, 60));
}

// Pitch 127 sits in record 127 at step 15. The second query asks for what a 129th note would have
// been, and must not find one.
TEST_F(pattern, noteatfindsthelastrecordofafullpattern) {
  fill();
  EXPECT_TRUE(p.noteat(127 % 16, 127));
  EXPECT_FALSE(p.noteat(128 % 16, 128));
}

// Removing a record moves the next one into its place, so the same index must be looked at again;
// otherwise the second note would be skipped. The survivors are pitch 64 and the note on steps 2
// and 3, and the range shrinks to 60..64.
TEST_F(pattern, removenotetakeseverycoveringnote) {
  p.addnote(0, 60, 8);  // covers step 5
  p.addnote(4, 60, 2);  // covers step 5, the record right after the first
  p.addnote(5, 64, 1);  // other pitch
  p.addnote(2, 60, 2);  // same pitch, ends before step 5
  p.addnote(5, 60, 1);  // covers step 5, last record

  p.removenote(5, 60);

  ASSERT_EQ(p.numnotes, 2);
  EXPECT_EQ(p.notes[0].pitch, 64);
  EXPECT_EQ(p.notes[1].position, 2);
  EXPECT_FALSE(p.noteat(5, 60));
  EXPECT_EQ(p.topnote, 64);
  EXPECT_EQ(p.bottomnote, 60);
  EXPECT_EQ(p.notes[2].pitch, -1);  // the freed records read as empty
}

TEST_F(pattern, removingtheonlynoteresetsrange) {
  p.addnote(2, 50, 1);
  p.removenote(2, 50);
  EXPECT_EQ(p.numnotes, 0);
  EXPECT_EQ(p.topnote, -1);
  EXPECT_EQ(p.bottomnote, 250);
  EXPECT_DOUBLE_EQ(p.notespan, -251.0);
}

// The records after the removed one move down by one, so pitch 127 goes from record 127 to 126 and
// the record it leaves must become empty.
TEST_F(pattern, removenoteonafullpatternleavesthelastrecordempty) {
  fill();
  p.removenote(0, 0);
  EXPECT_EQ(p.numnotes, 127);
  EXPECT_EQ(p.notes[0].pitch, 1);
  EXPECT_EQ(p.notes[126].pitch, 127);
  EXPECT_EQ(p.notes[127].pitch, -1);
  EXPECT_EQ(p.notes[128].pitch, -1);
  p.addnote(0, 0, 1);  // room again
  EXPECT_EQ(p.numnotes, 128);
}

// Unlike removenote, deletenote leaves the range as it was: topnote stays 80 after pitch 80 is
// gone, until setnotespan finds 40..60. The hash stays at the sum of all three notes.
TEST_F(pattern, deletenoteshiftsandkeepsrange) {
  p.addnote(0, 40, 1);
  p.addnote(1, 80, 1);
  p.addnote(2, 60, 1);
  const int hash = p.hash;

  p.deletenote(1);

  ASSERT_EQ(p.numnotes, 2);
  EXPECT_EQ(p.notes[0].pitch, 40);
  EXPECT_EQ(p.notes[1].pitch, 60);
  EXPECT_EQ(p.topnote, 80);  // left for setnotespan
  EXPECT_EQ(p.hash, hash);
  p.setnotespan();
  EXPECT_EQ(p.topnote, 60);
  EXPECT_DOUBLE_EQ(p.notespan, 20.0);
}

TEST_F(pattern, deletenoteoutsidetheusedrecordsdoesnothing) {
  p.addnote(0, 40, 1);
  // Index 1 is the first unused record, 128 the spare one, and 500 lies beyond the table.
  for (int t : {-1, 1, 128, 500}) {
    p.deletenote(t);
    EXPECT_EQ(p.numnotes, 1) << t;
  }
}

// Positions do not enter the hash either: the same pitches and lengths on other steps give the
// same 384.
TEST_F(pattern, hashisanorderindependentsum) {
  musicphraseclass a, b;
  a.addnote(0, 60, 4);
  a.addnote(3, 72, 2);
  b.addnote(7, 72, 2);
  b.addnote(1, 60, 4);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.hash, 60 * 4 + 72 * 2);
}

// The reference: the sum in exact arithmetic, reduced after each addition.
int referencehash(std::initializer_list<std::pair<int, int>> notes) {
  std::int64_t h = 0;
  // 64 bits suffice, since h stays below the modulus and a product of two ints plus that still
  // fits. The remainder fits an int again.
  for (auto [pitch, length] : notes) h = (h + std::int64_t{pitch} * length) % 2147483647;
  return static_cast<int>(h);
}

TEST_F(pattern, hashoflongnotesdoesnotoverflow) {
  struct hashcase {
    const char* name;
    std::initializer_list<std::pair<int, int>> notes;
  };
  // 100 x 30000000 is 3000000000, which reduces to 852516353. INT_MAX is the modulus itself, so
  // notes of that length add 0, and 2147483646 + 1 must become 0, not stay at the modulus.
  const hashcase cases[] = {
      {"product past int", {{100, 30000000}}},
      {"sum past int", {{127, 16000000}, {127, 16000000}}},
      {"largest length", {{127, INT_MAX}, {1, INT_MAX}}},
      {"reaches the modulus exactly", {{1, 2147483646}, {1, 1}}},
      {"small", {{60, 1}, {62, 2}, {64, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    musicphraseclass m;
    for (auto [pitch, length] : c.notes) m.addnote(0, pitch, length);
    EXPECT_EQ(m.hash, referencehash(c.notes));
    EXPECT_GE(m.hash, 0);
    EXPECT_LT(m.hash, 2147483647);
  }
}

// transpose moves along the current roll; C major here.
class transposeinmajor : public pattern {
 protected:
  // The base SetUp resets control and so comes first; the roll is rebuilt last because it follows
  // the scale.
  void SetUp() override {
    pattern::SetUp();
    control::setscale(control::SCALE_MAJOR);
    control::updatepianoroll();
  }
};

// The rows of C major start 0, 2, 4, 5, 7, 9, 11, 12. Pitch 4 goes from row 2 to row 3, which is
// 5, and two rows down from there is row 1, pitch 2.
TEST_F(transposeinmajor, movesbyrowsoftheroll) {
  p.addnote(0, 4, 1);   // E, row 2
  p.addnote(1, 11, 1);  // B, row 6
  p.transpose(1);
  EXPECT_EQ(p.notes[0].pitch, 5);   // F
  EXPECT_EQ(p.notes[1].pitch, 12);  // C an octave up
  p.transpose(-2);
  EXPECT_EQ(p.notes[0].pitch, 2);
  EXPECT_EQ(p.notes[1].pitch, 9);
}

// Each note is judged alone, so one at an edge stays while the others move. Pitch 103 goes down
// through 101 to 100; pitch 2 returns to 0 and then stays there.
TEST_F(transposeinmajor, notesattheedgesorofftherollstay) {
  const int toprow = control::pianorollsize - 1;
  p.addnote(0, control::pianoroll[toprow], 1);  // 103, the highest row
  p.addnote(1, 0, 1);                           // row 0
  p.addnote(2, 1, 1);                           // C#, not in C major
  p.transpose(1);
  EXPECT_EQ(p.notes[0].pitch, 103);
  EXPECT_EQ(p.notes[1].pitch, 2);
  EXPECT_EQ(p.notes[2].pitch, 1);
  p.transpose(-1);
  p.transpose(-1);
  EXPECT_EQ(p.notes[1].pitch, 0);
  EXPECT_EQ(p.notes[0].pitch, 100);
  EXPECT_EQ(p.notes[2].pitch, 1);
  p.transpose(1000);  // past the roll: nothing moves
  // INT_MIN plus a row, or its negation, can leave the int range, so a step count this large must
  // be handled without overflow.
  p.transpose(INT_MIN);
  EXPECT_EQ(p.notes[0].pitch, 100);
}

// The limit also applies to notes without a row, which transpose does not move otherwise. Pitches
// such as -5 and 400 must not be used as an index into the roll tables.
TEST_F(transposeinmajor, limitspitchesto0to104) {
  p.addnote(0, 120, 1);  // imported, above the roll
  p.addnote(1, -5, 1);   // moved below 0 by a key change
  p.addnote(2, 400, 1);  // beyond the roll tables
  p.transpose(1);
  EXPECT_EQ(p.notes[0].pitch, 104);
  EXPECT_EQ(p.notes[1].pitch, 0);
  EXPECT_EQ(p.notes[2].pitch, 104);
}

// The note now has pitch 5, yet range and hash still describe pitch 4; a caller that needs the new
// range has to call setnotespan.
TEST_F(transposeinmajor, leavesrangeandhashalone) {
  p.addnote(0, 4, 1);
  const int hash = p.hash;
  p.transpose(1);
  EXPECT_EQ(p.topnote, 4);
  EXPECT_EQ(p.bottomnote, 4);
  EXPECT_EQ(p.hash, hash);
}

}  // namespace
