// The global allocation functions of test_synth, counting while an allocationcounter::armed
// exists.
#include "tests/synth/allocationcounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Each operator new below goes through counted(), which adds to one tally while the flag is set.
// An armed object zeroes the tally and holds the flag up for its lifetime. All threads share both,
// so armed objects must not overlap: the first destroyed stops the counting.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* counted(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for failure here.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace allocationcounter {
armed::armed() {
  allocations = 0;
  counting = true;
}
armed::~armed() { counting = false; }
long armed::count() const { return allocations.load(); }
}  // namespace allocationcounter

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would end the program.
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
// Pairs with the malloc in counted().
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
