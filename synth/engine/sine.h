#pragma once
// sin(2 pi phase / 2^32) from a 32-bit phase, by an odd polynomial: error below 1e-7, no table,
// written so the compiler can run it on several samples at once.
#include <cmath>
#include <cstdint>

namespace synth::engine {

inline float sinephase(std::uint32_t phase) {
  const float x = float(std::int32_t(phase)) * (1.0f / 2147483648.0f);  // half-turns, -1..1
  const float ax = std::fabs(x);
  const float y = ax > 0.5f ? std::copysign(1.0f, x) - x : x;  // same sine, folded into -0.5..0.5
  const float y2 = y * y;
  // Taylor series of sin(pi y) to the 11th power; the remainder at |y| = 0.5 is 6e-8.
  constexpr float c1 = 3.14159265f, c3 = -5.16771278f, c5 = 2.55016404f, c7 = -0.59926453f,
                  c9 = 0.08214589f, c11 = -0.00737043f;
  return y * (c1 + y2 * (c3 + y2 * (c5 + y2 * (c7 + y2 * (c9 + y2 * c11)))));
}

}  // namespace synth::engine
