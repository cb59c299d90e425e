#pragma once
// Recording ("REC" in the footer): while the song plays, keys played on the computer
// keyboard or a MIDI keyboard are written into the current pattern at the step they
// were played, rounded to the nearest step, as long as from press to release (at
// least one step). A MIDI note outside the pattern's scale goes to the scale's nearest
// row (the lower of two as near), and the status line says so once per recording; in a
// drum-kit pattern a MIDI key writes the drum whose General MIDI note it is, and keys
// without a drum write nothing. Each note is one undo step. Interface thread only.
class liverecord {
 public:
  static bool on();
  static void toggle();  // the footer button
  static void reset();   // off, nothing pending (start-up, tests)
  // Every input step: the keys the audio thread took since the last step.
  static void step();

  // The step `at` (looptime - 1 plus the part of the step gone, see liveplay) is nearest
  // to, within a pattern of `boxcount` steps.
  static int roundstep(double at, int boxcount);
  // The pitch a MIDI note is written as in the current pattern: itself when on its roll,
  // else the nearest pitch of the roll; for a kit pattern its drum; -1 for none.
  static int patternpitch(int note, bool& moved);
};
