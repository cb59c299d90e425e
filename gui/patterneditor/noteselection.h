#pragma once
// The selected notes of the pattern editor and the gestures and keys that act on them:
// Shift+drag draws a selection box, a drag on a selected note moves the selection,
// Ctrl+A selects every note, Delete or Backspace removes the selection, Ctrl+Up/Down
// transpose it (the whole pattern when nothing is selected) by a row of the scale and
// with Shift by an octave, Ctrl+C/X/V copy, cut and paste notes while the pointer is
// over the pattern editor, Ctrl+D duplicates the selection after itself and
// Shift+wheel over a selected note changes the length of every selected note.
// The edits themselves are model/noteedits. Interface thread only.
#include "model/noteedits.h"

class KeyPoll;

class noteselection {
 public:
  // The selection, good for the current pattern as it stands now: empty when another
  // pattern has been selected since, and never naming records past the last in use.
  static songedit::noteset current();
  static bool isselected(int record);
  static void set(const songedit::noteset& notes);
  static void clear();
  static void reset();  // nothing selected, no gesture, an empty clipboard (start-up, tests)

  // The rows of the current pattern: its piano roll, or its kit's drums.
  static songedit::noteroll roll();

  // A left press on the grid cell under the mouse, in every step it is held. True when
  // the selection took it (a box or a move); false when it paints as before.
  static bool press(KeyPoll& key, long long index);
  // Every step: a gesture ends when the left button is up.
  static void follow(KeyPoll& key);
  // The box being drawn, in steps and roll indices; false when none.
  static bool box(int& step0, int& step1, long long& index0, long long& index1);

  // Input stage 8: the selection's keys. True when the keys acted on notes (the bar copy
  // and paste keys then do nothing).
  static bool keys(KeyPoll& key);
  // Shift+wheel over a selected note; true when it took the wheel.
  static bool wheel(KeyPoll& key);

 private:
  static bool overeditor();
};
