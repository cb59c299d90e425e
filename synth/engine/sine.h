#pragma once
// sin(2 pi phase / 2^32) from a 32-bit phase, by a polynomial: error below 2e-7, no table, no
// branches, so the compiler runs it on several samples at once.
#include <cstdint>

namespace synth::engine {

inline float sinephase(std::uint32_t phase) {
  const float x = float(std::int32_t(phase)) * (1.0f / 2147483648.0f);  // half-turns, -1..1
  // sin(pi x) = x (1 - x^2) P(x^2): the factor holds the zeros at 0 and +-1, P is a
  // least-squares fit of degree 4 in x^2, evaluated in two halves to keep the chain short.
  constexpr float a0 = 3.1415916f, a1 = -2.02608849f, a2 = 0.523800737f, a3 = -0.0744919171f,
                  a4 = 0.00599060764f;
  const float x2 = x * x;
  const float x4 = x2 * x2;
  const float p = (a0 + a1 * x2) + x4 * ((a2 + a3 * x2) + x4 * a4);
  return x * (1.0f - x2) * p;
}

// The same to within 1e-5 (P of degree 3): one step shorter, for the feedback loop, whose
// cost is the length of its per-sample chain. On x in half-turns (-1..1); F is float or a
// float vector, so the loop over one note and the one over several give the same bits.
template <class F>
inline F sinehalfturnsshort(F x) {
  constexpr float a0 = 3.14153531f, a1 = -2.02491364f, a2 = 0.517848166f, a3 = -0.0639468477f;
  const F x2 = x * x;
  const F p = (a0 + a1 * x2) + (x2 * x2) * (a2 + a3 * x2);
  return x * (1.0f - x2) * p;
}

inline float sinephaseshort(std::uint32_t phase) {
  return sinehalfturnsshort(float(std::int32_t(phase)) * (1.0f / 2147483648.0f));
}

}  // namespace synth::engine
