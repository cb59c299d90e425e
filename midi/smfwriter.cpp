/*
 * Serializes a file model into one growing byte vector: the header chunk, then each track through
 * writetrack. A track is written from a sorted list of indices, so the model itself is left
 * unchanged. Its length is not known until its events are out, so a placeholder is written first
 * and overwritten at the end.
 */
#include <algorithm>
#include <numeric>

#include "midi/smf.h"
#include "midi/smfvlq.h"

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The array of 5 is four letters and the terminating zero, which is not written.
void putid(std::vector<std::uint8_t>& out, const char (&id)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

bool writable(const smfevent& e) {
  if (e.ismeta()) return e.metatype != smfmetaendoftrack;
  return e.ischannel() || e.issysex();
}

// Uses the same limit as appendvlq, so the length written and the number of payload bytes copied
// agree.
std::uint32_t clampedlength(std::size_t n) {
  return static_cast<std::uint32_t>(std::min<std::size_t>(n, smfvlqmax));
}

// Appends the MTrk chunk of one track.
void writetrack(std::vector<std::uint8_t>& out, const smftrack& track) {
  const auto tickof = [](const smfevent& e) { return std::max<std::int64_t>(e.tick, 0); };
  std::vector<std::size_t> order(track.events.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto earlier = [&](std::size_t a, std::size_t b) {
    return tickof(track.events[a]) < tickof(track.events[b]);
  };
  // Tracks from the builder are in order already; sorting them would only cost time.
  if (!std::is_sorted(order.begin(), order.end(), earlier))
    std::stable_sort(order.begin(), order.end(), earlier);

  putid(out, "MTrk");
  put32(out, 0);  // the length, filled in below
  const std::size_t lengthat = out.size() - 4;
  const std::size_t bodyat = out.size();
  std::int64_t last = 0;             // tick of the last event written
  std::int64_t end = track.endtick;  // where the end-of-track goes, at least
  // Ticks must not go below `last`, or the difference would wrap in the cast. `last` takes the
  // true tick even when the gap was shortened, so the gaps after it keep their size.
  const auto delta = [&](std::int64_t tick) {
    appendvlq(out, static_cast<std::uint32_t>(std::min<std::int64_t>(tick - last, smfvlqmax)));
    last = tick;
  };
  for (const std::size_t i : order) {
    const smfevent& e = track.events[i];
    if (!writable(e)) {
      if (e.ismeta()) end = std::max(end, tickof(e));  // an end-of-track in the list still moves the end
      // `last` stays put, so the next gap spans the skipped event: with events at 100 and 200 and
      // one left out at 150, the delta is 100.
      continue;
    }
    delta(tickof(e));
    out.push_back(e.status);
    if (e.ischannel()) {
      out.push_back(e.data1 & 0x7F);
      if (smfdatalength(e.status) == 2) out.push_back(e.data2 & 0x7F);
      continue;
    }
    if (e.ismeta()) out.push_back(e.metatype);
    const std::uint32_t n = clampedlength(e.payload.size());
    appendvlq(out, n);
    out.insert(out.end(), e.payload.begin(), e.payload.begin() + n);
  }
  // Taking the later of the two keeps the delta from going negative when endtick lies before the
  // last event.
  delta(std::max(last, end));
  out.push_back(0xFF);
  out.push_back(smfmetaendoftrack);
  out.push_back(0x00);

  // Counts the bytes after the length field only. An empty track with endtick 0 has a body of 4
  // bytes: delta 0, then FF 2F 00.
  const std::uint32_t length = static_cast<std::uint32_t>(out.size() - bodyat);
  for (int k = 0; k < 4; ++k) out[lengthat + k] = static_cast<std::uint8_t>(length >> (24 - 8 * k));
}

}  // namespace

std::vector<std::uint8_t> writesmf(const smffile& file) {
  // The header field has 16 bits; the same count bounds the loop, so the header matches the chunks
  // that follow.
  const std::size_t count = std::min<std::size_t>(file.tracks.size(), 0xFFFF);
  std::vector<std::uint8_t> out;
  putid(out, "MThd");
  put32(out, 6);
  put16(out, file.format);
  put16(out, static_cast<std::uint16_t>(count));
  put16(out, file.division);
  for (std::size_t t = 0; t < count; ++t) writetrack(out, file.tracks[t]);
  return out;
}
