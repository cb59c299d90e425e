#pragma once
// Small building blocks shared by the effect kinds: input guard, denormal guard,
// parameter reading, level conversions and a biquad section. Header-only; nothing
// here allocates.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace synth::fx {

inline constexpr double samplerate = 44100.0;  // every effect runs at 44100 Hz
inline constexpr double pi = 3.14159265358979323846;

// Flushes values far below audibility (under about 1e-25) to exact zero, so a
// recursive state decaying in silence never reaches the slow denormal range.
// Adding and subtracting the constant rounds such values away.
inline float flushdenormal(float x) {
  constexpr float guard = 1e-18f;
  return (x + guard) - guard;
}
// The double form flushes under about 1e-36, so a state in double precision never
// hands a single-precision denormal to the output either.
inline double flushdenormal(double x) {
  constexpr double guard = 1e-20;
  return (x + guard) - guard;
}

// A sample fed into an effect: NaN becomes silence, anything past 64 (36 dB over
// full scale) is held there and dust under 1e-25 becomes zero, so one broken sample
// cannot poison a filter's state.
inline float guardinput(float x) {
  if (!(x == x)) return 0.0f;
  return flushdenormal(std::clamp(x, -64.0f, 64.0f));
}

// Positional parameter i: missing or NaN gives fallback, anything else is held in lo..hi.
inline double param(std::span<const double> params, std::size_t i, double fallback, double lo, double hi) {
  if (i >= params.size() || std::isnan(params[i])) return fallback;
  return std::clamp(params[i], lo, hi);
}

inline double dbtogain(double db) { return std::pow(10.0, db / 20.0); }

// Samples for a time in milliseconds.
inline double mstosamples(double ms) { return ms * samplerate / 1000.0; }

// One-pole smoothing coefficient for a time constant in milliseconds: the state
// covers 1 - 1/e of a step in that time.
inline double smoothingcoef(double ms) {
  const double n = std::max(mstosamples(ms), 1.0);
  return std::exp(-1.0 / n);
}

// A second-order section, transposed direct form II in double precision (cheap and
// free of the noise single precision shows at low corners). Coefficients are
// normalised so a0 = 1.
struct biquadcoefs {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// The corner f0 (Hz) is held below 0.45 of the sample rate.
inline double cornerw(double f0) { return 2.0 * pi * std::clamp(f0, 1.0, 0.45 * samplerate) / samplerate; }

inline biquadcoefs highpasscoefs(double f0, double q) {
  const double w = cornerw(f0), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  return {(1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

inline biquadcoefs lowpasscoefs(double f0, double q) {
  const double w = cornerw(f0), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  return {(1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

// Low shelf with its half-way point (in dB) at f0, gaindb below it and slope 0 < s <= 1
// (1 is the steepest shelf without a bump).
inline biquadcoefs lowshelfcoefs(double f0, double gaindb, double s) {
  const double a = std::pow(10.0, gaindb / 40.0);
  const double w = cornerw(f0), c = std::cos(w), sn = std::sin(w);
  const double alpha = sn / 2.0 * std::sqrt((a + 1.0 / a) * (1.0 / s - 1.0) + 2.0);
  const double ra = 2.0 * std::sqrt(a) * alpha;
  const double a0 = (a + 1.0) + (a - 1.0) * c + ra;
  return {a * ((a + 1.0) - (a - 1.0) * c + ra) / a0, 2.0 * a * ((a - 1.0) - (a + 1.0) * c) / a0,
          a * ((a + 1.0) - (a - 1.0) * c - ra) / a0, -2.0 * ((a - 1.0) + (a + 1.0) * c) / a0,
          ((a + 1.0) + (a - 1.0) * c - ra) / a0};
}

// High shelf with its half-way point at f0, gaindb above it, slope as for the low shelf.
inline biquadcoefs highshelfcoefs(double f0, double gaindb, double s) {
  const double a = std::pow(10.0, gaindb / 40.0);
  const double w = cornerw(f0), c = std::cos(w), sn = std::sin(w);
  const double alpha = sn / 2.0 * std::sqrt((a + 1.0 / a) * (1.0 / s - 1.0) + 2.0);
  const double ra = 2.0 * std::sqrt(a) * alpha;
  const double a0 = (a + 1.0) - (a - 1.0) * c + ra;
  return {a * ((a + 1.0) + (a - 1.0) * c + ra) / a0, -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / a0,
          a * ((a + 1.0) + (a - 1.0) * c - ra) / a0, 2.0 * ((a - 1.0) - (a + 1.0) * c) / a0,
          ((a + 1.0) - (a - 1.0) * c - ra) / a0};
}

struct biquad {
  biquadcoefs k;
  double z1 = 0, z2 = 0;  // filter state, in the units of the signal
  float run(float in) {
    const double x = in;
    const double y = k.b0 * x + z1;
    z1 = flushdenormal(k.b1 * x - k.a1 * y + z2);
    z2 = flushdenormal(k.b2 * x - k.a2 * y);
    return static_cast<float>(y);
  }
  void clear() { z1 = z2 = 0; }
};

// Gain in dB of a section at frequency f (Hz); for tests and for documenting curves.
inline double responsedb(const biquadcoefs& k, double f) {
  const double w = 2.0 * pi * f / samplerate;
  const double cr = std::cos(w), ci = -std::sin(w), c2r = std::cos(2 * w), c2i = -std::sin(2 * w);
  const double nr = k.b0 + k.b1 * cr + k.b2 * c2r, ni = k.b1 * ci + k.b2 * c2i;
  const double dr = 1.0 + k.a1 * cr + k.a2 * c2r, di = k.a1 * ci + k.a2 * c2i;
  return 10.0 * std::log10((nr * nr + ni * ni) / (dr * dr + di * di));
}

}  // namespace synth::fx
