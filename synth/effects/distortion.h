#pragma once
// Distortion: the signal is cleared of rumble, driven into a smooth saturating curve,
// x / sqrt(1 + x^2), that rounds and then squares off its peaks, and the result is
// softened by a tone filter that tames the fizz in step with the drive, so a light
// drive keeps the song's highs and a hard one sounds like a warm fuzz, not a buzz. The curve is averaged over
// each step between neighbouring samples through its antiderivative, which keeps the harmonics it makes past
// 22 kHz from folding back as audible aliasing (the averaging also rolls off the top octave a little: -0.6 dB
// at 5 kHz, -2.4 dB at 10 kHz).
//
// Positional parameters (the song passes -20 - 0.8 x v, 18, 2400, 1):
//   0 drive   how hard the curve is driven, given as a negative number from 0 to -200
//             (default -60); the signal is raised by 0.3 x (-drive) - 3 dB before the
//             curve, at least 0 dB. The strength sets it: -24.8 (v = 6) raises by
//             4.4 dB and only warms the peaks, -60 (v = 50) by 15 dB is a crunch,
//             -100 (v = 100) by 27 dB a heavy drive and -124 (v = 130) by 34 dB a fuzz.
//   1 lowcut  corner of the high-pass before the curve, Hz, 5 to 1000 (default 18):
//             keeps offsets and sub-bass rumble from biasing the curve
//   2 tone    corner of the tone filter after the curve, Hz, 500 to 20000 (default
//             2400): a high shelf, half-way down at this corner, that cuts the highs
//             by half the drive in dB, at most 18 dB (2.2 dB at v = 6, 17 dB at
//             v = 130)
//   3 mix     share of the distorted signal, 0 to 1 (default 1); the rest is the
//             input unchanged
// The level is matched so that a signal at -12 dBFS passes at about its own level
// whatever the drive; harder drive makes quiet passages louder, as a fuzz does.
#include <array>
#include <span>

#include "synth/effect.h"
#include "synth/effects/dsp.h"

namespace synth::fx {

struct distortionsettings {
  double drive = -60.0;
  double lowcut = 18.0;
  double tone = 2400.0;
  double mix = 1.0;
  static distortionsettings fromparams(std::span<const double> params);
  double drivedb() const { return std::max(0.0, 0.3 * -drive - 3.0); }
  double tonecutdb() const { return std::min(drivedb() / 2.0, 18.0); }
};

class distortion final : public effect {
 public:
  explicit distortion(const distortionsettings& s);
  void process(float* left, float* right, int frames) override;
  void reset() override;

 private:
  struct channel {
    biquad lowcut, tone;
    double last = 0;      // previous driven sample, for the antiderivative step
    double lastroot = 1;  // sqrt(1 + last^2), the antiderivative at last
  };
  float shape(channel& c, float x) const;

  double pregain_;   // linear gain into the curve
  double postgain_;  // level match after the curve
  float mix_;
  std::array<channel, 2> ch_;
};

}  // namespace synth::fx
