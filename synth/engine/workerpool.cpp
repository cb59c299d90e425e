#include "synth/engine/workerpool.h"

namespace synth::engine {

namespace {

// Pauses spent spinning before sleeping (a few tenths of a millisecond): enough to bridge
// the gap between two stretches of a busy render and the wait for a batch's longest task
// (a worker woken from sleep starts late and cold), not enough to matter to an idle one.
constexpr int spins = 20000;

inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

workerpool::workerpool(int threads) {
  // A worker counts batches from the one in force now, even if it first runs after the next
  // has begun (or the pool has been told to stop).
  const std::uint32_t now = batch_.load(std::memory_order_relaxed);
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this, now] { work(now); });
}

workerpool::~workerpool() {
  stopping_.store(true, std::memory_order_release);
  batch_.fetch_add(1, std::memory_order_release);
  batch_.notify_all();
  for (auto& t : workers_) t.join();
}

bool workerpool::takeandrun(std::uint32_t batch) {
  std::uint64_t t = ticket_.load(std::memory_order_acquire);
  for (;;) {
    const auto index = std::uint32_t(t & 0xffff), count = std::uint32_t((t >> 16) & 0xffff);
    if (std::uint32_t(t >> 32) != batch || index >= count) return false;
    if (ticket_.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
      task_(context_, int(index));
      if (finished_.fetch_add(1, std::memory_order_acq_rel) + 1 == int(count)) finished_.notify_one();
      return true;
    }
  }
}

void workerpool::run(int tasks, taskfunction f, void* context) {
  if (tasks <= 0) return;
  if (workers_.empty() || tasks == 1) {
    for (int i = 0; i < tasks; ++i) f(context, i);
    return;
  }
  if (tasks > maxtasks) tasks = maxtasks;
  task_ = f;
  context_ = context;
  count_ = tasks;
  finished_.store(0, std::memory_order_relaxed);
  const std::uint32_t batch = batch_.load(std::memory_order_relaxed) + 1;
  ticket_.store(std::uint64_t(batch) << 32 | std::uint64_t(tasks) << 16, std::memory_order_release);
  batch_.store(batch, std::memory_order_release);
  batch_.notify_all();
  while (takeandrun(batch)) {
  }
  for (int n = 0;; ++n) {
    const int done = finished_.load(std::memory_order_acquire);
    if (done == count_) break;
    if (n < spins) {
      relax();
    } else {
      finished_.wait(done, std::memory_order_acquire);
    }
  }
}

void workerpool::work(std::uint32_t seen) {
  for (;;) {
    for (int n = 0;; ++n) {
      const std::uint32_t now = batch_.load(std::memory_order_acquire);
      if (now != seen) {
        seen = now;
        break;
      }
      if (n < spins) {
        relax();
      } else {
        batch_.wait(seen, std::memory_order_acquire);
      }
    }
    if (stopping_.load(std::memory_order_acquire)) return;
    while (takeandrun(seen)) {
    }
  }
}

}  // namespace synth::engine
