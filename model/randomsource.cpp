#include "model/randomsource.h"

#include <chrono>

defaultrandomsource::defaultrandomsource()
    : engine(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

double defaultrandomsource::uniform() {
  // One 32-bit draw over 2^32: never reaches 1, which a real distribution can
  // after rounding.
  constexpr double scale = 1.0 / 4294967296.0;
  return static_cast<double>(engine()) * scale;
}
