#pragma once
// When the step callback falls. Times are kept exactly: whole samples plus a remainder in
// units of 1 / (milli-bpm * 1000) of a sample, and intervals in millionths of a step, so 10,000
// steps at any tempo, swung or not, land on the same samples as the exact arithmetic would.
// The call falls on the first sample at or after its exact time.
#include <cstdint>

namespace synth::engine {

class stepclock {
 public:
  static constexpr std::int64_t microsteps = 1000000;  // interval resolution per step

  stepclock() { settempo(120.0); }

  void restart();  // the next call falls at sample 0
  // Tempo in bpm (clamped to 1..1000, to 1/1000 bpm); applies to intervals scheduled later.
  void settempo(double bpm);
  double tempo() const { return double(millibpm_) / 1000.0; }
  // Gap between calls in steps (clamped to 0.001..1000; not finite: 1), used each time the next
  // call is scheduled.
  void setinterval(double steps);
  double interval() const { return double(interval_) / double(microsteps); }

  std::int64_t next() const { return whole_ + (remainder_ > 0 ? 1 : 0); }  // sample of the next call
  void advance();  // schedules the call after the one at next()

  // Samples in `steps` steps at the current tempo, rounded to the nearest sample.
  std::int64_t framesfor(std::int64_t steps) const;

 private:
  std::int64_t denominator() const { return millibpm_ * 1000; }

  std::int64_t millibpm_ = 120000;
  std::int64_t interval_ = microsteps;  // millionths of a step
  std::int64_t whole_ = 0;              // exact time of the next call: whole samples ...
  std::int64_t remainder_ = 0;          // ... plus remainder_ / denominator() of a sample
};

}  // namespace synth::engine
