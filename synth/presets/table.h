#pragma once
// The row types the preset tables are written in. An FM row is exactly what the MML dialect
// writes for a voice (#OPN@n{ AL, FB, then AR DR SR RR SL TL KS ML DT AMS per operator}), so
// a table row and its definition text read the same. Drum rows add what a drum needs beyond
// the patch: the note it always sounds at, a pitch sweep, an LFO rate and a gain.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "synth/fmpatch.h"
#include "synth/preset.h"

namespace synth::presets {

// Operators 1 to 4, each {AR, DR, SR, RR, SL, TL, KS, ML, DT, AMS}.
using fmops = std::array<fmoperator, 4>;

struct fmrow {
  const char* name;
  int al, fb;  // algorithm 0..7, feedback of operator 1, 0..7
  fmops op;
  // The noise layer beside the operators (preset::breath, breathhz): not part of the MML
  // definition, so only the General-MIDI-style voices use it.
  double breath = 0.0;
  double breathhz = 4000.0;
  bool breathsteep = false;  // preset::breathsteep
  // The preset's output gain (preset::gain): a short, struck sound needs more than a held one
  // to sound as loud. Not part of the MML definition either.
  double gain = 1.0;
};

// A drum: an FM patch started at `pitch` whatever note the kit plays (-1: the kit's note),
// its pitch falling from `sweep` semitones above (negative: rising from below) by 1/e every
// `sweeptime` seconds, with the amplitude LFO of operators with AMS > 0 at `lforate` Hz
// (rattles, rolls and flutters), and `gain` evening out the kit's loudness (short clicks
// need more than long washes). These extras are not part of the MML definition.
struct drumrow {
  int number;  // the preset number in its group
  const char* name;
  int al, fb;
  fmops op;
  int pitch = -1;
  double sweep = 0.0;
  double sweeptime = 0.0;
  double lforate = 5.0;
  double gain = 1.0;
};

struct bankentry {
  std::string key;
  preset p;
};

preset rowpreset(const fmrow& r);
preset rowpreset(const drumrow& r);

// Appends rows as "<prefix><first>", "<prefix><first + 1>", ...
void addfm(std::vector<bankentry>& out, const std::string& prefix, int first, std::span<const fmrow> rows);
// Appends rows as "<prefix><row.number>".
void adddrums(std::vector<bankentry>& out, const std::string& prefix, std::span<const drumrow> rows);

}  // namespace synth::presets
