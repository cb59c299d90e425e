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

bool masterstage::passesuntouched(const float* left, const float* right, int frames) const {
  if (released_ != 1.0 || belowone_ != 0) return false;
  bool below = true;
  for (int i = 0; i < frames; ++i) {
    const float level = std::max(std::fabs(left[i] * volume_), std::fabs(right[i] * volume_));
    below = below && !(level > ceiling);
  }
  return below;
}

void masterstage::passthrough(float* left, float* right, int frames) {
  // What the loop of process() does when every gain it meets is 1, without the queue and
  // the release: each sample comes out `lookahead` samples later, scaled by the volume.
  if (frames <= 0) return;
  const std::int64_t n0 = count_;
  const int fromring = std::min(frames, lookahead);
  std::array<float, lookahead> ringl{}, ringr{};  // the first outputs: inputs of the last block
  for (int i = 0; i < fromring; ++i) {
    const auto out = std::size_t((n0 + i + ring - lookahead) % ring);
    ringl[std::size_t(i)] = delayl_[out];
    ringr[std::size_t(i)] = delayr_[out];
  }
  for (int i = std::max(0, frames - ring); i < frames; ++i) {  // the delay line for what follows
    const auto at = std::size_t((n0 + i) % ring);
    delayl_[at] = left[i] * volume_;
    delayr_[at] = right[i] * volume_;
    wanted_[at] = 1.0f;
  }
  float peak = 0.0f;
  // Backwards, so each input is read before its place is written.
  for (int i = frames - 1; i >= lookahead; --i) {
    const float yl = std::clamp(left[i - lookahead] * volume_, -ceiling, ceiling);
    const float yr = std::clamp(right[i - lookahead] * volume_, -ceiling, ceiling);
    left[i] = yl;
    right[i] = yr;
    peak = std::max(peak, std::max(std::fabs(yl), std::fabs(yr)));
  }
  for (int i = 0; i < fromring; ++i) {
    const float yl = std::clamp(ringl[std::size_t(i)], -ceiling, ceiling);
    const float yr = std::clamp(ringr[std::size_t(i)], -ceiling, ceiling);
    left[i] = yl;
    right[i] = yr;
    peak = std::max(peak, std::max(std::fabs(yl), std::fabs(yr)));
  }
  count_ += frames;
  // The queue the loop would leave: the latest sample alone, at the front.
  minqueue_[std::size_t(qfront_)] = count_ - 1;
  qsize_ = 1;
  smoothsum_ = lookahead;
  meter_.peak = std::max(meter_.peak, peak);
}

void masterstage::process(float* left, float* right, int frames) {
  if (passesuntouched(left, right, frames)) {
    passthrough(left, right, frames);  // a gain of 1 leaves the meter's least gain as it was
    return;
  }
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
