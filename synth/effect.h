#pragma once
// One effect of the global chain. Made on the interface thread (it may allocate
// there), then run only from the render path, where process() must not allocate,
// lock or touch files.
#include <memory>
#include <span>

#include "synth/effects/registry.h"

namespace synth {

class effect {
 public:
  virtual ~effect() = default;
  // Processes one block in place: frames samples of the left and right channel.
  virtual void process(float* left, float* right, int frames) = 0;
  // Clears internal state (delay lines, envelopes) without changing the parameters.
  virtual void reset() = 0;
};

// Makes an effect of the given kind from its positional parameters (meanings are
// documented beside each kind). Missing parameters take the kind's defaults; a kind
// outside the registry gives nullptr.
std::unique_ptr<effect> makeeffect(effectkind kind, std::span<const double> params);

}  // namespace synth
