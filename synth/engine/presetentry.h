#pragma once
// The registry's record of a preset: the description plus what the engine derives from it
// once, at registration (the band-limited tables of its wave).
#include <memory>
#include <string_view>

#include "synth/engine/wavebank.h"
#include "synth/preset.h"

namespace synth::engine {

struct presetentry {
  preset p;
  const wavebank* bank = nullptr;       // chip sources: the tables the oscillators read
  std::shared_ptr<const wavebank> own;  // wavetable presets: their own tables
};

// Any thread, allocation-free. Unknown keys give the default sine's entry.
const presetentry& findentry(std::string_view key);
// Builds the registry and the built-in tables, so the first note never does it inside render.
void warmpresets();

// The built-in chip voices (synth/chippresets.cpp).
struct namedpreset {
  const char* key;
  preset p;
};
std::vector<namedpreset> chippresets();

}  // namespace synth::engine
