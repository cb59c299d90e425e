#pragma once
// The samples of a WAV capture on their way from the audio thread to the disk. The buffer
// event converts each rendered buffer to 16-bit frames and queues them in a ring allocated
// before the capture starts; each logic step moves what has come to the file. So the audio
// thread never allocates, waits or touches a file, and memory holds seconds of sound, not
// the whole song.
//
// One producer, the audio thread (put, end), and one consumer, the interface thread
// (drain and the read-outs); begin and stop only while the producer is idle (the audio lock
// held, or a tool's only thread).
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace wavexport {

class capturering {
 public:
  static constexpr std::size_t framebytes = 4;              // 16-bit left, 16-bit right, little-endian
  static constexpr std::size_t defaultframes = 10 * 44100;  // ten seconds between two logic steps

  explicit capturering(std::size_t frames = defaultframes);

  // [producer idle] Empties the ring and starts taking samples: at most `limitbytes` of them
  // (whole frames) are kept. Output frames are counted from here.
  void begin(std::uint64_t limitbytes);
  // [producer idle] Stops taking samples until the next begin; what is queued stays.
  void stop();

  // [audio] The next `frames` frames of the output (interleaved stereo, full scale +-1).
  // Frames from the end mark on, or past the limit, are dropped. When the ring has no room,
  // the capture is broken (overflowed): a gap would spoil the file, so nothing more is kept.
  void put(const float* interleaved, int frames);
  // [audio] The capture ends before output frame `at` (counted from begin).
  void end(std::int64_t at);

  // [interface] Hands every queued byte, oldest first, to `sink` (a callable taking a
  // std::span<const std::uint8_t> and returning false on failure), in at most two pieces.
  // False when the sink failed; what it was given counts as taken either way.
  template <class Sink>
  bool drain(Sink&& sink);

  bool taking() const { return taking_.load(std::memory_order_acquire); }
  bool ended() const { return endat_.load(std::memory_order_acquire) >= 0; }
  bool limitreached() const { return limit_.load(std::memory_order_acquire); }
  bool overflowed() const { return overflow_.load(std::memory_order_acquire); }
  std::int64_t streamed() const {
    return streamed_.load(std::memory_order_acquire);
  }                                                                                // frames put since begin
  std::uint64_t kept() const { return written_.load(std::memory_order_acquire); }  // bytes kept since begin
  std::size_t capacity() const { return bytes_.size(); }                           // bytes

 private:
  std::vector<std::uint8_t> bytes_;  // the ring, a whole number of frames; never resized
  std::uint64_t limitbytes_ = 0;
  std::atomic<bool> taking_{false};
  std::atomic<bool> limit_{false};
  std::atomic<bool> overflow_{false};
  std::atomic<std::int64_t> endat_{-1};    // -1: no end yet
  std::atomic<std::int64_t> streamed_{0};  // written by the producer only
  std::atomic<std::uint64_t> written_{0};  // bytes ever queued; by the producer only
  std::atomic<std::uint64_t> read_{0};     // bytes ever taken; by the consumer only
};

template <class Sink>
bool capturering::drain(Sink&& sink) {
  const std::uint64_t to = written_.load(std::memory_order_acquire);
  std::uint64_t from = read_.load(std::memory_order_relaxed);
  bool good = true;
  while (good && from < to) {
    const std::size_t at = std::size_t(from % bytes_.size());
    const std::size_t n = std::size_t(std::min<std::uint64_t>(to - from, bytes_.size() - at));
    good = sink(std::span<const std::uint8_t>(bytes_.data() + at, n));
    from += n;
  }
  read_.store(to, std::memory_order_release);
  return good;
}

}  // namespace wavexport
