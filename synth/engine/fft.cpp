/*
 * Reorders the data by bit-reversed index, then combines it in place in blocks of doubling length.
 */
#include "synth/engine/fft.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace synth::engine {

void fft(std::span<std::complex<double>> data, bool inverse) {
  const std::size_t n = data.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {  // bit-reversal permutation
    // Adds one to j from the top bit down, so for n = 8 it runs 4, 2, 6, 1, 5, 3, 7.
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Swapping only when i < j handles each pair once; a second swap would undo the first.
    if (i < j) std::swap(data[i], data[j]);
  }
  const double sign = inverse ? 1.0 : -1.0;
  // Twiddles computed directly rather than by recurrence keep the error at rounding level.
  std::vector<std::complex<double>> twiddle(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k)
    twiddle[k] = std::polar(1.0, sign * 2.0 * std::numbers::pi * double(k) / double(n));
  for (std::size_t len = 2; len <= n; len <<= 1) {
    // One table serves all block lengths: for n = 8 and len = 4, every second twiddle is used.
    const std::size_t step = n / len;
    for (std::size_t start = 0; start < n; start += len) {
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> w = twiddle[k * step];
        const std::complex<double> a = data[start + k];
        const std::complex<double> b = data[start + k + len / 2] * w;
        data[start + k] = a + b;
        data[start + k + len / 2] = a - b;
      }
    }
  }
}

}  // namespace synth::engine
