#include "model/randomsource.h"

#include <chrono>

namespace {

std::uint32_t clockseed() {
  const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const auto w = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mixed = static_cast<std::uint64_t>(t) * 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(w);
  return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace

double twisterrandom::uniform() {
  // 53 random bits over 2^53: every double in [0, 1) that this can give is equally likely.
  const std::uint64_t hi = engine_() >> 5;  // 27 bits
  const std::uint64_t lo = engine_() >> 6;  // 26 bits
  return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}

int twisterrandom::between(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;  // 1 .. 2^32
  // Rejection keeps every value equally likely: draws past the last whole multiple of
  // span are thrown away (at most half of them, usually almost none).
  const std::uint64_t range = std::uint64_t{1} << 32;
  const std::uint64_t limit = range - range % span;
  std::uint64_t draw = 0;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

clockrandom::clockrandom() : twisterrandom(clockseed()) {}
