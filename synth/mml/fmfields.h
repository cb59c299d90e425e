#pragma once
// The integers of a #OPN@n{...} definition in text order, with their ranges: AL and FB,
// then these ten for each of the four operators.
#include <array>

#include "synth/fmpatch.h"

namespace synth {

struct fmfield {
  const char* name;  // as the definition's column header writes it
  int fmoperator::*member;
  int max;  // every field starts at 0
};

inline constexpr int fmalgorithmmax = 7;
inline constexpr int fmfeedbackmax = 7;

inline constexpr std::array<fmfield, 10> fmoperatorfields{{
    {"AR", &fmoperator::ar, 31},
    {"DR", &fmoperator::dr, 31},
    {"SR", &fmoperator::sr, 31},
    {"RR", &fmoperator::rr, 15},
    {"SL", &fmoperator::sl, 15},
    {"TL", &fmoperator::tl, 127},
    {"KS", &fmoperator::ks, 3},
    {"ML", &fmoperator::ml, 15},
    {"DT", &fmoperator::dt, 7},
    {"AMS", &fmoperator::ams, 3},
}};

// 2 + 4 * 10 integers in all.
inline constexpr int fmpatchvaluecount = 2 + 4 * static_cast<int>(fmoperatorfields.size());

}  // namespace synth
