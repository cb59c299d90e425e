#pragma once
// Compressor: the level of both channels together (their mean power over about 5 ms)
// is followed with an attack and a release, and above a threshold the gain falls so
// that the output rises only by (1 - slope) dB for each dB of input. The gain is
// centred on a pivot level: a steady signal at the pivot keeps its level, louder
// ones are pulled down toward it and quieter ones raised by up to the gain the pivot
// needs. The compressed signal is mixed with the dry one (parallel compression,
// which keeps the attack of drums), and a soft ceiling holds the output under full
// scale for the onsets that pass before the attack has acted.
//
// Positional parameters (the song passes 0.7, 50, 20, 20, -6, 0.2 + 0.6 x v/100):
//   0 mix        share of the compressed signal, 0 to 1 (default 0.7)
//   1 releasems  time for the gain to recover, ms, 1 to 2000 (default 50)
//   2 attackms   time for the gain to fall on a louder input, ms, 0.1 to 500
//                (default 20)
//   3 pivot      the level left unchanged, dB below full scale of the mean power,
//                0 to 60 (default 20: -20 dBFS, a sine of peak -17 dBFS)
//   4 threshold  where compression starts, dB relative to the pivot, -40 to 0
//                (default -6: 6 dB below it), with a 6 dB soft knee
//   5 slope      strength of the compression above the threshold, 0 to 1 (default
//                0.5): 1 - 1/ratio, so 0.5 is 2:1 and 1 is a limiter. The strength
//                sets it: 0.236 (v = 6) is a gentle 1.3:1, 0.8 (v = 100) 5:1 and 0.98
//                (v = 130) 50:1, a squash.
#include <span>

#include "synth/effect.h"

namespace synth::fx {

struct compressorsettings {
  double mix = 0.7;
  double releasems = 50.0;
  double attackms = 20.0;
  double pivot = 20.0;
  double threshold = -6.0;
  double slope = 0.5;
  static compressorsettings fromparams(std::span<const double> params);
  // Gain reduction in dB (positive) of the static curve at a level in dBFS.
  double reductiondb(double leveldb) const;
  double makeupdb() const { return reductiondb(-pivot); }
};

class compressor final : public effect {
 public:
  static constexpr double kneedb = 6.0;    // width of the soft knee, dB
  static constexpr double windowms = 5.0;  // averaging time of the level detector
  static constexpr float ceiling = 0.9f;   // where the soft ceiling starts bending

  explicit compressor(const compressorsettings& s);
  void process(float* left, float* right, int frames) override;
  void reset() override;

 private:
  compressorsettings settings_;
  double power_ = 0;                              // smoothed mean power of both channels, full scale = 1
  double reduction_ = 0;                          // current gain reduction, dB, following attack and release
  double windowcoef_, attackcoef_, releasecoef_;  // one-pole coefficients per sample
  double makeup_;                                 // dB
  float mix_;
};

}  // namespace synth::fx
