#include "synth/effects/reverb.h"

#include <algorithm>
#include <cmath>

#include "synth/effects/dsp.h"

namespace synth::fx {

namespace {

// Line lengths in samples: mutually prime, spread over 26 to 67 ms so their echoes
// never line up into a flutter.
constexpr std::array<int, stereoreverb::lines> linelength = {1153, 1327, 1559, 1801, 2053, 2311, 2633, 2957};
// Diffuser lengths (samples, about 3 to 9 ms), left pair then right pair.
constexpr std::array<int, 2 * stereoreverb::diffusers> difflength = {149, 401, 173, 367};
constexpr float diffgain = 0.6f;  // all-pass coefficient: dense but not smeared
// Loss of high frequencies per pass: a one-pole low-pass whose coefficient puts its
// corner near 9 kHz.
constexpr float dampcoef = 0.28f;
// Scales the tail taps so that at wet = 1 a 1 s tail carries about the power of the
// dry signal; longer tails carry more.
constexpr float outscale = 0.4f;

// The Hadamard matrix, scaled by 1/sqrt(8) so it is orthogonal: energy in equals
// energy out, which with line gains below one makes every setting decay.
inline void mixlines(std::array<float, stereoreverb::lines>& v) {
  for (int span = 1; span < stereoreverb::lines; span <<= 1) {
    for (int i = 0; i < stereoreverb::lines; i += 2 * span) {
      for (int j = i; j < i + span; ++j) {
        const float a = v[static_cast<std::size_t>(j)], b = v[static_cast<std::size_t>(j + span)];
        v[static_cast<std::size_t>(j)] = a + b;
        v[static_cast<std::size_t>(j + span)] = a - b;
      }
    }
  }
  constexpr float norm = 0.35355339f;  // 1 / sqrt(8)
  for (float& x : v) x *= norm;
}

// A Schroeder all-pass on a ring of diffsize samples with a delay of length.
inline float allpass(float* ring, unsigned mask, unsigned pos, unsigned length, float in) {
  const float delayed = ring[(pos - length) & mask];
  const float w = flushdenormal(in + diffgain * delayed);
  ring[pos & mask] = w;
  return delayed - diffgain * w;
}

}  // namespace

reverbsettings reverbsettings::fromparams(std::span<const double> params) {
  const reverbsettings d;
  reverbsettings s;
  s.dry = param(params, 0, d.dry, 0.0, 1.0);
  s.size = param(params, 1, d.size, 0.0, 1.5);
  s.width = param(params, 2, d.width, 0.0, 1.0);
  s.wet = param(params, 3, d.wet, 0.0, 1.0);
  return s;
}

stereoreverb::stereoreverb(const reverbsettings& s)
    : lines_(lines * linesize, 0.0f), diff_(2 * diffusers * diffsize, 0.0f) {
  static_assert(linelength.back() < static_cast<int>(linesize));
  static_assert(difflength[1] < static_cast<int>(diffsize) && difflength[2] < static_cast<int>(diffsize));
  const double decay = s.decayseconds();
  for (std::size_t i = 0; i < lines; ++i) {
    // Each pass through a line of n samples must lose 60 dB x n / (decay x rate).
    gain_[i] = static_cast<float>(std::pow(10.0, -3.0 * linelength[i] / (decay * samplerate)));
  }
  drygain_ = static_cast<float>(s.dry);
  const double w = s.wet * outscale;
  wetsame_ = static_cast<float>(w * (1.0 + s.width) / 2.0);
  wetcross_ = static_cast<float>(w * (1.0 - s.width) / 2.0);
}

void stereoreverb::process(float* left, float* right, int frames) {
  constexpr unsigned linemask = linesize - 1, diffmask = diffsize - 1;
  std::array<float, lines> v;
  float* const line = lines_.data();
  float* const diff = diff_.data();
  for (int i = 0; i < frames; ++i) {
    const float inl = guardinput(left[i]), inr = guardinput(right[i]);
    float dl = inl, dr = inr;
    for (unsigned k = 0; k < diffusers; ++k) {
      dl = allpass(diff + k * diffsize, diffmask, pos_, static_cast<unsigned>(difflength[k]), dl);
      dr = allpass(diff + (diffusers + k) * diffsize, diffmask, pos_,
                   static_cast<unsigned>(difflength[diffusers + k]), dr);
    }
    for (unsigned k = 0; k < lines; ++k) {
      const float out = line[k * linesize + ((pos_ - static_cast<unsigned>(linelength[k])) & linemask)];
      damp_[k] = flushdenormal(out + dampcoef * (damp_[k] - out));
      v[k] = damp_[k] * gain_[k];
    }
    // Tail taps: the even lines make the left side, the odd ones the right, with
    // alternating signs so the two sides are uncorrelated.
    const float tl = v[0] - v[2] + v[4] - v[6];
    const float tr = v[1] - v[3] + v[5] - v[7];
    mixlines(v);
    for (unsigned k = 0; k < lines; ++k) {
      // The left input feeds the even lines, the right the odd ones.
      const float in = (k % 2 == 0) ? dl : dr;
      line[k * linesize + (pos_ & linemask)] = flushdenormal(v[k] + in);
    }
    ++pos_;
    left[i] = drygain_ * inl + wetsame_ * tl + wetcross_ * tr;
    right[i] = drygain_ * inr + wetsame_ * tr + wetcross_ * tl;
  }
}

void stereoreverb::reset() {
  std::fill(lines_.begin(), lines_.end(), 0.0f);
  std::fill(diff_.begin(), diff_.end(), 0.0f);
  pos_ = 0;
  damp_.fill(0.0f);
}

}  // namespace synth::fx
