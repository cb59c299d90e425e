/*
 * Turns float stereo into 16-bit frames and passes them through a byte ring of fixed size. The
 * counts of bytes written and read only grow within a capture: their difference is the fill, and
 * the remainder by the ring size is the place. put stores the samples before it releases written_,
 * so drain sees finished frames.
 */
#include "export/wavcapture.h"

#include <algorithm>

#include "synth/wavfile.h"

namespace wavexport {

capturering::capturering(std::size_t frames) : bytes_(std::max<std::size_t>(frames, 1) * framebytes) {}

void capturering::begin(std::uint64_t limitbytes) {
  limitbytes_ = limitbytes / framebytes * framebytes;
  limit_.store(false, std::memory_order_relaxed);
  overflow_.store(false, std::memory_order_relaxed);
  endat_.store(-1, std::memory_order_relaxed);
  streamed_.store(0, std::memory_order_relaxed);
  written_.store(0, std::memory_order_relaxed);
  read_.store(0, std::memory_order_relaxed);
  // Stored last, with release, so a put that sees true also sees the counters reset.
  taking_.store(true, std::memory_order_release);
}

void capturering::stop() { taking_.store(false, std::memory_order_release); }

void capturering::end(std::int64_t at) {
  // The first mark wins; a negative one becomes 0, since below 0 means no end.
  if (endat_.load(std::memory_order_relaxed) < 0)
    endat_.store(std::max<std::int64_t>(at, 0), std::memory_order_release);
}

void capturering::put(const float* interleaved, int frames) {
  if (frames <= 0 || interleaved == nullptr) return;
  const std::int64_t first = streamed_.load(std::memory_order_relaxed);
  // Dropped frames count too, because end marks are positions in the whole output.
  streamed_.store(first + frames, std::memory_order_release);
  if (!taking_.load(std::memory_order_acquire) || overflow_.load(std::memory_order_relaxed)) return;

  std::int64_t keep = frames;
  // With first 1000, 512 frames and end 1200, 200 are kept.
  if (const std::int64_t end = endat_.load(std::memory_order_acquire); end >= 0)
    keep = std::clamp<std::int64_t>(end - first, 0, keep);
  const std::uint64_t written = written_.load(std::memory_order_relaxed);
  const std::uint64_t room = (limitbytes_ - std::min(written, limitbytes_)) / framebytes;
  if (std::uint64_t(keep) > room) {
    keep = std::int64_t(room);
    limit_.store(true, std::memory_order_release);
  }
  if (keep == 0) return;

  const std::uint64_t bytes = std::uint64_t(keep) * framebytes;
  // The acquire pairs with drain's release: space is reused only after the sink had it.
  const std::uint64_t queued = written - read_.load(std::memory_order_acquire);
  if (queued + bytes > bytes_.size()) {
    overflow_.store(true, std::memory_order_release);
    return;
  }
  std::size_t at = std::size_t(written % bytes_.size());
  for (std::int64_t i = 0; i < keep; ++i) {
    for (int c = 0; c < 2; ++c) {
      const auto v = std::uint16_t(synth::pcm16(interleaved[2 * i + c]));
      bytes_[at++] = std::uint8_t(v);
      bytes_[at++] = std::uint8_t(v >> 8);
    }
    // Wrapping is checked per frame because the ring holds whole frames.
    if (at == bytes_.size()) at = 0;
  }
  written_.store(written + bytes, std::memory_order_release);
}

}  // namespace wavexport
