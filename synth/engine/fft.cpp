#include "synth/engine/fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace synth::engine {

fftplan::fftplan(std::size_t size) : size_(size), twiddle_(size / 2) {
  // Twiddles computed directly rather than by recurrence keep the error at rounding level.
  for (std::size_t k = 0; k < size / 2; ++k)
    twiddle_[k] = std::polar(1.0, -2.0 * std::numbers::pi * double(k) / double(size));
}

void fftplan::run(std::span<std::complex<double>> data, bool inverse) const {
  const std::size_t n = size_;
  for (std::size_t i = 1, j = 0; i < n; ++i) {  // bit-reversal permutation
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  // Butterflies in plain arithmetic on the real and imaginary parts (std::complex's multiply
  // checks every product for infinities); the inverse turns the other way, by the conjugate.
  const double turn = inverse ? -1.0 : 1.0;
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::size_t half = len / 2, step = n / len;
    for (std::size_t start = 0; start < n; start += len) {
      for (std::size_t k = 0; k < half; ++k) {
        const double wr = twiddle_[k * step].real(), wi = turn * twiddle_[k * step].imag();
        const std::complex<double> a = data[start + k], x = data[start + k + half];
        const double br = x.real() * wr - x.imag() * wi, bi = x.real() * wi + x.imag() * wr;
        data[start + k] = {a.real() + br, a.imag() + bi};
        data[start + k + half] = {a.real() - br, a.imag() - bi};
      }
    }
  }
}

void fft(std::span<std::complex<double>> data, bool inverse) { fftplan(data.size()).run(data, inverse); }

}  // namespace synth::engine
