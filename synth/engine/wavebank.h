#pragma once
// A band-limited wave: one single-cycle table per harmonic limit, so a note can always pick a
// table whose highest harmonic stays below half the sample rate (no aliasing at high notes).
//
// Built on the interface thread. A table is computed the first time a note asks for it (one
// inverse FFT, about a tenth of a millisecond; the first of a bank also makes the richest
// table, which sets the scale), so a program that plays a few notes never pays for the
// forty-odd tables of every wave; a table is the same whenever and wherever it is made.
// Any number of threads may ask at once: one computes, the others wait for it.
#include <atomic>
#include <complex>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace synth::engine {

class wavebank {
 public:
  static constexpr int tablebits = 12;
  static constexpr int tablesize = 1 << tablebits;  // samples per cycle
  static constexpr int maxharmonics = 1536;

  // coefficient(h) for h >= 1: the complex Fourier coefficient c_h of the wave, that is
  // x(phase) = sum over h != 0 of c_h e^{2 pi i h phase}, phase in cycles. The tables are
  // scaled together so the richest one peaks at 1.
  explicit wavebank(const std::function<std::complex<double>(int)>& coefficient);

  // [any thread, allocation-free] The table for a fundamental of `hz`: tablesize + 1 samples
  // (the last repeats the first, so linear interpolation needs no wrap).
  const float* tablefor(double hz) const;
  // [any thread, allocation-free] The table holding at most `harmonics` harmonics (at least
  // the first).
  const float* tablewith(int harmonics) const;
  int tablecount() const { return int(limits_.size()); }
  int tablesmade() const;  // tables computed so far

  // Fourier coefficients of common shapes.
  static std::complex<double> sawcoefficient(int h);       // falling saw, +1 to -1
  static std::complex<double> squarecoefficient(int h);    // +1 for the first half cycle, -1 after
  static std::complex<double> trianglecoefficient(int h);  // starts at 0 rising, peaks at a quarter
  static std::complex<double> sinecoefficient(int h);
  // A wave held flat over steps of equal length, levels centred and scaled to -1..1.
  static std::function<std::complex<double>(int)> steppedcoefficients(std::vector<double> levels);

 private:
  enum tablestate : std::uint8_t { empty, making, made };
  const float* ensure(std::size_t index) const;  // the table, computed first when still empty
  void make(std::size_t index) const;            // computes one table (the richest first: the scale)

  std::vector<int> limits_;                             // harmonic limit of each table, ascending
  std::vector<std::complex<double>> coeffs_;            // c_h for h = 0..maxharmonics (c_0 unused)
  mutable double scale_ = 0.0;                          // brings the richest table's peak to 1; set with it
  std::unique_ptr<float[]> data_;                       // tables back to back, tablesize + 1 samples each
  std::unique_ptr<std::atomic<std::uint8_t>[]> state_;  // a tablestate per table
};

}  // namespace synth::engine
