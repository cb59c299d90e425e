/*
 * Renders a single note offline on a synthesizer of its own and measures the samples. rendernote
 * yields the two channels, which can be checked directly or mixed by mid() for the functions that
 * take one signal. powerspectrum feeds spectralcentroid and spectralpeaks, and the peaks, in
 * rising frequency, feed inharmonicity. Times are given in seconds and converted to sample counts
 * with `rate`.
 */
#include "synth/presets/audition.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "synth/engine/fft.h"
#include "synth/synthesizer.h"
#include "synth/voice.h"

namespace synth {

namespace {

constexpr int rate = synthesizer::samplerate;

// Negative times give 0 and times past the end give x.size(), so the result can always serve as
// the end of a range.
std::size_t at(const std::vector<float>& x, double seconds) {
  return std::min(x.size(), std::size_t(std::max(0.0, seconds) * rate));
}

}  // namespace

std::vector<float> renderednote::mid() const {
  std::vector<float> m(left.size());
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (left[i] + right[i]);
  return m;
}

renderednote rendernote(std::string_view key, int pitch, double hold, double maxtail, int velocity) {
  constexpr int block = 1024;
  synthesizer s(2048);
  // One step is the whole hold: a step lasts 15 / bpm seconds.
  const double bpm = std::clamp(15.0 / std::max(hold, 1e-3), 1.0, 1000.0);
  s.settempo(bpm);
  voice v(key);
  v.setvelocity(std::clamp(velocity, 0, 256), false);
  s.startnote(v, pitch, hold > 0.0 ? 1 : 0);

  renderednote out;
  const std::size_t limit = std::size_t((15.0 / bpm + std::max(0.0, maxtail)) * rate);
  std::vector<float> buf(2 * block);
  out.left.reserve(limit);
  out.right.reserve(limit);
  // Whole blocks are rendered, so the result may run up to 1023 frames past the limit.
  while (out.left.size() < limit) {
    s.render(buf.data(), block);
    for (int i = 0; i < block; ++i) {
      out.left.push_back(buf[2 * std::size_t(i)]);
      out.right.push_back(buf[2 * std::size_t(i) + 1]);
    }
    // Tested after the block is copied, so the last of the release is kept. A note still sounding
    // at the limit leaves `ended` unset.
    if (s.notecount() == 0) {
      out.ended = true;
      break;
    }
  }
  return out;
}

// A NaN never raises the maximum, because comparisons with it are false; hasnonfinite finds those.
double peaklevel(const renderednote& n) {
  float m = 0.0f;
  for (float v : n.left) m = std::max(m, std::fabs(v));
  for (float v : n.right) m = std::max(m, std::fabs(v));
  return m;
}

double rmslevel(const std::vector<float>& x, double fromseconds, double toseconds) {
  const std::size_t a = at(x, fromseconds), b = at(x, toseconds);
  if (b <= a) return 0.0;
  double s = 0.0;
  for (std::size_t i = a; i < b; ++i) s += double(x[i]) * x[i];
  return std::sqrt(s / double(b - a));
}

// The largest absolute mean over overlapping windows: oscillation averages out and a steady offset
// remains. Only full windows count, so a signal shorter than one gives 0.
double offsetlevel(const std::vector<float>& x, double window) {
  const std::size_t w = std::max<std::size_t>(1, std::size_t(window * rate));
  double best = 0.0;
  for (std::size_t a = 0; a + w <= x.size(); a += w / 4 + 1) {
    double s = 0.0;
    for (std::size_t i = a; i < a + w; ++i) s += x[i];
    best = std::max(best, std::fabs(s / double(w)));
  }
  return best;
}

double momentarylevel(const std::vector<float>& x, double window) {
  const std::size_t w = std::max<std::size_t>(1, std::size_t(window * rate));
  const std::size_t hop = std::max<std::size_t>(1, w / 4);
  double best = 0.0;
  for (std::size_t a = 0; a < x.size(); a += hop) {
    const std::size_t b = std::min(x.size(), a + w);
    double s = 0.0;
    for (std::size_t i = a; i < b; ++i) s += double(x[i]) * x[i];
    // Divides by the full window even where the signal ends early, so a short remnant does not
    // read too loud: a constant 1 filling half the window gives 0.707.
    best = std::max(best, std::sqrt(s / double(w)));
    if (b == x.size()) break;
  }
  return best;
}

// An amplitude of 1e-10 is exactly -200 dB, so the floor meets the curve without a jump and zero
// does not become minus infinity.
double decibels(double amplitude) { return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0; }

bool hasnonfinite(const renderednote& n) {
  auto bad = [](float v) { return !std::isfinite(v); };
  return std::any_of(n.left.begin(), n.left.end(), bad) || std::any_of(n.right.begin(), n.right.end(), bad);
}

// The size is a power of two from 256 up to 2^20, so more than the requested length may be read:
// at 44100 Hz, 0.1 s asks for 4410 samples and takes 8192.
spectrum powerspectrum(const std::vector<float>& x, double fromseconds, double lengthseconds) {
  std::size_t size = 256;
  while (size < std::size_t(lengthseconds * rate) && size < (1u << 20)) size *= 2;
  const std::size_t a = at(x, fromseconds);
  std::vector<std::complex<double>> data(size);
  for (std::size_t i = 0; i < size; ++i) {
    // A Hann window: fading both ends to zero keeps a tone that does not fit whole cycles from
    // spreading into distant bins.
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(size));
    data[i] = a + i < x.size() ? double(x[a + i]) * w : 0.0;
  }
  engine::fft(data, false);
  spectrum s;
  s.binhz = double(rate) / double(size);
  // The input is real, so the upper half of the transform mirrors the lower. The powers are not
  // divided by the size, so levels compare directly only between spectra of equal size.
  s.power.resize(size / 2);
  for (std::size_t k = 0; k < size / 2; ++k) s.power[k] = std::norm(data[k]);
  return s;
}

double spectralcentroid(const spectrum& s, double lowhz) {
  double weighted = 0.0, total = 0.0;
  for (std::size_t k = 0; k < s.power.size(); ++k) {
    const double hz = double(k) * s.binhz;
    if (hz < lowhz) continue;
    weighted += hz * s.power[k];
    total += s.power[k];
  }
  return total > 0.0 ? weighted / total : 0.0;
}

std::vector<spectralpeak> spectralpeaks(const spectrum& s, int count, double floordb, double lowhz) {
  std::vector<spectralpeak> all;
  const auto& p = s.power;
  // The bounds leave room for the two neighbours read on each side.
  for (std::size_t k = 2; k + 2 < p.size(); ++k) {
    if (double(k) * s.binhz < lowhz) continue;
    // Strict on the left but not on the right, so two equal bins at the top count as one peak, not
    // two or none.
    if (!(p[k] > p[k - 1] && p[k] >= p[k + 1] && p[k] > p[k - 2] && p[k] >= p[k + 2]) || p[k] <= 0.0)
      continue;
    // Parabola through the log powers of the three bins around the maximum.
    const double l = std::log(std::max(p[k - 1], 1e-300)), c = std::log(p[k]),
                 r = std::log(std::max(p[k + 1], 1e-300));
    const double d = l - 2.0 * c + r;
    // For log powers 0, 2, 1 the curvature d is -3 and the offset 0.167 of a bin, toward the
    // stronger right neighbour.
    const double offset = d < 0.0 ? 0.5 * (l - r) / d : 0.0;
    all.push_back({(double(k) + offset) * s.binhz, 10.0 * std::log10(p[k])});
  }
  std::sort(all.begin(), all.end(), [](const spectralpeak& a, const spectralpeak& b) { return a.db > b.db; });
  if (!all.empty()) {
    const double top = all.front().db;
    std::erase_if(all, [&](const spectralpeak& q) { return q.db < top - floordb; });
  }
  if (int(all.size()) > count) all.resize(std::size_t(count));
  // Levels decide which peaks stay; only then are they put in order of frequency, since
  // inharmonicity takes the first as its base.
  std::sort(all.begin(), all.end(), [](const spectralpeak& a, const spectralpeak& b) { return a.hz < b.hz; });
  return all;
}

// The power-weighted mean distance of each peak from the nearest multiple of the first, from 0 to
// 0.5. Equal peaks at 100, 200 and 250 Hz have distances 0, 0 and 0.5, giving 0.167.
double inharmonicity(const std::vector<spectralpeak>& peaks) {
  if (peaks.size() < 2) return 0.0;
  const double base = peaks.front().hz;
  double weighted = 0.0, total = 0.0;
  for (const auto& q : peaks) {
    const double ratio = q.hz / base;
    const double w = std::pow(10.0, q.db / 10.0);
    weighted += w * std::fabs(ratio - std::round(ratio));
    total += w;
  }
  return total > 0.0 ? weighted / total : 0.0;
}

spectrogram makespectrogram(const std::vector<float>& x, int hop) {
  constexpr std::size_t size = 2048;
  spectrogram g;
  g.binhz = double(rate) / double(size);
  g.framesecs = double(hop) / rate;
  std::vector<std::complex<double>> data(size);
  // Frames start at each hop up to the end of the signal, so the last ones are padded with zeros.
  for (std::size_t a = 0; a < x.size(); a += std::size_t(std::max(1, hop))) {
    for (std::size_t i = 0; i < size; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(size));
      data[i] = a + i < x.size() ? double(x[a + i]) * w : 0.0;
    }
    engine::fft(data, false);
    // Under the Hann window a sine of amplitude 1 centred on a bin has magnitude size / 4, here
    // 512, which the factor 4 / size brings back to 1.
    std::vector<float> frame(size / 2);
    // Scaled so a full-scale sine reads about 0 dB.
    for (std::size_t k = 0; k < size / 2; ++k)
      frame[k] = float(decibels(std::abs(data[k]) * 4.0 / double(size)));
    g.frames.push_back(std::move(frame));
  }
  return g;
}

}  // namespace synth
