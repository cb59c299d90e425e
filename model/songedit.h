#pragma once
// The song edits the interface makes, each one undoable: every change to the
// song passes through one of these, which bracket it for the undo history
// (model/history) under the label the status line shows after an undo. Edits
// made by a drag or a held button are gestures: one step until
// history::endgesture, when every button is up. Pattern numbers out of use and
// other out-of-range arguments change nothing. The "current" pattern and slot
// are control::currentbox and control::currentinstrument.
// Interface thread, holding the audio lock.

namespace songedit {

// ---- Notes and the current pattern's key, scale and instrument ----
// A note of `pitch` at `step`, `length` steps long; one of that pitch already
// covering the step starts again here (a held press drags it along). Gesture.
void paintnote(int pattern, int step, int pitch, int length);
// Removes every note covering (step, pitch). Gesture.
void erasenote(int pattern, int step, int pitch);
// Moves the current pattern's notes by `rows` rows of its roll; notes that would
// leave it stay.
void transpose(int rows);
void setkey(int key);      // the current pattern's notes move to key 0..11
void setscale(int scale);  // deletes the current pattern's notes off the new roll
// The current pattern is played by slot `slot` (in use) and takes its colours.
void setpatterninstrument(int slot);
// Switches the pattern's filter and volume graphs on or off.
void togglefilterrecording(int pattern);

// ---- Patterns and the arrangement ----
// Appends a pattern for the current slot; false with all 4096 in use.
bool addpattern();
// Appends a copy of `pattern` and selects it; returns its number, or -1. A
// gesture: dropping the copy into the arrangement is part of the same step.
int duplicatepattern(int pattern);
// Removes a pattern, renumbering the later ones and the cells naming them.
void deletepattern(int pattern);
// Cell `channel` of bar `bar` plays `pattern`. Gesture.
void placepattern(int bar, int channel, int pattern);
// Empties a cell. Gesture (a right-button drag clears a row of cells).
void clearcell(int bar, int channel);
void insertbar(int bar);
void deletebar(int bar);
// Inserts the bars copied with Ctrl+C at `bar`.
void pastebars(int bar);
// The loop region: bars `start` to `end` - 1, held to the song's 1000 bars.
void setloop(int start, int end);

// ---- Instrument slots ----
bool addinstrument();  // the next slot comes into use and is current
void deleteinstrument(int slot);
void setvoice(int row);  // the current slot plays catalogue row `row`
void nextvoice();        // the next or previous row of its category
void previousvoice();
// The filter pad and volume slider write the current pattern's graphs: it is
// played by the current slot and records.
bool recordinggraphs();
// The graph entry they write: the step now playing, 0 to 31.
int recordedstep();
// The current slot's filter, or while its pattern records, this step's graph
// entries. Gesture (the filter pad).
void setslotfilter(int cutoff, int resonance);
// The same for the volume slider. Gesture.
void setslotvolume(int volume);

// ---- Song-wide settings ----
void settempo(int bpm);             // held to 10..220; gesture (a held arrow)
void setswing(int swing);           // held to -10..10
void setpatternlength(int steps);   // 1 to 32
void setbeatdivision(int steps);    // 1 to 32
void seteffect(int kind);           // 0 to 6
void seteffectstrength(int value);  // 0 to 130; gesture (the slider)

// ---- The whole song ----
void newsong();

}  // namespace songedit
