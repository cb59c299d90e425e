#include "synth/engine/stepclock.h"

#include <algorithm>
#include <cmath>

#include "synth/engine/constants.h"

namespace synth::engine {

namespace {

// A step is 15 / bpm seconds: 661500 / bpm samples = 661500 * 1000 * 1000 / (millibpm * 1000)
// samples. Per microstep that is 661500 * 1000 / (millibpm * 1000) * (1 / microsteps), so one
// microstep adds 661500 units of 1 / (millibpm * 1000) sample.
constexpr std::int64_t unitspermicrostep = 15LL * samplerate;

}  // namespace

void stepclock::restart() {
  whole_ = 0;
  remainder_ = 0;
}

void stepclock::settempo(double bpm) {
  if (!std::isfinite(bpm)) return;
  const std::int64_t m = std::llround(std::clamp(bpm, 1.0, 1000.0) * 1000.0);
  if (m == millibpm_) return;
  // Re-express the pending fraction of a sample in the new unit (an error below 1e-8 sample).
  const std::int64_t newden = m * 1000;
  remainder_ = std::int64_t(std::llround(double(remainder_) * double(newden) / double(denominator())));
  millibpm_ = m;
  if (remainder_ >= newden) {
    whole_ += 1;
    remainder_ -= newden;
  }
}

void stepclock::setinterval(double steps) {
  if (!std::isfinite(steps)) steps = 1.0;
  interval_ = std::llround(std::clamp(steps, 0.001, 1000.0) * double(microsteps));
}

void stepclock::advance() {
  const std::int64_t den = denominator();
  remainder_ += interval_ * unitspermicrostep;  // at most 1e9 * 661500: no overflow
  whole_ += remainder_ / den;
  remainder_ %= den;
}

std::int64_t stepclock::framesfor(std::int64_t steps) const {
  steps = std::clamp<std::int64_t>(steps, 0, 1000000);
  // steps * 661500 / bpm samples = steps * 661500 * 1000 / millibpm, rounded half up.
  const std::int64_t num = steps * unitspermicrostep * 1000;
  return num / millibpm_ + (2 * (num % millibpm_) >= millibpm_ ? 1 : 0);
}

}  // namespace synth::engine
