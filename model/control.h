#pragma once
// control: the one global song state, every member static, every table
// preallocated at full size and overwritten in place by a new song or a load.
//
// Thread rule: read and write only from the interface thread, or from the audio
// callback while the interface holds the audio lock.
//
// One declaration, definitions spread by concern: control.cpp holds the storage
// and reset(), control_scales.cpp the key, scale and piano-roll operations.
#include <array>
#include <string>

#include "model/arrangementclass.h"
#include "model/musicphraseclass.h"

class control {
 public:
  control() = delete;

  // ---- Song: the pattern table and the arrangement ----
  static constexpr int maxpatterns = 4096;
  static std::array<musicphraseclass, maxpatterns> musicbox;  // patterns 0..numboxes-1 in use
  static int numboxes;                                         // 0 to 4096
  static arrangementclass arrange;

  // ---- Editor selection ----
  static int currentbox;  // pattern in the pattern editor, -1 for none

  // ---- Scale numbers, as stored in patterns and song files ----
  static constexpr int SCALE_NORMAL = 0;
  static constexpr int SCALE_MAJOR = 1;
  static constexpr int SCALE_MINOR = 2;
  static constexpr int SCALE_BLUES = 3;
  static constexpr int SCALE_HARMONIC_MINOR = 4;
  static constexpr int SCALE_PENTATONIC_MAJOR = 5;
  static constexpr int SCALE_PENTATONIC_MINOR = 6;
  static constexpr int SCALE_PENTATONIC_BLUES = 7;
  static constexpr int SCALE_PENTATONIC_NEUTRAL = 8;
  static constexpr int SCALE_ROMANIAN_FOLK = 9;
  static constexpr int SCALE_SPANISH_GYPSY = 10;
  static constexpr int SCALE_ARABIC_MAGAM = 11;
  static constexpr int SCALE_CHINESE = 12;
  static constexpr int SCALE_HUNGARIAN = 13;
  static constexpr int CHORD_MAJOR = 14;
  static constexpr int CHORD_MINOR = 15;
  static constexpr int CHORD_5TH = 16;
  static constexpr int CHORD_DOM_7TH = 17;
  static constexpr int CHORD_MAJOR_7TH = 18;
  static constexpr int CHORD_MINOR_7TH = 19;
  static constexpr int CHORD_MINOR_MAJOR_7TH = 20;
  static constexpr int CHORD_SUS4 = 21;
  static constexpr int CHORD_SUS2 = 22;
  static constexpr int numscales = 23;

  // ---- Key, scale and piano roll of the current pattern ----
  static constexpr int rolltablesize = 256;  // entries of pianoroll and invertpianoroll
  static constexpr int rollpitches = 104;    // the roll spans pitches 0 to 103
  static int key;                            // 0 (C) to 11 (B)
  static int currentscale;                   // 0 to 22
  static std::array<int, 12> scale;          // intervals in semitones; 0..scalesize-1 in force
  static int scalesize;                      // notes per octave of the roll
  static std::array<int, rolltablesize> pianoroll;        // row to pitch, lowest row first
  static std::array<int, rolltablesize> invertpianoroll;  // pitch 0..103 to row or -1; 104.. hold their index
  static int pianorollsize;                               // rows in use, at most 104

  // ---- Name tables ----
  static std::array<std::string, 144> notename;         // pitch class names, entries 132..143 empty
  static std::array<std::string, numscales> scalename;  // the scale list's display names

  // ---- Key, scale and piano-roll operations ----
  // Copies the intervals before the first -1 into scale[0..]; scalesize is their count.
  static void _setscale(int t1 = -1, int t2 = -1, int t3 = -1, int t4 = -1, int t5 = -1, int t6 = -1,
                        int t7 = -1, int t8 = -1, int t9 = -1, int t10 = -1, int t11 = -1, int t12 = -1);
  // Loads the intervals of scale t; any t outside 1..22 gives the chromatic scale 0.
  static void setscale(int t);
  // Rebuilds pianoroll, pianorollsize and invertpianoroll from key and scale.
  static void updatepianoroll();
  // Key list action: moves the current pattern's notes to key t (0..11) and rebuilds the roll.
  static void changekey(int t);
  // Scale list action: sets scale t on the current pattern, deleting its notes off the new roll.
  static void changescale(int t);
  // Row of pitch p on the current roll: -1 when not on it; 104..255 give their own number.
  static int rowofpitch(int p);

  // ---- Test set-up ----
  // Puts every field above back to its start-up value: names and tables built,
  // all patterns cleared, one pattern in bar 0, chromatic C selected.
  static void reset();
};
