#pragma once
// Controllable high-pass: a resonant two-pole high-pass whose corner sweeps on an
// octave scale with its control, from cutting only sub-bass rumble to leaving a thin,
// telephone-like top.
//
// Positional parameters (the song passes v/100, 0.9):
//   0 control    corner position, 0 to 1.6 (default 0.5): the corner is
//                40 Hz x 32^control, five octaves per unit. The strength sets it:
//                0.06 (v = 6) puts it at 49 Hz, 0.5 at 226 Hz, 1 at 1280 Hz and
//                1.3 (v = 130) at 3.6 kHz; 1.6 reaches 10.2 kHz.
//   1 resonance  Q of the corner, 0.3 to 4 (default 0.9: a lift of 0.7 dB
//                just above the corner, which makes the sweep audible; 0.707 is flat)
#include <array>
#include <span>

#include "synth/effect.h"
#include "synth/effects/dsp.h"

namespace synth::fx {

struct highpasssettings {
  double control = 0.5;
  double resonance = 0.9;
  static highpasssettings fromparams(std::span<const double> params);
  double cornerhz() const;
};

class highpass final : public effect {
 public:
  explicit highpass(const highpasssettings& s);
  void process(float* left, float* right, int frames) override;
  void reset() override;

 private:
  std::array<biquad, 2> filter_;  // left, right
};

}  // namespace synth::fx
