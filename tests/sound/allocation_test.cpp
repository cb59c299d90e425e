// The step callback runs inside the audio render: playing a busy song allocates nothing
// once it is under way.
#include <atomic>
#include <cstdlib>
#include <new>

#include "sound/demosong.h"
#include "soundfixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

// The replacements hand malloc's memory to free; g++ takes free inside operator delete for a
// mismatch with operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace soundtest;

class allocation : public soundtestbase {};

TEST_F(allocation, playingthedemosongallocatesnothing) {
  demosong::make();
  control::swing = 3;  // swung intervals too
  offlinerender r;
  std::vector<float> out;
  out.reserve(2 * 44100 * 40);
  r.render(44100, out);  // warm-up: the first bar
  const std::size_t before = out.size();
  allocations = 0;
  counting = true;
  r.render(44100 * 30, out);  // 16 bars at 128 bpm, every channel busy
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_GT(peak(out, before), 0.05f);
  EXPECT_GT(control::arrange.currentbar, 10);
}

}  // namespace
