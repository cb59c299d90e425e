#include "synth/master.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double framerate = 44100.0;
// A released gain this close to 1 is 1: the stage goes back to passing samples untouched.
constexpr double unitygap = 1e-4;

}  // namespace

masterstage::masterstage() : release_(1.0 - std::exp(-1.0 / (releaseseconds * framerate))) { reset(); }

void masterstage::setvolume(float gain) {
  volume_ = std::isfinite(gain) ? std::clamp(gain, 0.0f, 4.0f) : 1.0f;
}

void masterstage::reset() {
  delayl_.fill(0.0f);
  delayr_.fill(0.0f);
  restart();
  count_ = 0;
}

void masterstage::restart() {
  wanted_.fill(1.0f);
  qfront_ = qsize_ = 0;
  smooth_.fill(1.0f);
  smoothsum_ = lookahead;
  belowone_ = 0;
  released_ = 1.0;
  meter_ = {};
}

masterstage::meterreading masterstage::takemeter() {
  const meterreading m = meter_;
  meter_ = {};
  return m;
}

void masterstage::process(float* left, float* right, int frames) {
  float peak = meter_.peak, least = meter_.leastgain;
  for (int i = 0; i < frames; ++i) {
    const std::int64_t n = count_++;
    const float l = left[i] * volume_, r = right[i] * volume_;
    const float level = std::max(std::fabs(l), std::fabs(r));
    const float wanted = level > ceiling ? ceiling / level : 1.0f;
    const auto at = std::size_t(n % ring);
    delayl_[at] = l;
    delayr_[at] = r;
    wanted_[at] = wanted;

    // The least gain any input sample of the last lookahead + 1 needs: the sample about to
    // leave the delay line is among them, so every gain of the coming window stays below it.
    while (qsize_ > 0 &&
           wanted_[std::size_t(minqueue_[std::size_t((qfront_ + qsize_ - 1) % ring)] % ring)] >= wanted)
      --qsize_;
    minqueue_[std::size_t((qfront_ + qsize_) % ring)] = n;
    ++qsize_;
    while (minqueue_[std::size_t(qfront_)] < n - lookahead) {
      qfront_ = (qfront_ + 1) % ring;
      --qsize_;
    }
    const float hold = wanted_[std::size_t(minqueue_[std::size_t(qfront_)] % ring)];

    // In double: near 1 a float step of the release would round away and the gain stall.
    double back = released_ + (1.0 - released_) * release_;
    if (back > 1.0 - unitygap) back = 1.0;
    released_ = std::min(back, double(hold));
    const float rel = float(released_);

    // The gain is the mean of the last `lookahead` released gains: it glides down over the
    // window ahead of a peak instead of stepping.
    const auto slot = std::size_t(n % lookahead);
    const float old = smooth_[slot];
    smooth_[slot] = rel;
    belowone_ += int(rel < 1.0f) - int(old < 1.0f);
    smoothsum_ += double(rel) - double(old);
    float gain = 1.0f;
    if (belowone_ == 0) {
      smoothsum_ = lookahead;  // no rounding left over from the last reduction
    } else {
      gain = float(smoothsum_ / lookahead);
    }
    least = std::min(least, gain);

    const auto out = std::size_t((n + ring - lookahead) % ring);
    // The clamp only catches rounding in the gain's mean; the gain already keeps the ceiling.
    const float yl = std::clamp(delayl_[out] * gain, -ceiling, ceiling);
    const float yr = std::clamp(delayr_[out] * gain, -ceiling, ceiling);
    left[i] = yl;
    right[i] = yr;
    peak = std::max(peak, std::max(std::fabs(yl), std::fabs(yr)));
  }
  meter_ = {peak, least};
}

}  // namespace synth
