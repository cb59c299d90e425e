#pragma once
// The positional parameters the song's global effect passes for each kind at strength v
// (0..130), as the song state computes them.
#include <vector>

#include "synth/effect.h"

namespace songeffect {

inline std::vector<double> params(synth::effectkind kind, double v) {
  using synth::effectkind;
  const double x = v / 100.0;
  switch (kind) {
    case effectkind::delay:
      return {300 * x, 0.1, 0};
    case effectkind::chorus:
      return {20, 0.2, 4, 10 + 50 * x};
    case effectkind::reverb:
      return {0.7, 0.4 + 0.5 * x, 0.8, 0.3};
    case effectkind::distortion:
      return {-20 - 80 * x, 18, 2400, 1};
    case effectkind::lowboost:
      return {3000, 1, 4 + 6 * x};
    case effectkind::compressor:
      return {0.7, 50, 20, 20, -6, 0.2 + 0.6 * x};
    case effectkind::highpass:
      return {x, 0.9};
  }
  return {};
}

}  // namespace songeffect
