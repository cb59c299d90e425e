#pragma once
// Stereo delay: the dry signal plus echoes of it every echo time, each echo the
// previous one scaled by the feedback.
//
// Positional parameters (the song passes 3 x v, 0.1, no):
//   0 timems    echo time, ms, 1 to 2000 (default 150). The strength sets it: 18 ms at
//               v = 6 is a doubling slap, 390 ms at v = 130 a distinct echo.
//   1 feedback  level of each further echo relative to the one before, 0 to 0.95
//               (default 0.1: one clear echo, the next at -20 dB below it).
//   2 pingpong  0 = no (each channel echoes itself), nonzero = yes (the echoes of both
//               channels alternate right and left). Default no.
// The first echo comes at echolevel (-6 dB) under the dry signal; echo n (from 1) has
// amplitude echolevel * feedback^(n-1). Delay lines are sized for the echo time when
// the effect is made.
#include <span>
#include <vector>

#include "synth/effect.h"

namespace synth::fx {

struct delaysettings {
  double timems = 150.0;
  double feedback = 0.1;
  bool pingpong = false;
  static delaysettings fromparams(std::span<const double> params);
};

class stereodelay final : public effect {
 public:
  static constexpr float echolevel = 0.5f;  // first echo relative to the dry signal

  explicit stereodelay(const delaysettings& s);
  void process(float* left, float* right, int frames) override;
  void reset() override;
  int delaysamples() const { return length_; }

 private:
  delaysettings settings_;
  int length_;                        // echo time in samples, at least 1
  std::vector<float> linel_, liner_;  // ring buffers of length_ samples
  int pos_ = 0;                       // next write index in both rings
};

}  // namespace synth::fx
