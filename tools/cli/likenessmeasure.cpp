/*
 * Turns a note's samples into a fixed list of decibel features and compares such lists. measure
 * fills the spectrum part first and the envelope part after it, both relative to the note itself,
 * so overall loudness drops out. distances scales each feature by how much it varies over the
 * reference set, and nearest picks the smallest distance from its rows. summarise goes the other
 * way and reads a few figures back out of the features, so it depends on the layout and the
 * scaling that measure chose.
 */
#include "tools/cli/likenessmeasure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "synth/engine/fft.h"

namespace likeness {

namespace {

constexpr double rate = 44100.0;
// Also stands in for the logarithm of zero, so silence yields a finite feature.
constexpr double floordb = -80.0;
constexpr double lowhz = 60.0, highhz = 16000.0;
constexpr std::size_t fftsize = 65536;  // holds the first second, padded

// The scale is 10 for power ratios and 20 for amplitude ratios: half the power gives about -3 dB,
// half the amplitude about -6 dB. The test for a positive ratio keeps log10 away from zero.
double todb(double ratio, double scale) {
  return ratio > 0.0 ? std::max(floordb, scale * std::log10(ratio)) : floordb;
}

}  // namespace

features measure(const std::vector<float>& mono) {
  features f{};
  const auto window = std::size_t(rate * notehold);
  std::vector<std::complex<double>> data(fftsize);
  for (std::size_t i = 0; i < window; ++i) {
    // The Hann window fades both ends of the held second to zero; a hard cut would smear a tone's
    // power into bands it does not belong to.
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(window - 1));
    data[i] = i < mono.size() ? double(mono[i]) * w : 0.0;
  }
  // Transforms data in place; the samples are gone after this call.
  synth::engine::fft(data, false);
  const double binhz = rate / double(fftsize);
  std::array<double, bands> power{};
  // Starts at 1 to leave out the constant offset and stops at half the size, since for real input
  // the upper half mirrors the lower.
  for (std::size_t k = 1; k < fftsize / 2; ++k) {
    const double hz = double(k) * binhz;
    if (hz < lowhz || hz >= highhz) continue;
    // Bands are equally wide in log frequency: 1000 Hz gives 40 * ln(16.67) / ln(266.7) = 20.1, so
    // band 20. The min keeps a result rounded up at the top edge inside the array.
    const int b = std::min(bands - 1, int(double(bands) * std::log(hz / lowhz) / std::log(highhz / lowhz)));
    power[std::size_t(b)] += std::norm(data[k]);
  }
  double total = 0.0;
  for (double p : power) total += p;
  // A band's share of the total, so the same note played louder gives the same figures. A silent
  // note has no total and gets the floor in every band.
  for (int b = 0; b < bands; ++b)
    f[std::size_t(b)] = todb(total > 0.0 ? power[std::size_t(b)] / total : 0.0, 10.0);

  // 132300 / 24 = 5512.5 is cut to 5512 samples, so the last 12 samples of the span belong to no
  // slice.
  const auto slice = std::size_t(rate * span / slices);
  std::array<double, slices> rms{};
  double loudest = 0.0;
  for (int s = 0; s < slices; ++s) {
    double sum = 0.0;
    // Samples past the end add nothing, yet the sum is still divided by the full slice, which is
    // what padding with silence would give.
    for (std::size_t i = std::size_t(s) * slice; i < std::size_t(s + 1) * slice; ++i)
      if (i < mono.size()) sum += double(mono[i]) * double(mono[i]);
    rms[std::size_t(s)] = std::sqrt(sum / double(slice));
    loudest = std::max(loudest, rms[std::size_t(s)]);
  }
  // Has to wait for the loop above, since the loudest slice is the reference for all of them and
  // itself becomes 0 dB.
  for (int s = 0; s < slices; ++s)
    f[std::size_t(bands + s)] = todb(loudest > 0.0 ? rms[std::size_t(s)] / loudest : 0.0, 20.0);
  return f;
}

std::vector<std::vector<double>> distances(const std::vector<features>& ours,
                                           const std::vector<features>& reference) {
  features mean{}, spread{};
  // At least 1, so an empty reference causes no division by zero; every row then comes out empty.
  const double n = double(std::max<std::size_t>(1, reference.size()));
  for (const features& r : reference)
    for (int k = 0; k < featurecount; ++k) mean[std::size_t(k)] += r[std::size_t(k)] / n;
  for (const features& r : reference)
    for (int k = 0; k < featurecount; ++k) {
      const double d = r[std::size_t(k)] - mean[std::size_t(k)];
      spread[std::size_t(k)] += d * d / n;
    }
  // Turns variance into standard deviation. A feature that is constant over the reference, such as
  // a band always at the floor, gets 1.0 and so avoids a division by almost nothing.
  for (double& s : spread) s = s > 1e-12 ? std::sqrt(s) : 1.0;
  // Both sides are scaled with the reference's mean and spread, so equal features give distance 0.
  auto z = [&](const features& f) {
    features out{};
    for (int k = 0; k < featurecount; ++k)
      out[std::size_t(k)] = (f[std::size_t(k)] - mean[std::size_t(k)]) / spread[std::size_t(k)];
    return out;
  };
  std::vector<features> zr;
  for (const features& r : reference) zr.push_back(z(r));
  std::vector<std::vector<double>> out;
  for (const features& o : ours) {
    const features zo = z(o);
    std::vector<double> row;
    for (const features& r : zr) {
      double d = 0.0;
      for (int k = 0; k < featurecount; ++k) {
        const double e = zo[std::size_t(k)] - r[std::size_t(k)];
        d += e * e;
      }
      row.push_back(std::sqrt(d));
    }
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<int> nearest(const std::vector<features>& ours, const std::vector<features>& reference) {
  std::vector<int> out;
  // Of equal distances the lowest index wins: a row of 3.1, 0.4, 0.4 gives 1. An empty row gives
  // -1, which callers must not use as an index.
  for (const std::vector<double>& row : distances(ours, reference))
    out.push_back(row.empty() ? -1 : int(std::min_element(row.begin(), row.end()) - row.begin()));
  return out;
}

summary summarise(const features& f) {
  summary s;
  double weighted = 0.0, total = 0.0;
  for (int b = 0; b < bands; ++b) {
    // The band's middle on the logarithmic scale: about 64.3 Hz for band 0.
    const double centre = lowhz * std::pow(highhz / lowhz, (b + 0.5) / bands);
    // Undoes the decibels before averaging, because the weights must be powers; a band at -20 dB
    // weighs 0.01.
    const double p = std::pow(10.0, f[std::size_t(b)] / 10.0);
    weighted += centre * p;
    total += p;
  }
  s.centroidhz = total > 0.0 ? weighted / total : 0.0;
  while (s.attackslice < slices - 1 && f[std::size_t(bands + s.attackslice)] < -3.0) ++s.attackslice;
  // Picks slices 4, 8, 12 and 16, and at 0.125 s a slice the first of these starts at 0.5 s.
  for (int k = 0; k < 4; ++k) s.levels[std::size_t(k)] = f[std::size_t(bands + 4 * (k + 1))];
  return s;
}

// The position is the family number, so the order must not change: program 40 is in family 5,
// "strings". The array is static, and the returned reference stays valid.
const std::array<const char*, 16>& familynames() {
  static constexpr std::array<const char*, 16> names{"piano",         "chromatic percussion",
                                                     "organ",         "guitar",
                                                     "bass",          "strings",
                                                     "ensemble",      "brass",
                                                     "reed",          "pipe",
                                                     "synth lead",    "synth pad",
                                                     "synth effects", "ethnic",
                                                     "percussive",    "sound effects"};
  return names;
}

}  // namespace likeness
