/*
 * Turns a wave given as Fourier coefficients into lookup tables, one per entry in a rising list of
 * harmonic limits. The constructor fills a spectrum for each limit, transforms it and scales the
 * results by one common factor. Lookup then goes from frequency to harmonic count to a pointer
 * into data_, so limits_ and data_ must keep the same order.
 */
#include "synth/engine/wavebank.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/engine/constants.h"
#include "synth/engine/fft.h"

namespace synth::engine {

namespace {

// Harmonic limits about a quarter-octave apart: a note loses at most ~20 % of the harmonics it
// could carry below half the sample rate.
std::vector<int> harmoniclimits() {
  std::vector<int> out;
  for (int h = 1; h <= wavebank::maxharmonics;) {
    out.push_back(h);
    // The h + 1 keeps the list rising while 19 % still rounds to nothing: 1 would stay 1, but
    // becomes 2. The limits run 1 to 8 without a gap, then 10, 12, 14.
    h = std::max(h + 1, int(std::lround(h * 1.19)));
  }
  // The last table must hold the full wave, because the constructor takes its peak from there.
  if (out.back() != wavebank::maxharmonics) out.push_back(wavebank::maxharmonics);
  return out;
}

}  // namespace

wavebank::wavebank(const std::function<std::complex<double>(int)>& coefficient) : limits_(harmoniclimits()) {
  std::vector<std::complex<double>> c(maxharmonics + 1);
  for (int h = 1; h <= maxharmonics; ++h) c[h] = coefficient(h);

  const std::size_t stride = tablesize + 1;
  data_.assign(stride * limits_.size(), 0.0f);
  std::vector<std::complex<double>> buf(tablesize);
  std::vector<double> scratch(tablesize);
  double peak = 0.0;
  std::vector<std::vector<double>> tables;
  tables.reserve(limits_.size());
  for (int limit : limits_) {
    std::fill(buf.begin(), buf.end(), std::complex<double>{});
    for (int h = 1; h <= limit; ++h) {
      buf[h] = c[h];
      // The conjugate in the mirrored bin makes the transformed wave real. With 4096 bins and at
      // most 1536 harmonics the halves cannot meet: harmonic 1536 mirrors to bin 2560. Bin 0 stays
      // zero, so the wave has no constant offset.
      buf[tablesize - h] = std::conj(c[h]);
    }
    fft(buf, true);
    for (int i = 0; i < tablesize; ++i) scratch[i] = buf[i].real();
    tables.push_back(scratch);
  }
  for (double v : tables.back()) peak = std::max(peak, std::fabs(v));
  // One factor for all tables keeps a harmonic equally loud in each of them. A silent wave has
  // peak 0 and stays zero instead of dividing by it.
  const double scale = peak > 0.0 ? 1.0 / peak : 0.0;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    float* out = &data_[t * stride];
    for (int i = 0; i < tablesize; ++i) out[i] = float(tables[t][i] * scale);
    out[tablesize] = out[0];
  }
}

const float* wavebank::tablewith(int harmonics) const {
  // Largest limit not above `harmonics`; the first table (one harmonic) at least.
  auto it = std::upper_bound(limits_.begin(), limits_.end(), harmonics);
  // upper_bound gives the first limit above the request, so the one before it fits: 9 finds 10 and
  // steps back to 8.
  const std::size_t index = it == limits_.begin() ? 0 : std::size_t(it - limits_.begin()) - 1;
  return &data_[index * (tablesize + 1)];
}

const float* wavebank::tablefor(double hz) const {
  const double nyquist = samplerate * 0.5;
  // The cap is applied before the cast, so a tiny hz cannot overflow int. Above half the sample
  // rate the count is 0, which tablewith turns into the first table.
  const int harmonics = hz > 0.0 ? int(std::min(nyquist / hz, double(maxharmonics))) : maxharmonics;
  return tablewith(harmonics);
}

// A coefficient of -i*b/2 and its conjugate add up to a sine of amplitude b, here 2 / (pi h).
std::complex<double> wavebank::sawcoefficient(int h) { return {0.0, -1.0 / (std::numbers::pi * h)}; }

std::complex<double> wavebank::squarecoefficient(int h) {
  if (h % 2 == 0) return {};
  return {0.0, -2.0 / (std::numbers::pi * h)};
}

std::complex<double> wavebank::trianglecoefficient(int h) {
  if (h % 2 == 0) return {};
  // The sign alternates over odd harmonics (1 plus, 3 minus, 5 plus), so that they all peak
  // together at a quarter cycle.
  const double sign = ((h - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
  return {0.0, -sign * 4.0 / (std::numbers::pi * std::numbers::pi * h * h)};
}

std::complex<double> wavebank::sinecoefficient(int h) {
  return h == 1 ? std::complex<double>{0.0, -0.5} : std::complex<double>{};
}

std::function<std::complex<double>(int)> wavebank::steppedcoefficients(std::vector<double> levels) {
  if (levels.empty()) levels = {0.0};
  double lo = *std::min_element(levels.begin(), levels.end());
  double hi = *std::max_element(levels.begin(), levels.end());
  const double mid = (lo + hi) * 0.5;
  // Levels 0 and 15 become -1 and 1. When all levels are equal, the divisor 1 avoids 0 / 0 and the
  // wave is silent.
  const double half = hi > lo ? (hi - lo) * 0.5 : 1.0;
  for (double& v : levels) v = (v - mid) / half;
  // Each flat step j over [j/m, (j+1)/m) contributes v_j (e^{-2 pi i h j/m} - e^{-2 pi i h (j+1)/m}) / (2 pi
  // i h).
  return [levels](int h) {
    const double m = double(levels.size());
    std::complex<double> sum;
    for (std::size_t j = 0; j < levels.size(); ++j) {
      const double a0 = -2.0 * std::numbers::pi * h * double(j) / m;
      const double a1 = -2.0 * std::numbers::pi * h * double(j + 1) / m;
      sum += levels[j] * (std::polar(1.0, a0) - std::polar(1.0, a1));
    }
    return sum / std::complex<double>(0.0, 2.0 * std::numbers::pi * h);
  };
}

}  // namespace synth::engine
