#pragma once
// The computer keyboard as a piano. While on (the footer's "KEYS" or F2), the two lower
// letter rows play the current pattern's rows upward from its lowest visible row, by the
// keys' places whatever the layout: Z S X D C V G B H N J M , L . ; / play rows 0 to 16,
// and Q 2 W 3 E R 5 T 6 Y 7 U I 9 O 0 P rows 12 to 28, as a piano drawn over the keys
// (in the chromatic scale of C they are the white and black keys from C up). A key sounds
// the pattern's instrument for as long as it is held. The letter keys then do not scroll.
// Interface thread only.
class KeyPoll;

class keyboardpiano {
 public:
  static constexpr int placecount = 34;  // keys of the table
  static constexpr int f2 = 113;         // the key that switches it

  // Keyboard place (windowevent::position) of table key k, and the row above the lowest
  // visible one it plays.
  static int place(int k);
  static int rowoffset(int k);
  // The table key at keyboard place `position`, -1 for none.
  static int keyat(int position);

  static bool on();
  static void toggle();  // the footer button and F2; keys held go up
  static void reset();   // off, nothing held (start-up, tests)
  // Every input step: F2, then the keys that went down or up since the last step.
  static void step(KeyPoll& key);
};
