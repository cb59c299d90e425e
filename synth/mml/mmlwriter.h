#pragma once
// Writing FM voices as text of our MML dialect (see mmlparser.h), so that parsemml reads
// them back unchanged.
#include <string>

#include "synth/fmpatch.h"

namespace synth {

// The definition "#OPN@n{ ... };" of `patch` numbered n (0..255), in a fixed layout:
//   #OPN@n{ // AL FB, then per operator: AR DR SR RR SL TL KS ML DT AMS
//     4,  6,
//    31, 15,  0,  9,  1,  0,  0, 15,  0,  0,
//    ... (operators 1 to 4, one line each)
//    31, 22,  5, 14,  5,  0,  1,  7,  0,  0};
// No line break after the final ';', so a caller can follow it with a blank and a track
// on the same line. Values are written as they are: a patch outside the ranges
// (fmpatchinrange) gives text that the parser refuses, never a silently changed voice.
std::string fmpatchtext(const fmpatch& patch, int n);

// True when every field of `patch` lies in its range (synth/fmpatch.h).
bool fmpatchinrange(const fmpatch& patch);

}  // namespace synth
