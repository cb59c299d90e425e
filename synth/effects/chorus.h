#pragma once
// Stereo chorus: each channel is mixed with three copies of itself read from a delay
// line whose length sways slowly around a base time; the swaying detunes the copies
// a little against the dry signal. The right channel's copies sway a quarter cycle
// after the left's, which widens the image.
//
// Positional parameters (the song passes 20, 0.2, 4, 10 + 0.5 x v):
//   0 basems   centre delay of the copies, ms, 1 to 50 (default 20)
//   1 ratehz   sway rate, Hz, 0.01 to 10 (default 0.2); the three copies run at 1,
//              1.17 and 0.83 times it so their beating never settles into a pattern
//   2 depthms  sway either side of the centre, ms, 0 to 20 (default 4), held at most
//              basems - 0.5; 4 ms at 0.2 Hz detunes by up to about 9 cents
//   3 mix      level of the copies against the dry signal, percent, 0 to 100
//              (default 35): the output is g x (dry + m x mean of the copies) with
//              m = mix / 100 and g = 1 / sqrt(1 + m^2 / 3), which keeps the output's
//              power near the input's. The strength sets it: 13 % at v = 6 is a
//              light shimmer, 75 % at v = 130 a deep, swimming ensemble.
#include <array>
#include <span>
#include <vector>

#include "synth/effect.h"

namespace synth::fx {

struct chorussettings {
  double basems = 20.0;
  double ratehz = 0.2;
  double depthms = 4.0;
  double mix = 35.0;
  static chorussettings fromparams(std::span<const double> params);
};

class stereochorus final : public effect {
 public:
  static constexpr int voices = 3;

  explicit stereochorus(const chorussettings& s);
  void process(float* left, float* right, int frames) override;
  void reset() override;

 private:
  double basesamples_, depthsamples_;               // centre and sway of the read point, samples
  float wet_, dry_;                                 // output gains of the copies and of the input
  std::array<double, voices> rotcos_{}, rotsin_{};  // per-sample phase step of each sway
  std::array<double, voices> lfore_{}, lfoim_{};    // sway oscillators, unit circle
  std::vector<float> linel_, liner_;                // ring buffers, power-of-two length
  unsigned mask_ = 0;                               // ring length - 1
  unsigned pos_ = 0;                                // next write index
};

}  // namespace synth::fx
