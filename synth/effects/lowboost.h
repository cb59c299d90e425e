#pragma once
// Low boost: a second-order low shelf lifts the bass and low mids, and the whole
// signal is trimmed by half the boost so the song keeps its loudness and tilts
// warmer instead of only getting louder.
//
// Positional parameters (the song passes 3000, 1, 4 + 0.06 x v):
//   0 tophz  where the boost has ended, Hz, 200 to 16000 (default 3000): the shelf's
//            half-way point lies four octaves lower (188 Hz for 3000), the boost is
//            nearly full below tophz / 32 (94 Hz) and under 0.1 dB above tophz / 4
//            (750 Hz), so the voice range and the highs are left alone
//   1 slope  steepness of the shelf, 0.1 to 1 (default 1, the steepest without a bump
//            around the half-way point)
//   2 boost  lift of the lows over the highs, dB, 0 to 24 (default 7). The strength
//            sets it: 4.4 dB at v = 6 is a gentle warmth, 11.8 dB at v = 130 a heavy
//            bass. The output trim is -boost / 2 dB.
#include <array>
#include <span>

#include "synth/effect.h"
#include "synth/effects/dsp.h"

namespace synth::fx {

struct lowboostsettings {
  double tophz = 3000.0;
  double slope = 1.0;
  double boost = 7.0;
  static lowboostsettings fromparams(std::span<const double> params);
  double cornerhz() const { return tophz / 16.0; }
  biquadcoefs coefs() const;  // the shelf with the trim folded in
};

class lowboost final : public effect {
 public:
  explicit lowboost(const lowboostsettings& s);
  void process(float* left, float* right, int frames) override;
  void reset() override;

 private:
  std::array<biquad, 2> filter_;  // left, right
};

}  // namespace synth::fx
