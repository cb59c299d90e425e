// The undo history itself: steps and gestures, the redo list, the unsaved mark,
// whole-song replacements and the memory bound.
#include "model/history/history.h"

#include <string>

#include "model/control.h"
#include "model/songedit.h"
#include "tests/files/maximalsong.h"
#include "tests/history/history_fixture.h"

// Drives the history with small songedit calls and whole-song replacements, then reads back its
// step counts, unsaved mark, song file and size. Edits collect in an open gesture that becomes a
// step at endgesture or when an edit of another kind begins. Undo and redo move along the steps
// and fill a stepinfo saying what was moved over. The fixture empties the history around each
// test, so counts start from zero.
TEST_F(historytest, agestureisonestepuntilthebuttonisup) {
  songedit::paintnote(0, 0, 60, 1);
  songedit::paintnote(0, 1, 60, 1);
  songedit::paintnote(0, 2, 60, 1);
  EXPECT_EQ(history::undosteps(), 0U) << "still open while the button is held";
  history::endgesture();
  EXPECT_EQ(history::undosteps(), 1U);
  songedit::paintnote(0, 5, 61, 1);
  history::endgesture();
  songedit::erasenote(0, 0, 60);  // a gesture of another kind is a step of its own
  songedit::paintnote(0, 7, 61, 1);
  history::endgesture();
  // The steps are the drag, the note at 5, the erasure and the note at 7. The note count runs 3,
  // 4, 3, 4, so the undos below give 3 and then 4.
  EXPECT_EQ(history::undosteps(), 4U);
  history::stepinfo shown;
  ASSERT_TRUE(history::undo(shown));
  EXPECT_EQ(pattern(0).numnotes, 3);
  ASSERT_TRUE(history::undo(shown));
  EXPECT_EQ(pattern(0).numnotes, 4);
  EXPECT_EQ(shown.label, "ERASE NOTES");
}

TEST_F(historytest, anedityieldingthesamesongisnostep) {
  songedit::erasenote(0, 3, 70);  // nothing there
  // An open gesture is not counted anyway, so it has to be closed before a count of 0 shows that
  // the unchanged song was dropped.
  history::endgesture();
  EXPECT_EQ(history::undosteps(), 0U);
  EXPECT_FALSE(history::modified());
}

TEST_F(historytest, anewedittakestheredolistaway) {
  songedit::paintnote(0, 0, 60, 1);
  songedit::paintnote(0, 1, 62, 1);  // the same drag
  history::endgesture();
  songedit::paintnote(0, 4, 64, 1);
  history::endgesture();
  history::stepinfo shown;
  ASSERT_TRUE(history::undo(shown));
  EXPECT_EQ(history::redosteps(), 1U);
  songedit::paintnote(0, 6, 66, 1);
  history::endgesture();
  EXPECT_EQ(history::redosteps(), 0U);
  EXPECT_FALSE(history::redo(shown));
  // Two notes from the drag and the one at step 6. The undone note at step 4 is gone for good, and
  // the refused redo changed nothing.
  EXPECT_EQ(pattern(0).numnotes, 3);
}

TEST_F(historytest, undoleavestheviewrowandtheplayflag) {
  songedit::paintnote(0, 0, 60, 1);
  history::endgesture();
  // Both fields are changed after the step was recorded, so an undo that put back the whole
  // pattern would overwrite them.
  pattern(0).start = 17;
  pattern(0).isplayed = true;
  history::stepinfo shown;
  ASSERT_TRUE(history::undo(shown));
  EXPECT_EQ(pattern(0).numnotes, 0);
  EXPECT_EQ(pattern(0).start, 17);
  EXPECT_TRUE(pattern(0).isplayed);
}

TEST_F(historytest, theunsavedmarkfollowsthesavedstep) {
  EXPECT_FALSE(history::modified());
  songedit::paintnote(0, 0, 60, 1);
  history::endgesture();
  EXPECT_TRUE(history::modified());
  history::marksaved("/songs/tune.vebo");
  EXPECT_FALSE(history::modified());
  EXPECT_EQ(history::songfile(), "/songs/tune.vebo");
  songedit::paintnote(0, 1, 60, 1);
  history::endgesture();
  EXPECT_TRUE(history::modified());
  history::stepinfo shown;
  ASSERT_TRUE(history::undo(shown));
  // The mark compares positions in the history: saved after step 1, it is clear there and set at
  // steps 0 and 2, whichever way the position is reached.
  EXPECT_FALSE(history::modified()) << "back at the saved song";
  ASSERT_TRUE(history::undo(shown));
  EXPECT_TRUE(history::modified()) << "before the saved song";
  ASSERT_TRUE(history::redo(shown));
  EXPECT_FALSE(history::modified());
  EXPECT_EQ(history::undosteps(), 1U) << "history survives a save";
}

TEST_F(historytest, awholesongreplacementbringsitsfileback) {
  songedit::paintnote(0, 0, 60, 1);
  history::endgesture();
  history::marksaved("/songs/a.vebo");
  const std::string a = song();

  // Has to come before the song is changed, because undo gives back the song as it stood at this
  // call.
  history::beginreplace("NEW SONG");
  control::newsong();
  // The arguments are the file the song now belongs to, here none, and whether it counts as saved.
  history::commitreplace("", true);
  EXPECT_EQ(history::songfile(), "");
  EXPECT_FALSE(history::modified()) << "a new song has nothing to save";
  const std::string fresh = song();

  history::stepinfo shown;
  ASSERT_TRUE(history::undo(shown));
  EXPECT_EQ(shown.label, "NEW SONG");
  EXPECT_EQ(song(), a);
  EXPECT_EQ(history::songfile(), "/songs/a.vebo");
  EXPECT_FALSE(history::modified());
  ASSERT_TRUE(history::redo(shown));
  EXPECT_EQ(song(), fresh);
  EXPECT_EQ(history::songfile(), "");

  // A restored copy belongs to its song's file but is not saved there.
  history::beginreplace("RESTORE");
  songedit::paintnote(0, 3, 50, 1);
  history::commitreplace("/songs/a.vebo", false);
  EXPECT_TRUE(history::modified());
  EXPECT_EQ(history::songfile(), "/songs/a.vebo");
}

// The bound holds on the largest song: whole-song steps of 4096 full patterns
// each, and many small ones, never keep more than the bound, and the newest
// steps still undo.
TEST_F(historytest, memorystayswithinitsboundonamaximalsong) {
  songfixture::buildmaximalsong();
  control::changemusicbox(0);
  for (int i = 0; i < 8; ++i) {
    history::beginreplace("LOAD");
    // A new tempo in each round makes every replacement differ from the one before.
    control::bpm = 100 + i;
    history::commitreplace("/songs/big.vebo", true);
    EXPECT_LE(history::bytes(), history::memorybound);
  }
  // Eight replacements would leave eight steps if nothing were dropped, and the next check makes
  // sure that dropping stops before the newest.
  EXPECT_LT(history::undosteps(), 8U) << "the oldest were dropped";
  EXPECT_GE(history::undosteps(), 1U);
  // Every pattern is full: each erases its first note (step 0, pitch 20 + i % 80).
  for (int i = 0; i < 2000; ++i) {
    songedit::erasenote(i, 0, 20 + i % 80);
    history::endgesture();
    // An assertion, so that a broken bound stops the test at once and does not report up to 2000
    // times.
    ASSERT_LE(history::bytes(), history::memorybound);
  }
  EXPECT_GE(history::undosteps(), 500U) << "at least 500 ordinary steps fit";
  history::stepinfo shown;
  ASSERT_TRUE(history::undo(shown));
  EXPECT_EQ(shown.pattern, 1999);
  // The last round erased pitch 20 + 1999 % 80 = 99 from pattern 1999. Being full again shows that
  // the newest step outlived the dropping.
  EXPECT_EQ(pattern(1999).numnotes, musicphraseclass::maxnotes);
}

TEST_F(historytest, playbackstaysinsidetheloopthroughundoandredo) {
  for (int b = 0; b < 10; ++b) control::arrange.addpattern(b, 0, 0);
  songedit::setloop(5, 8);
  EXPECT_EQ(control::arrange.currentbar, 5);
  // Moving the playing position is not an edit and adds no step, so the undo below still finds the
  // loop change.
  control::arrange.currentbar = 7;  // played on
  history::stepinfo shown;
  ASSERT_TRUE(history::undo(shown));
  EXPECT_EQ(control::arrange.loopstart, 0);
  EXPECT_EQ(control::arrange.currentbar, 0) << "bar 7 is outside the loop the undo put back";
  ASSERT_TRUE(history::redo(shown));
  // Undo left playback at bar 0, outside the loop from 5 to 8, so redo has to move it to the
  // loop's start.
  EXPECT_EQ(control::arrange.currentbar, 5);
}
