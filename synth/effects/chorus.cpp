#include "synth/effects/chorus.h"

#include <algorithm>
#include <cmath>

#include "synth/effects/dsp.h"

namespace synth::fx {

namespace {

constexpr std::array<double, stereochorus::voices> rateratio = {1.0, 1.17, 0.83};

// Cubic Hermite read between ring samples a (older) .. d (newer) around b..c, frac
// from b toward c.
inline float hermite(float a, float b, float c, float d, float frac) {
  const float c1 = 0.5f * (c - a);
  const float c2 = a - 2.5f * b + 2.0f * c - 0.5f * d;
  const float c3 = 0.5f * (d - a) + 1.5f * (b - c);
  return ((c3 * frac + c2) * frac + c1) * frac + b;
}

}  // namespace

chorussettings chorussettings::fromparams(std::span<const double> params) {
  const chorussettings d;
  chorussettings s;
  s.basems = param(params, 0, d.basems, 1.0, 50.0);
  s.ratehz = param(params, 1, d.ratehz, 0.01, 10.0);
  s.depthms = std::min(param(params, 2, d.depthms, 0.0, 20.0), s.basems - 0.5);
  s.mix = param(params, 3, d.mix, 0.0, 100.0);
  return s;
}

stereochorus::stereochorus(const chorussettings& s)
    : basesamples_(mstosamples(s.basems)), depthsamples_(mstosamples(s.depthms)) {
  const float m = static_cast<float>(s.mix / 100.0);
  // The copies are mostly uncorrelated with the input and with each other, so the
  // output power is g^2 (1 + m^2 / voices); g brings it back to the input's.
  const float g = 1.0f / std::sqrt(1.0f + m * m / static_cast<float>(voices));
  dry_ = g;
  wet_ = g * m / static_cast<float>(voices);
  for (int v = 0; v < voices; ++v) {
    const double step = 2.0 * pi * s.ratehz * rateratio[static_cast<std::size_t>(v)] / samplerate;
    rotcos_[static_cast<std::size_t>(v)] = std::cos(step);
    rotsin_[static_cast<std::size_t>(v)] = std::sin(step);
  }
  const auto longest = static_cast<unsigned>(std::ceil(basesamples_ + depthsamples_)) + 4;
  unsigned size = 1;
  while (size < longest) size <<= 1;
  linel_.assign(size, 0.0f);
  liner_.assign(size, 0.0f);
  mask_ = size - 1;
  reset();
}

void stereochorus::process(float* left, float* right, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float inl = guardinput(left[i]), inr = guardinput(right[i]);
    linel_[pos_] = inl;
    liner_[pos_] = inr;
    float wl = 0.0f, wr = 0.0f;
    for (std::size_t v = 0; v < voices; ++v) {
      const double re = lfore_[v], im = lfoim_[v];
      lfore_[v] = re * rotcos_[v] - im * rotsin_[v];
      lfoim_[v] = re * rotsin_[v] + im * rotcos_[v];
      // Left follows the sine of the sway, right the cosine: a quarter cycle apart.
      const double dl = basesamples_ + depthsamples_ * im;
      const double dr = basesamples_ + depthsamples_ * re;
      for (int ch = 0; ch < 2; ++ch) {
        const double d = ch == 0 ? dl : dr;
        const std::vector<float>& line = ch == 0 ? linel_ : liner_;
        const auto whole = static_cast<unsigned>(d);
        const auto frac = static_cast<float>(d - whole);
        // Read point pos_ - d lies between b = pos_ - whole and c = pos_ - whole - 1.
        const unsigned b = pos_ - whole;
        const float y = hermite(line[(b + 1) & mask_], line[b & mask_], line[(b - 1) & mask_],
                                line[(b - 2) & mask_], frac);
        (ch == 0 ? wl : wr) += y;
      }
    }
    left[i] = dry_ * inl + wet_ * wl;
    right[i] = dry_ * inr + wet_ * wr;
    pos_ = (pos_ + 1) & mask_;
  }
  // Rounding slowly pulls the oscillators off the unit circle; put them back once a block.
  for (std::size_t v = 0; v < voices; ++v) {
    const double r = std::sqrt(lfore_[v] * lfore_[v] + lfoim_[v] * lfoim_[v]);
    lfore_[v] /= r;
    lfoim_[v] /= r;
  }
}

void stereochorus::reset() {
  std::fill(linel_.begin(), linel_.end(), 0.0f);
  std::fill(liner_.begin(), liner_.end(), 0.0f);
  pos_ = 0;
  for (int v = 0; v < voices; ++v) {
    const double phase = 2.0 * pi * v / voices;
    lfore_[static_cast<std::size_t>(v)] = std::cos(phase);
    lfoim_[static_cast<std::size_t>(v)] = std::sin(phase);
  }
}

}  // namespace synth::fx
