// process() of every effect kind allocates nothing: the global allocation functions
// of this test program count calls while armed. This file holds the replacement
// operators, so no other test file may define its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "synth/effect.h"

namespace {
std::atomic<bool> armed{false};
std::atomic<long> allocations{0};

void* counted(std::size_t size) {
  if (armed.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return counted(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return counted(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using synth::effectkind;

std::vector<double> songparams(effectkind kind, double v) {
  const double x = v / 100.0;
  switch (kind) {
    case effectkind::delay:
      return {300 * x, 0.1, 0};
    case effectkind::chorus:
      return {20, 0.2, 4, 10 + 50 * x};
    case effectkind::reverb:
      return {0.7, 0.4 + 0.5 * x, 0.8, 0.3};
    case effectkind::distortion:
      return {-20 - 80 * x, 18, 2400, 1};
    case effectkind::lowboost:
      return {3000, 1, 4 + 6 * x};
    case effectkind::compressor:
      return {0.7, 50, 20, 20, -6, 0.2 + 0.6 * x};
    case effectkind::highpass:
      return {x, 0.9};
  }
  return {};
}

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
      auto fx = synth::makeeffect(kind, songparams(kind, v));
      ASSERT_NE(fx, nullptr);
      allocations = 0;
      armed = true;
      for (int block : {8192, 2048, 1, 0, 4096, 333}) fx->process(l.data(), r.data(), block);
      fx->reset();
      fx->process(l.data(), r.data(), 8192);
      armed = false;
      EXPECT_EQ(allocations.load(), 0);
    }
  }
  // The counter works: an allocation while armed is seen.
  allocations = 0;
  armed = true;
  static std::vector<int>* volatile sink = nullptr;  // keeps the allocation from being elided
  sink = new std::vector<int>(3);
  armed = false;
  EXPECT_GE(allocations.load(), 1);
  delete sink;
}

}  // namespace
