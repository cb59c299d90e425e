#pragma once
// Helpers for the engine tests: test presets, rendering to memory and measurements on audio.
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "synth/preset.h"
#include "synth/synthesizer.h"
#include "synth/voice.h"

namespace enginetest {

constexpr int rate = synth::synthesizer::samplerate;

// FM patch that is a pure sine: algorithm 7 (all carriers) with operators 1..3 silenced.
inline synth::preset fmsine() {
  synth::preset p;
  p.kind = synth::sourcekind::fm;
  p.fm.algorithm = 7;
  for (int k = 0; k < 3; ++k) p.fm.op[k].tl = 127;
  p.fm.op[3] = {.ar = 31, .dr = 0, .sr = 0, .rr = 10, .sl = 0, .tl = 0, .ks = 0, .ml = 1, .dt = 0, .ams = 0};
  return p;
}

// A bright FM patch: a feedback modulator chain into one carrier.
inline synth::preset fmbright() {
  synth::preset p;
  p.kind = synth::sourcekind::fm;
  p.fm.algorithm = 0;
  p.fm.feedback = 5;
  for (int k = 0; k < 4; ++k)
    p.fm.op[k] = {.ar = 31,
                  .dr = 6,
                  .sr = 2,
                  .rr = 8,
                  .sl = 3,
                  .tl = k == 3 ? 0 : 30,
                  .ks = 1,
                  .ml = k + 1,
                  .dt = 0,
                  .ams = 0};
  return p;
}

// Registers the test presets once; safe to call from every test.
inline void registertestpresets() {
  static const bool done = [] {
    synth::registerpreset("test.fmsine", fmsine());
    synth::registerpreset("test.fmbright", fmbright());
    return true;
  }();
  (void)done;
}

inline std::vector<float> render(synth::synthesizer& s, int frames, int block = 1000) {
  std::vector<float> out(2 * std::size_t(frames));
  for (int at = 0; at < frames; at += block) s.render(out.data() + 2 * at, std::min(block, frames - at));
  return out;
}

inline std::vector<float> channel(const std::vector<float>& interleaved, int which) {
  std::vector<float> out(interleaved.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = interleaved[2 * i + std::size_t(which)];
  return out;
}

// Frequency from rising zero crossings (interpolated between samples) over x[from, to).
inline double zerocrossinghz(const std::vector<float>& x, std::size_t from, std::size_t to) {
  double first = -1.0, last = -1.0;
  int count = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if (x[i - 1] < 0.0f && x[i] >= 0.0f) {
      const double t = double(i - 1) + double(-x[i - 1]) / double(x[i] - x[i - 1]);
      if (first < 0.0)
        first = t;
      else
        ++count;
      last = t;
    }
  }
  return count > 0 ? rate * count / (last - first) : 0.0;
}

inline double cents(double hz, double want) { return 1200.0 * std::log2(hz / want); }

// Radix-2 FFT, written here apart from the engine's so the tests measure independently.
inline void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    for (std::size_t s = 0; s < n; s += len)
      for (std::size_t k = 0; k < len / 2; ++k) {
        const auto w = std::polar(1.0, -2.0 * std::numbers::pi * double(k) / double(len));
        const auto u = a[s + k], v = a[s + k + len / 2] * w;
        a[s + k] = u + v;
        a[s + k + len / 2] = u - v;
      }
  }
}

// Power spectrum of x[from, from + n) under a 4-term Blackman-Harris window (sidelobes -92 dB).
inline std::vector<double> powerspectrum(const std::vector<float>& x, std::size_t from, std::size_t n) {
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = 2.0 * std::numbers::pi * double(i) / double(n);
    const double w = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
    a[i] = x[from + i] * w;
  }
  fft(a);
  std::vector<double> p(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) p[k] = std::norm(a[k]);
  return p;
}

// Amplitude of the component at `hz` in x[from, from + n) (Goertzel, Hann window).
inline double amplitudeat(const std::vector<float>& x, std::size_t from, std::size_t n, double hz) {
  std::complex<double> sum;
  double wsum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n));
    sum += x[from + i] * w * std::polar(1.0, -2.0 * std::numbers::pi * hz * double(i) / rate);
    wsum += w;
  }
  return 2.0 * std::abs(sum) / wsum;
}

inline float maxjump(const std::vector<float>& x, std::size_t from, std::size_t to) {
  float m = 0.0f;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < x.size(); ++i)
    m = std::max(m, std::fabs(x[i] - x[i - 1]));
  return m;
}

// Index of the first value where a and b differ (a length difference counts at the shorter
// one's end); -1 when they are identical. Failures then name a place, not two long vectors.
inline long firstdifference(const std::vector<float>& a, const std::vector<float>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i] && !(std::isnan(a[i]) && std::isnan(b[i]))) return long(i);
  return a.size() == b.size() ? -1 : long(n);
}

inline double rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
  double s = 0.0;
  for (std::size_t i = from; i < to; ++i) s += double(x[i]) * x[i];
  return to > from ? std::sqrt(s / double(to - from)) : 0.0;
}

}  // namespace enginetest
