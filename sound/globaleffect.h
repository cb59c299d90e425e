#pragma once
// The song's global effect as the synthesizer builds it: which kind, with which positional
// parameters, for an effect type and strength of the song. control::updateeffects builds
// the effect before it takes the audio lock, swaps it in under the lock and frees the old
// one after.
#include <array>
#include <memory>
#include <span>

#include "synth/effect.h"

namespace globaleffect {

constexpr int offvalue = 5;  // strengths up to this leave the output dry

struct setting {
  bool on = false;  // false: slot 0 stays empty
  synth::effectkind kind = synth::effectkind::delay;
  std::array<double, synth::maxeffectparams> params{};  // the first `count` are passed, in order
  int count = 0;
  std::span<const double> passed() const { return {params.data(), static_cast<std::size_t>(count)}; }
};

// The effect for `type` (0 to 6: delay, chorus, reverb, distortion, low boost, compressor,
// high pass) at strength `value` (0 to 130, the slider's width in pixels). Off at a value of
// 5 or less and for a type outside 0 to 6. Parameters grow with value / 100 and are not
// capped: at 130 they pass the values the slider's right end gives.
setting settingfor(int type, int value);

// The effect itself, built and ready to swap in (nullptr when off). Allocates, so it runs
// before the audio lock is taken; any thread.
std::unique_ptr<synth::effect> make(int type, int value);

}  // namespace globaleffect
