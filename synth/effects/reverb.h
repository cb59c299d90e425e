#pragma once
// Stereo reverb: each channel passes two diffusing all-pass stages and feeds a
// network of eight recirculating delay lines (26 to 67 ms) mixed through an
// orthogonal 8 x 8 matrix, so every echo splits into all lines and the echo density
// builds into a smooth tail. Each line loses high frequencies on every pass, so the
// tail darkens as it fades, like air and soft walls.
//
// Positional parameters (the song passes 0.7, 0.4 + 0.5 x v/100, 0.8, 0.3):
//   0 dry    level of the direct signal, 0 to 1 (default 0.7)
//   1 size   room size, 0 to 1.5 (default 0.65). It sets the decay time, the time the
//            tail takes to fall by 60 dB: 0.25 + 3 x size^2 seconds. The strength sets
//            it: 0.43 (v = 6) rings 0.8 s like a small room, 1.05 (v = 130) 3.6 s like
//            a large hall. Every size decays: the line gains stay below one.
//   2 width  stereo spread of the tail, 0 (both sides the same) to 1 (the two sides
//            fully independent), default 0.8
//   3 wet    level of the tail, 0 to 1 (default 0.3)
#include <array>
#include <span>
#include <vector>

#include "synth/effect.h"

namespace synth::fx {

struct reverbsettings {
  double dry = 0.7;
  double size = 0.65;
  double width = 0.8;
  double wet = 0.3;
  static reverbsettings fromparams(std::span<const double> params);
  double decayseconds() const { return 0.25 + 3.0 * size * size; }
};

class stereoreverb final : public effect {
 public:
  static constexpr int lines = 8;
  static constexpr int diffusers = 2;  // all-pass stages per input channel

  explicit stereoreverb(const reverbsettings& s);
  void process(float* left, float* right, int frames) override;
  void reset() override;

 private:
  static constexpr unsigned linesize = 4096;  // ring of each line, over its longest length
  static constexpr unsigned diffsize = 512;   // ring of each all-pass
  std::vector<float> lines_;                  // lines x linesize samples, line k from k x linesize
  std::vector<float> diff_;                   // 2 x diffusers x diffsize samples, left ones first
  unsigned pos_ = 0;                          // shared write index, wrapped by each ring's size
  std::array<float, lines> gain_{};           // per-pass gain of each line for the decay time
  std::array<float, lines> damp_{};           // state of each line's high-frequency loss
  float drygain_, wetsame_, wetcross_;        // output mix from dry, width and wet
};

}  // namespace synth::fx
