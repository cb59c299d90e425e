#pragma once
// Audio files read back by libsndfile's decoders (FLAC, Vorbis, Opus, mpg123), and the
// measures the audio export tests compare them by.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace audioread {

struct decoded {
  bool ok = false;
  int samplerate = 0;
  int channels = 0;
  int format = 0;                  // libsndfile's SF_FORMAT_* bits
  std::vector<float> samples;      // interleaved, full scale +-1
  std::vector<std::int32_t> ints;  // the same as 32-bit integers (a 16-bit sample << 16)
  std::int64_t frames() const { return channels == 0 ? 0 : std::int64_t(samples.size()) / channels; }
};

inline decoded read(const std::string& path, bool asints = false) {
  decoded d;
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (f == nullptr) return d;
  d.samplerate = info.samplerate;
  d.channels = info.channels;
  d.format = info.format;
  std::vector<float> piece(8192 * std::size_t(info.channels));
  std::vector<std::int32_t> ipiece(piece.size());
  for (;;) {
    const sf_count_t n =
        asints ? sf_readf_int(f, ipiece.data(), 8192) : sf_readf_float(f, piece.data(), 8192);
    if (n <= 0) break;
    const auto values = std::size_t(n) * std::size_t(info.channels);
    if (asints) {
      d.ints.insert(d.ints.end(), ipiece.begin(), ipiece.begin() + std::ptrdiff_t(values));
      for (std::size_t i = 0; i < values; ++i) d.samples.push_back(float(ipiece[i]) / 2147483648.0f);
    } else {
      d.samples.insert(d.samples.end(), piece.begin(), piece.begin() + std::ptrdiff_t(values));
    }
  }
  sf_close(f);
  d.ok = true;
  return d;
}

// The correlation of two signals over the frames both have.
inline double correlation(const std::vector<float>& a, const std::vector<float>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  return aa == 0 || bb == 0 ? 0 : ab / std::sqrt(aa * bb);
}

// The largest magnitude among frames [from, to) of interleaved stereo.
inline float peak(const std::vector<float>& x, std::int64_t from, std::int64_t to) {
  float p = 0;
  for (std::int64_t i = std::max<std::int64_t>(from, 0) * 2; i < to * 2 && i < std::int64_t(x.size()); ++i)
    p = std::max(p, std::abs(x[std::size_t(i)]));
  return p;
}

}  // namespace audioread
