#pragma once
// How an imported MIDI file's time becomes the song's steps. A song has one tempo and
// one bar length, a file may change both as it goes: the song takes the tempo that
// holds for most of the file's playing time and the time signature that holds for most
// of its ticks, and every note's ticks are moved through the whole tempo map, so that
// notes land where they sound. Pure functions of the paired notes: any thread.
#include <cstdint>
#include <vector>

#include "midi/smf.h"

namespace importtiming {

struct prevailing {
  double bpm = 0;     // beats per minute of the tempo that holds longest; 0 for a file without one
  int tempos = 0;     // distinct tempos that hold for some time
  int numerator = 0;  // of the time signature that holds longest; 0/0 for a file without one
  int denominator = 0;
  int meters = 0;  // distinct time signatures that hold for some ticks
};

// What holds for most of the file up to its last tick.
prevailing findprevailing(const smfnotes& n);

// File ticks to ticks at one tempo (`bpm`, beats per minute, above 0): a tick of a part
// at another tempo counts as long as it sounds. Where the file plays at `bpm`, or has no
// tempo map, a tick stays one tick.
class tickwarp {
 public:
  tickwarp(const std::vector<smftempo>& tempos, double bpm);
  std::int64_t at(std::int64_t tick) const;  // the tick's place, rounded to a whole tick

 private:
  struct segment {
    std::int64_t tick;  // where the tempo starts, in file ticks
    double warped;      // the same place at the song's tempo
    double ratio;       // warped ticks per file tick from here on
  };
  std::vector<segment> segments;  // by tick; the first starts at 0
};

}  // namespace importtiming
