#pragma once
// The song edits the interface makes, each one undoable: every change to the
// song passes through one of these, which bracket it for the undo history
// (model/history). A drag's edits are one gesture, ended by
// history::endgesture when the button is let go. Pattern numbers out of use
// and other out-of-range arguments change nothing.
// Interface thread, holding the audio lock.

namespace songedit {

// ---- Notes (a gesture each) ----
// A note of `pitch` at `step`, `length` steps long; one of that pitch already
// covering the step starts again here (a held press drags it along).
void paintnote(int pattern, int step, int pitch, int length);
// Removes every note covering (step, pitch).
void erasenote(int pattern, int step, int pitch);

// ---- Patterns ----
// Switches the pattern's filter and volume graphs on or off.
void togglefilterrecording(int pattern);

}  // namespace songedit
