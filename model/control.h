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
#include <string_view>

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

  // ---- Window, frame and interface state ----
  // Kept for the application shell, the frame and the editors; set to their
  // start-up values by resetinterface().
  static constexpr int MENUTAB_FILE = 0;
  static constexpr int MENUTAB_ARRANGEMENT = 1;
  static constexpr int MENUTAB_INSTRUMENT = 2;
  static constexpr int MENUTAB_ADVANCED = 3;
  static constexpr int MENUTAB_CREDITS = 4;
  static constexpr int MENUTAB_HELP = 5;
  static int currenttab;            // MENUTAB_FILE ... MENUTAB_HELP
  static bool fullscreen;           // the window fills the screen
  static int startup;               // 0 until the song state is ready, then 1
  static std::string invokefile;    // a song path handed over before start-up ended, "null" for none
  static std::string ctrl;          // the modifier's name in help texts: "Ctrl"
  static int buffersize;            // audio buffer in frames: 2048, 4096 or 8192
  static int mx, my;                // mouse position in logical pixels
  static bool forceresize;          // the next logic step runs the resize handler without an event
  static int savescreencountdown;   // falls by 2 per step; the screen settings are saved when it runs out
  static int minresizecountdown;    // falls by 2 per step; the minimum size is enforced when it runs out
  static int doubleclickcheck;      // falls by 2 per step: the timeline's double-click window
  static int arrangescrolldelay;    // falls by 1 per step: paces arrangement scrolling
  static int trashbutton;           // 0 to 10: height of the delete box in units of 2 pixels
  static bool followmode;           // the arrangement view follows the playing bar (WAV export)
  static bool nowexporting;         // a WAV export is running
  static int dragaction;            // 0 none, 1 pattern from the arrangement, 2 from the pattern list, 3 loop selection
  static int dragpattern;           // the pattern being dragged
  static int dragx, dragy;          // mouse position where the drag began
  static bool clicklist;            // the current press is spent and does not act on the editors
  static bool clicksecondlist;      // the same for a press spent on the second list
  static bool fixmouseclicks;       // a native dialog opened or closed: release all mouse state next step
  static std::string message;       // the status text
  static int messagedelay;          // 90 when a message is raised, falls by 2 per step; shown while above 0
  static constexpr int messageshowing = 90;
  // Keyboard state of this input step.
  static bool press_left, press_right, press_up, press_down, press_space, press_enter;
  static bool keyheld;               // Space or Enter toggled playback; the six keys wait for a full release
  static bool fullscreentoggleheld;  // Ctrl+F acted; waits until Control, Command and F are up

  // Shows `text` as the status message for 45 logic steps, replacing any other.
  static void showmessage(std::string_view text);
  // Every field of this block back to its start-up value (tests and start-up).
  static void resetinterface();

  // ---- Test set-up ----
  // Puts every field above back to its start-up value: names and tables built,
  // all patterns cleared, one pattern in bar 0, chromatic C selected.
  static void reset();
};
