#pragma once
// The song's layout in time: 1000 bars of eight cells, the loop region the
// sequencer plays round, the song length and a 100-bar copy buffer. Bar numbers
// run 0 to 999; no operation reads or writes outside the two tables.
#include <array>

#include "model/barclass.h"

class arrangementclass {
 public:
  static constexpr int maxbars = 1000;
  static constexpr int copybufferbars = 100;

  arrangementclass();

  // Loop region bar 0 alone, playing bar 0, bars in use emptied, lastbar 1.
  // The copy buffer and viewstart stay.
  void clear();
  // Cell b of bar a plays pattern t; the song grows to include bar a.
  void addpattern(int a, int b, int t);
  // Empties cell b of bar a; lastbar becomes one past the last bar still in use (at least 1).
  void removepattern(int a, int b);
  // Opens an empty bar at t, moving later bars up one. Refused (nothing changes)
  // when a pattern would be pushed past bar 999.
  void insertbar(int t);
  // Removes bar t, moving later bars down one; nothing when t >= lastbar.
  void deletebar(int t);
  // Copies the loop region, at most its first 100 bars, into the copy buffer.
  void copy();
  // Inserts the copy buffer at bar t. Cells naming a pattern at or beyond
  // `patterncount` (the song's numboxes) land as -1, since the buffer outlives
  // the song it was copied from. Refused when it would push a pattern past bar
  // 999 or write past it.
  void paste(int t, int patterncount);

  int copybuffersize = 0;  // bars held in the copy buffer, 0 to 100
  int loopstart = 0;       // first bar of the loop region
  int loopend = 1;         // one past its last bar
  int currentbar = 0;      // the bar being played
  int lastbar = 1;         // song length in bars, 1 to 1000; bars from here on are empty
  int viewstart = 0;       // first bar shown in the arrangement editor
  std::array<barclass, copybufferbars> copybuffer;
  std::array<barclass, maxbars> bar;
};
