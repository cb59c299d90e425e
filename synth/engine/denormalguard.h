#pragma once
// While one exists, the floating-point unit of this thread flushes denormal numbers to zero
// (inputs and results), so decaying filters and envelopes never fall into the slow path.
#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace synth::engine {

class denormalguard {
 public:
#if defined(__SSE__) || defined(__x86_64__)
  denormalguard() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040u); }  // FTZ | DAZ
  ~denormalguard() { _mm_setcsr(saved_); }
#else
  denormalguard() = default;
#endif
  denormalguard(const denormalguard&) = delete;
  denormalguard& operator=(const denormalguard&) = delete;

 private:
#if defined(__SSE__) || defined(__x86_64__)
  unsigned saved_;
#endif
};

}  // namespace synth::engine
