#pragma once
// In-place radix-2 complex FFT: band-limited wave tables at set-up, spectra for auditions.
#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace synth::engine {

// The twiddle factors of one transform size, computed once and shared by every transform of
// that size. run() may be called from any number of threads at once.
class fftplan {
 public:
  explicit fftplan(std::size_t size);  // a power of two, at least 2
  std::size_t size() const { return size_; }
  // data.size() must be size(). inverse: e^{+2 pi i k n / N}, no 1/N scaling.
  void run(std::span<std::complex<double>> data, bool inverse) const;

 private:
  std::size_t size_;
  std::vector<std::complex<double>> twiddle_;  // e^{-2 pi i k / N}, k < N / 2
};

// A transform of any power-of-two size, its twiddles computed for this call.
void fft(std::span<std::complex<double>> data, bool inverse);

}  // namespace synth::engine
