#pragma once
// In-place radix-2 complex FFT, used at set-up to build band-limited wave tables.
#include <complex>
#include <span>

namespace synth::engine {

// data.size() must be a power of two. inverse: e^{+2 pi i k n / N}, no 1/N scaling.
void fft(std::span<std::complex<double>> data, bool inverse);

}  // namespace synth::engine
