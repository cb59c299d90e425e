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

// The same to within 1e-5 (P of degree 3): shorter, for the feedback loop, whose cost is the
// length of its per-sample chain. Takes the phase as a float, float(int32(phase)); F is float
// or a float vector, so the loop over one note and the one over several give the same bits.
// x = phase * 2^-31 is used only at the end: scaling by a power of two is exact, so x^2 comes
// from phase^2 and the coefficients by x^2 take the 2^-62 (the very bits of scaling first),
// one multiply less on the chain.
template <class F>
inline F sinephasefloatshort(F phase) {
  constexpr float a0 = 3.14153531f, a1 = -2.02491364f, a2 = 0.517848166f, a3 = -0.0639468477f;
  constexpr float half = 1.0f / 2147483648.0f;  // 2^-31: phase units to half-turns
  constexpr float square = half * half;         // 2^-62, exact
  const F p2 = phase * phase;                   // x^2 * 2^62
  const F x2 = p2 * square;
  const F p = (a0 + (a1 * square) * p2) + (x2 * x2) * (a2 + (a3 * square) * p2);
  return phase * half * (1.0f - x2) * p;
}

inline float sinephaseshort(std::uint32_t phase) { return sinephasefloatshort(float(std::int32_t(phase))); }

}  // namespace synth::engine
