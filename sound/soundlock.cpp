/*
 * Locks the audio device for a scope and keeps the longest hold, using a per-thread depth so that
 * nested locks count as one.
 */
#include "sound/soundlock.h"

#include <atomic>
#include <chrono>

#include "sound/livesound.h"

namespace {

thread_local int depth = 0;            // holds open on this thread, nested ones included
std::atomic<std::int64_t> longest{0};  // ns
std::int64_t nowns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

soundlock::soundlock() : id_(livesound::lockid()) {
  if (id_ != 0) SDL_LockAudioDevice(id_);
  // The clock starts once the lock is held, so time spent waiting is not counted.
  if (depth++ == 0) since_ = nowns();
}

soundlock::~soundlock() {
  if (--depth == 0) {
    const std::int64_t held = nowns() - since_;
    if (held > longest.load(std::memory_order_relaxed)) longest.store(held, std::memory_order_relaxed);
  }
  // Uses the id stored at construction, so lock and unlock address the same device.
  if (id_ != 0) SDL_UnlockAudioDevice(id_);
}

std::int64_t soundlock::longesthold() { return longest.load(std::memory_order_relaxed); }

void soundlock::resetholds() { longest.store(0, std::memory_order_relaxed); }
