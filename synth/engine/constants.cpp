/*
 * Converts pitch to frequency and frequency to a 32-bit oscillator step.
 */
#include "synth/engine/constants.h"

#include <algorithm>
#include <cmath>

namespace synth::engine {

std::uint32_t phaseincrement(double hz) {
  double cycles = hz / samplerate;
  cycles -= std::floor(cycles);
  // A tiny negative hz can round cycles up to exactly 1.0; 2^32 still fits 64 bits, and the mask
  // wraps it to 0.
  return std::uint32_t(std::uint64_t(cycles * 4294967296.0) & 0xffffffffu);
}

double notefrequency(double note) {
  if (!std::isfinite(note)) note = 69.0;
  note = std::clamp(note, -60.0, 200.0);
  return std::clamp(440.0 * std::exp2((note - 69.0) / 12.0), 4.0, 16000.0);
}

}  // namespace synth::engine
