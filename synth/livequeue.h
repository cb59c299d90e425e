#pragma once
// Keys played live (the computer keyboard, a MIDI keyboard) on their way from the thread
// that reads them to the audio thread: a fixed ring of events for one producer and one
// consumer, lock-free and allocation-free after construction.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "synth/voice.h"

namespace synth {

// One key going down or up.
struct liveevent {
  bool on = true;            // down (true) or up
  int key = 0;               // 0..127: the key's number within its source, names the held note
  int velocity = 127;        // 1..127, how hard it went down
  const voice* v = nullptr;  // what it plays; nullptr: the key map of the synthesizer decides
  int pitch = 60;            // the note number it plays with `v`
  std::int64_t stamp = 0;    // the sender's own time, handed back to the live listener
};

// Single producer, single consumer. push on the producer's thread, pop on the consumer's.
template <typename item, std::size_t capacity>
class spscring {
  static_assert((capacity & (capacity - 1)) == 0, "a power of two");

 public:
  // False, and the event is dropped, when the ring is full.
  bool push(const item& e) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) >= capacity) return false;
    slots_[head & (capacity - 1)] = e;
    head_.store(head + 1, std::memory_order_release);
    return true;
  }
  bool pop(item& e) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return false;
    e = slots_[tail & (capacity - 1)];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

 private:
  std::array<item, capacity> slots_{};
  alignas(64) std::atomic<std::size_t> head_{0};  // next slot to write; written by the producer
  alignas(64) std::atomic<std::size_t> tail_{0};  // next slot to read; written by the consumer
};

}  // namespace synth
