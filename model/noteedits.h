#pragma once
// The edits made on a selection of notes in one pattern: moving, deleting,
// transposing, changing the length, copying, pasting and duplicating. Each is one
// undoable step (a drag's moves are one gesture, ended by history::endgesture).
// A selection names note records by their index in the pattern, so it is good
// for the pattern as it stands: edits that remove or add records return the
// selection that names the same notes afterwards.
// Pattern numbers out of use change nothing. Interface thread, holding the audio lock.
#include <bitset>
#include <vector>

#include "model/musicphraseclass.h"

namespace songedit {

using noteset = std::bitset<musicphraseclass::maxnotes>;  // note records 0..127 of one pattern

// The rows notes are placed on: a piano roll (row to pitch) or a drum kit, whose
// row is the drum number itself.
struct noteroll {
  int rows = 0;                  // rows 0..rows-1
  const int* pitches = nullptr;  // row to pitch; nullptr: the row is the pitch
  int rowof(int pitch) const;    // -1 when the pitch is on no row
  int pitchof(int row) const;    // -1 outside the rows
};

// Notes lifted out of a pattern: start steps relative to the earliest of them, pitches kept.
struct noteclip {
  std::vector<noterecord> notes;
  bool empty() const { return notes.empty(); }
};

// What a paste or a duplicate placed, and how many notes it left out (past the
// pattern's end or the 128-note limit).
struct placed {
  noteset notes;
  int leftout = 0;
};

// The selected notes of `before` (the pattern as a drag found it) placed `steps`
// steps and `rows` rows away, both held so every moved note that is on the roll
// stays within steps 0..boxcount-1 and the roll's rows. Repeated calls of one
// drag are one gesture.
void movenotes(int pattern, const musicphraseclass& before, const noteset& sel, int steps, int rows,
               const noteroll& roll, int boxcount);
// Removes the selected notes; returns how many went.
int deletenotes(int pattern, const noteset& sel);
// Moves the selected notes (every note when `sel` is empty) `rows` rows along the
// roll. Notes that would leave the roll stay put, as do notes on no row; returns
// how many would have left.
int transposenotes(int pattern, const noteset& sel, int rows, const noteroll& roll);
// Lengthens (delta > 0) or shortens the selected notes, never below one step.
void resizenotes(int pattern, const noteset& sel, int delta);
// The selected notes, earliest step first.
noteclip copynotes(int pattern, const noteset& sel);
// Copies and removes them, as one step.
noteclip cutnotes(int pattern, const noteset& sel);
// The clip's notes from step `at` on, pitches kept.
placed pastenotes(int pattern, const noteclip& clip, int at, int boxcount);
// A note played live and recorded: `pitch` at `step`, `length` steps; ignored when full.
void recordnote(int pattern, int step, int pitch, int length);
// A copy of the selected notes right after themselves (from the step where the
// last of them ends).
placed duplicatenotes(int pattern, const noteset& sel, int boxcount);

}  // namespace songedit
