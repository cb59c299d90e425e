#pragma once
// The effects of the global chain, one row each, in the order songs store them: a song's
// effect type is its row. Each row says the kind, the name the effects list shows, how the
// effect is made from its positional parameters, and which parameters a song's strength
// gives. A new effect is its own file and one row in registry.cpp (with its kind below).
// Any thread; the table never changes.
#include <array>
#include <memory>
#include <span>

namespace synth {

class effect;

// The kinds, in the order of the rows.
enum class effectkind { delay = 0, chorus, reverb, distortion, lowboost, compressor, highpass };
inline constexpr int effectcount = 7;
inline constexpr int maxeffectparams = 6;

struct effectentry {
  effectkind kind;
  const char* name;  // as the effects list shows it, e.g. "LOW BOOST"
  // The effect from its positional parameters; missing ones take the kind's defaults.
  std::unique_ptr<effect> (*make)(std::span<const double> params);
  // The parameters at strength v (a song's effect value / 100, so 0.06 to 1.3; not capped)
  // written to `out`; returns how many.
  int (*parameters)(double v, std::array<double, maxeffectparams>& out);
};

const std::array<effectentry, effectcount>& effectregistry();

}  // namespace synth
