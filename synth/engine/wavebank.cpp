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

const fftplan& tableplan() {
  static const fftplan plan(wavebank::tablesize);
  return plan;
}

// One cycle of the wave with harmonics 1..limit, unscaled: an inverse FFT of the coefficients
// and their conjugates (the wave is real). `buf` holds tablesize values.
void synthesize(const std::vector<std::complex<double>>& c, int limit, std::complex<double>* buf) {
  std::fill(buf, buf + wavebank::tablesize, std::complex<double>{});
  for (int h = 1; h <= limit; ++h) {
    buf[h] = c[std::size_t(h)];
    buf[wavebank::tablesize - h] = std::conj(c[std::size_t(h)]);
  }
  tableplan().run({buf, std::size_t(wavebank::tablesize)}, true);
}

}  // namespace

wavebank::wavebank(const std::function<std::complex<double>(int)>& coefficient)
    : limits_(harmoniclimits()), coeffs_(maxharmonics + 1) {
  data_.reset(new float[std::size_t(tablesize + 1) * limits_.size()]);
  state_.reset(new std::atomic<std::uint8_t>[limits_.size()]);
  for (int h = 1; h <= maxharmonics; ++h) coeffs_[std::size_t(h)] = coefficient(h);
  for (std::size_t t = 0; t < limits_.size(); ++t) state_[t].store(empty, std::memory_order_relaxed);
  (void)tableplan();  // its twiddles, computed here rather than inside a render
}

void wavebank::make(std::size_t index) const {
  std::complex<double> buf[tablesize];  // 64 KB of stack, so a note's first table never allocates
  synthesize(coeffs_, limits_[index], buf);
  if (index == limits_.size() - 1) {
    double peak = 0.0;
    for (const auto& v : buf) peak = std::max(peak, std::fabs(v.real()));
    scale_ = peak > 0.0 ? 1.0 / peak : 0.0;
  }
  float* out = &data_[index * (tablesize + 1)];
  for (int i = 0; i < tablesize; ++i) out[i] = float(buf[i].real() * scale_);
  out[tablesize] = out[0];
  state_[index].store(made, std::memory_order_release);
  state_[index].notify_all();
}

const float* wavebank::ensure(std::size_t index) const {
  std::atomic<std::uint8_t>& s = state_[index];
  std::uint8_t now = s.load(std::memory_order_acquire);
  if (now != made) {
    const std::size_t richest = limits_.size() - 1;
    if (index != richest) (void)ensure(richest);  // the scale, published with that table
    if (now == empty && s.compare_exchange_strong(now, making, std::memory_order_acq_rel)) {
      make(index);
    } else {
      // Another thread is making it: a fraction of a millisecond.
      for (now = s.load(std::memory_order_acquire); now != made; now = s.load(std::memory_order_acquire))
        s.wait(now, std::memory_order_acquire);
    }
  }
  return &data_[index * (tablesize + 1)];
}

int wavebank::tablesmade() const {
  int n = 0;
  for (std::size_t t = 0; t < limits_.size(); ++t) n += state_[t].load(std::memory_order_acquire) == made;
  return n;
}

const float* wavebank::tablewith(int harmonics) const {
  // Largest limit not above `harmonics`; the first table (one harmonic) at least.
  auto it = std::upper_bound(limits_.begin(), limits_.end(), harmonics);
  const std::size_t index = it == limits_.begin() ? 0 : std::size_t(it - limits_.begin()) - 1;
  return ensure(index);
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
  const double half = hi > lo ? (hi - lo) * 0.5 : 1.0;
  for (double& v : levels) v = (v - mid) / half;
  // Each flat step j over [j/m, (j+1)/m) contributes v_j (e^{-2 pi i h j/m} - e^{-2 pi i h (j+1)/m}) / (2 pi
  // i h). The exponentials repeat every m harmonics: the m roots of unity, computed once.
  const std::size_t m = levels.size();
  std::vector<std::complex<double>> roots(m);
  for (std::size_t k = 0; k < m; ++k)
    roots[k] = std::polar(1.0, -2.0 * std::numbers::pi * double(k) / double(m));
  return [levels, roots](int h) {
    const std::size_t m = levels.size();
    const std::size_t turn = std::size_t(h) % m;  // h >= 1
    std::complex<double> sum;
    for (std::size_t j = 0, at = 0; j < m; ++j) {
      const std::size_t next = (at + turn) % m;
      sum += levels[j] * (roots[at] - roots[next]);
      at = next;
    }
    const double a = 2.0 * std::numbers::pi * h;  // sum / (i a)
    return std::complex<double>(sum.imag() / a, -sum.real() / a);
  };
}

}  // namespace synth::engine
