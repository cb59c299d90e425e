/*
 * Tests the pattern table: adding, deleting, copying and selecting patterns. Patterns are known by
 * their position, so a deletion shifts the later ones down and must renumber the arrangement, the
 * copy buffer and the current selection to match. Selecting a pattern brings its own key and scale
 * into the shared piano roll and places its view row. The marks left by usepatterns, a note of ten
 * times the number and a matching key, show which pattern ended up where.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "songstate_fixture.h"

namespace {

class patterns : public songstate {
 protected:
  // Five patterns; cells holding 1, 2 and 4 in bars 0 to 2, and the same in the copy buffer.
  static void fivepatterns() {
    usepatterns(5);
    // Reset leaves pattern 0 in the first cell, so the arrangement is emptied to hold just the
    // three cells below.
    control::arrange.clear();
    control::arrange.addpattern(0, 0, 1);
    control::arrange.addpattern(1, 3, 2);
    control::arrange.addpattern(2, 7, 4);
    control::arrange.loopstart = 0;
    // The loop spans bars 0 to 2, so that copy takes all three cells.
    control::arrange.loopend = 3;
    control::arrange.copy();
  }
  static int buffered(int bar, int channel) {
    return control::arrange.copybuffer[static_cast<std::size_t>(bar)]
        .channel[static_cast<std::size_t>(channel)];
  }
};

TEST_F(patterns, deletingpatterntworenumberstheotherssotheystillnamethesamepatterns) {
  fivepatterns();
  // Read before the deletion, as patterns 3 and 4 will then be at 2 and 3.
  const int hash3 = pattern(3).hash, hash4 = pattern(4).hash;
  control::deletemusicbox(2);

  EXPECT_EQ(control::numboxes, 4);
  // Numbers below the deleted 2 stay, 2 itself becomes -1, and 4 drops to 3.
  EXPECT_EQ(cell(0, 0), 1);
  EXPECT_EQ(cell(1, 3), -1);
  EXPECT_EQ(cell(2, 7), 3);
  EXPECT_EQ(control::arrange.lastbar, 3);  // not recomputed
  // The copy buffer is renumbered the same way, so a later paste places the same patterns.
  EXPECT_EQ(buffered(0, 0), 1);
  EXPECT_EQ(buffered(1, 3), -1);
  EXPECT_EQ(buffered(2, 7), 3);

  for (int i = 0; i < 4; ++i) {
    // From position 2 on, each pattern came from one place higher: position 2 now holds old
    // pattern 3, with note 30.
    const int was = i < 2 ? i : i + 1;
    SCOPED_TRACE(i);
    EXPECT_EQ(pattern(i).notes[0].pitch, 10 * was);
    EXPECT_EQ(pattern(i).key, was);
  }
  // A pattern's checksum travels with its notes.
  EXPECT_EQ(pattern(2).hash, hash3);
  EXPECT_EQ(pattern(3).hash, hash4);
}

TEST_F(patterns, thecurrentpatternfollowsadelete) {
  struct deletecase {
    int current, deleted, after;
  };
  const deletecase cases[] = {
      {0, 0, -1},  // nothing before pattern 0: none selected
      {3, 3, 2},   // the one before it
      {4, 2, 3},   // moved down with the others
      {1, 3, 1},   // before the deleted one: unchanged
      {-1, 2, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " delete " + std::to_string(c.deleted));
    // Rebuilt for each case, since a deletion changes the count, the cells and the copy buffer.
    fivepatterns();
    control::currentbox = c.current;
    control::deletemusicbox(c.deleted);
    EXPECT_EQ(control::currentbox, c.after);
  }
}

TEST_F(patterns, deletingthecurrentpatternselectsthenewonewithitsownkeyandscale) {
  usepatterns(4);
  control::changemusicbox(2);
  control::changekey(5);
  control::changescale(control::SCALE_MAJOR);
  control::changemusicbox(3);
  control::changekey(9);
  control::changescale(control::CHORD_5TH);
  int rebuilt = 0;
  // The hook takes no captures, so it reaches the local count through a static pointer.
  static int* counter = nullptr;
  counter = &rebuilt;
  // Installed only now, so that the selections made during set-up are not counted.
  control::rebuildtab = [] { ++*counter; };

  control::deletemusicbox(3);
  EXPECT_EQ(control::currentbox, 2);
  EXPECT_EQ(control::key, 5);
  EXPECT_EQ(control::currentscale, control::SCALE_MAJOR);
  EXPECT_EQ(control::scalesize, 7);
  EXPECT_EQ(control::pianoroll[0], 5);
  EXPECT_EQ(control::pianoroll[1], 7);
  // Major in key 5 up to 103 has 8 octaves of 7 notes plus 101 and 103, so 58 rows.
  EXPECT_EQ(control::pianorollsize, 58);
  EXPECT_EQ(rebuilt, 1);
}

TEST_F(patterns, deletingapatternnotinusechangesnothing) {
  // Five patterns are in use, so 5 is the first number past them although it is well inside the
  // table.
  for (int t : {-1, 5, 6, control::maxpatterns, -5000}) {
    SCOPED_TRACE(t);
    fivepatterns();
    control::currentbox = 4;
    control::deletemusicbox(t);
    EXPECT_EQ(control::numboxes, 5);
    EXPECT_EQ(control::currentbox, 4);
    EXPECT_EQ(cell(0, 0), 1);
    EXPECT_EQ(cell(1, 3), 2);
    EXPECT_EQ(cell(2, 7), 4);
  }
}

TEST_F(patterns, deletingthelastpatternleavesnone) {
  control::deletemusicbox(0);
  EXPECT_EQ(control::numboxes, 0);
  EXPECT_EQ(control::currentbox, -1);
  EXPECT_EQ(cell(0, 0), -1);
  // With no patterns left, a second deletion must not take the count below 0.
  control::deletemusicbox(0);
  EXPECT_EQ(control::numboxes, 0);
}

TEST_F(patterns, addmusicboxclearsthenextpatternforthecurrentinstrument) {
  control::numinstrument = 4;
  control::currentinstrument = 3;
  control::changeinstrumentvoice("Simple Drumkit");
  pattern(1).addnote(2, 70, 3);  // stale data past the patterns in use
  pattern(1).start = 3;

  EXPECT_TRUE(control::addmusicbox());
  EXPECT_EQ(control::numboxes, 2);
  EXPECT_EQ(pattern(1).numnotes, 0);
  // A cleared pattern starts at 48. The view row that suits its instrument and scale is set only
  // when it is selected.
  EXPECT_EQ(pattern(1).start, 48);
  EXPECT_EQ(pattern(1).instr, 3);
  EXPECT_EQ(pattern(1).palette, 20);
  EXPECT_EQ(pattern(1).hash, 3);
  EXPECT_EQ(control::currentbox, 0);       // not selected
  EXPECT_EQ(control::arrange.lastbar, 1);  // not placed
}

TEST_F(patterns, addmusicboxwithallpatternsinusechangesnothing) {
  control::numboxes = control::maxpatterns;
  // The note shows that a refused add does not clear the last pattern.
  pattern(control::maxpatterns - 1).addnote(0, 50, 2);
  EXPECT_FALSE(control::addmusicbox());
  EXPECT_EQ(control::numboxes, control::maxpatterns);
  EXPECT_EQ(pattern(control::maxpatterns - 1).numnotes, 1);
}

TEST_F(patterns, acopyhaseverythingbutthehash) {
  usepatterns(3);
  musicphraseclass& b = pattern(1);
  b.addnote(4, 62, 2);
  b.notes[0].reserved = 9;
  b.key = 4;
  b.scale = control::SCALE_BLUES;
  b.instr = 6;
  b.palette = 20;
  b.start = 17;
  b.recordfilter = 1;
  b.isplayed = true;
  for (int s = 0; s < musicphraseclass::graphsteps; ++s) {
    b.cutoffgraph[static_cast<std::size_t>(s)] = s;
    b.resonancegraph[static_cast<std::size_t>(s)] = s % 10;
    b.volumegraph[static_cast<std::size_t>(s)] = 8 * s;
  }
  // The target now has four notes against the source's two, so copying only the notes in use would
  // leave old ones behind.
  pattern(2).addnote(1, 1, 1);
  pattern(2).addnote(1, 2, 1);
  pattern(2).addnote(1, 3, 1);
  const int ownhash = pattern(2).hash;

  control::copymusicbox(2, 1);
  const musicphraseclass& a = pattern(2);
  EXPECT_EQ(a.numnotes, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(a.notes[i].pitch, b.notes[i].pitch);
    EXPECT_EQ(a.notes[i].length, b.notes[i].length);
    EXPECT_EQ(a.notes[i].position, b.notes[i].position);
    EXPECT_EQ(a.notes[i].reserved, b.notes[i].reserved);
  }
  EXPECT_EQ(a.notes[2].pitch, -1);  // the old third note does not linger
  EXPECT_EQ(a.key, 4);
  EXPECT_EQ(a.scale, control::SCALE_BLUES);
  EXPECT_EQ(a.instr, 6);
  EXPECT_EQ(a.palette, 20);
  EXPECT_EQ(a.start, 17);
  EXPECT_EQ(a.recordfilter, 1);
  EXPECT_TRUE(a.isplayed);
  EXPECT_EQ(a.topnote, 62);
  EXPECT_EQ(a.bottomnote, 10);
  // The span is the highest note less the lowest, 62 - 10, where 10 is the note usepatterns
  // placed.
  EXPECT_EQ(a.notespan, 52.0);
  EXPECT_EQ(a.cutoffgraph, b.cutoffgraph);
  EXPECT_EQ(a.resonancegraph, b.resonancegraph);
  EXPECT_EQ(a.volumegraph, b.volumegraph);
  EXPECT_EQ(a.hash, ownhash);
}

TEST_F(patterns, copyingoutsidethetablechangesnothing) {
  usepatterns(2);
  // Each argument is tried just below and just past the table, while the other one stays valid.
  for (const auto& [a, b] :
       {std::pair{-1, 0}, {0, -1}, {control::maxpatterns, 1}, {1, control::maxpatterns}}) {
    control::copymusicbox(a, b);
    EXPECT_EQ(pattern(0).notes[0].pitch, 0);
    EXPECT_EQ(pattern(1).notes[0].pitch, 10);
  }
}

TEST_F(patterns, selectingapatternplacesitsviewrow) {
  struct viewcase {
    const char* what;
    const char* voice;
    int scale;
    std::vector<int> pitches;
    int start;
  };
  // A voice pattern starts 2 rows below its lowest note, held at 0: pitch 60 is row 35 in C major,
  // so 33. An empty one starts at four octaves of rows less 2, so 26 for the 7 notes of C major.
  // Kits start at row 0 whatever the notes or scale.
  const viewcase cases[] = {
      {"empty voice pattern, C chromatic", "Grand Piano", control::SCALE_NORMAL, {}, 46},
      {"empty voice pattern, C major", "Grand Piano", control::SCALE_MAJOR, {}, 26},
      {"lowest note 60, chromatic", "Grand Piano", control::SCALE_NORMAL, {64, 60}, 58},
      {"lowest note 60, C major", "Grand Piano", control::SCALE_MAJOR, {60, 72}, 33},
      {"lowest note 1 holds at row 0", "Grand Piano", control::SCALE_NORMAL, {1}, 0},
      {"drum kit", "Simple Drumkit", control::SCALE_NORMAL, {3, 5}, 0},
      {"empty drum kit", "Midi Drumkit", control::SCALE_MAJOR, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    control::reset();
    // Chosen before the patterns are added, because a new pattern takes on the current instrument.
    control::changeinstrumentvoice(c.voice);
    usepatterns(2);
    musicphraseclass& p = pattern(1);
    // Removes the marker note and key 1 left by usepatterns, so that rows count from C. The scale
    // and the start row must be set after it.
    p.clear();
    p.scale = c.scale;
    p.start = 30;
    for (int pitch : c.pitches) p.addnote(0, pitch, 1);
    control::changemusicbox(1);
    EXPECT_EQ(control::currentbox, 1);
    EXPECT_EQ(control::currentscale, c.scale);
    EXPECT_EQ(p.start, c.start);
  }
}

TEST_F(patterns, selectingoutsidethetablechangesnothing) {
  // A refused selection must leave pattern 0 current, so -1 does not work here as a way to select
  // none.
  for (int t : {-1, control::maxpatterns}) {
    control::changemusicbox(t);
    EXPECT_EQ(control::currentbox, 0);
  }
}

}  // namespace
