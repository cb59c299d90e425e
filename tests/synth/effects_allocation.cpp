// process() of every effect kind allocates nothing (tests/synth/allocationcounter.h).
#include <gtest/gtest.h>

#include <vector>

#include "synth/effect.h"
#include "tests/synth/allocationcounter.h"
#include "tests/synth/songeffect.h"

namespace {

using synth::effectkind;

TEST(effectallocation, processallocatesnothing) {
  std::vector<float> l(8192), r(8192);
  for (std::size_t i = 0; i < l.size(); ++i) {
    l[i] = static_cast<float>((i * 7919) % 2000) / 1000.0f - 1.0f;
    r[i] = -0.5f * l[i];
  }
  for (int k = 0; k <= 6; ++k) {
    for (double v : {6.0, 130.0}) {
      SCOPED_TRACE(k);
      SCOPED_TRACE(v);
      const auto kind = static_cast<effectkind>(k);
      auto fx = synth::makeeffect(kind, songeffect::params(kind, v));
      ASSERT_NE(fx, nullptr);
      const allocationcounter::armed counter;
      for (int block : {8192, 2048, 1, 0, 4096, 333}) fx->process(l.data(), r.data(), block);
      fx->reset();
      fx->process(l.data(), r.data(), 8192);
      EXPECT_EQ(counter.count(), 0);
    }
  }
  // The counter works: an allocation while armed is seen.
  static std::vector<int>* volatile sink = nullptr;  // keeps the allocation from being elided
  {
    const allocationcounter::armed counter;
    sink = new std::vector<int>(3);
    EXPECT_GE(counter.count(), 1);
  }
  delete sink;
}

}  // namespace
