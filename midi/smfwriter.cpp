/*
 * Builds the bytes of a MIDI file in one growing buffer, with the track count and chunk lengths
 * written as zero and patched once known. Tracks are written one at a time: starttrack or a first
 * add opens one, endtrack closes it, and finish closes the last and hands the buffer over. Between
 * calls, `last` holds the tick already reached, from which the next delta time is counted.
 */
#include <algorithm>
#include <numeric>

#include "midi/smf.h"
#include "midi/smfvlq.h"

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putid(std::vector<std::uint8_t>& out, const char (&id)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// End-of-track events are held back because endtrack writes the track's one end marker itself.
bool writable(const smfevent& e) {
  if (e.ismeta()) return e.metatype != smfmetaendoftrack;
  return e.ischannel() || e.issysex();
}

std::uint32_t clampedlength(std::size_t n) {
  return static_cast<std::uint32_t>(std::min<std::size_t>(n, smfvlqmax));
}

std::int64_t tickof(const smfevent& e) { return std::max<std::int64_t>(e.tick, 0); }

constexpr int maxtracks = 0xFFFF;  // the header's track count is 16 bits
constexpr std::size_t trackcountat = 10;

}  // namespace

smfstreamwriter::smfstreamwriter(std::uint16_t format, std::uint16_t division) {
  putid(out, "MThd");
  put32(out, 6);
  put16(out, format);
  put16(out, 0);  // the track count, filled in by finish
  put16(out, division);
}

// `tick` must not be below `last`, or the cast would turn the negative gap into a huge one; both
// callers take a maximum first.
void smfstreamwriter::delta(std::int64_t tick) {
  appendvlq(out, static_cast<std::uint32_t>(std::min<std::int64_t>(tick - last, smfvlqmax)));
  last = tick;
}

void smfstreamwriter::starttrack() {
  endtrack();
  if (count == maxtracks) return;  // past the header's count: not written
  ++count;
  open = true;
  putid(out, "MTrk");
  put32(out, 0);  // the length, filled in by endtrack
  // An index is kept, since the buffer may move as it grows.
  lengthat = out.size() - 4;
  last = 0;
  endatleast = 0;
}

void smfstreamwriter::add(const smfevent& e) {
  if (!open) starttrack();
  if (!open) return;  // past 65535 tracks
  // An event earlier than the one before it is moved up to that one's tick.
  const std::int64_t tick = std::max(tickof(e), last);
  if (!writable(e)) {
    if (e.ismeta())
      endatleast = std::max(endatleast, tick);  // an end-of-track in the list still moves the end
    return;
  }
  delta(tick);
  out.push_back(e.status);
  if (e.ischannel()) {
    out.push_back(e.data1 & 0x7F);
    if (smfdatalength(e.status) == 2) out.push_back(e.data2 & 0x7F);
    return;
  }
  if (e.ismeta()) out.push_back(e.metatype);
  const std::uint32_t n = clampedlength(e.payload.size());
  appendvlq(out, n);
  out.insert(out.end(), e.payload.begin(), e.payload.begin() + n);
}

void smfstreamwriter::endtrack(std::int64_t endtick) {
  // Closing twice does nothing, so starttrack and finish can call this whether or not a track is
  // open.
  if (!open) return;
  open = false;
  delta(std::max({last, endatleast, endtick}));
  out.push_back(0xFF);
  out.push_back(smfmetaendoftrack);
  out.push_back(0x00);
  // The count starts after the length field: an empty track ending at tick 0 holds 4 bytes, a
  // one-byte delta and the three of the end marker.
  const auto length = static_cast<std::uint32_t>(out.size() - lengthat - 4);
  for (int k = 0; k < 4; ++k) out[lengthat + k] = static_cast<std::uint8_t>(length >> (24 - 8 * k));
}

std::vector<std::uint8_t> smfstreamwriter::finish() {
  endtrack();
  out[trackcountat] = static_cast<std::uint8_t>(count >> 8);
  out[trackcountat + 1] = static_cast<std::uint8_t>(count);
  // The header comes only from the constructor, so a writer serves one file.
  std::vector<std::uint8_t> bytes = std::move(out);
  out.clear();
  count = 0;
  return bytes;
}

std::vector<std::uint8_t> writesmf(const smffile& file) {
  smfstreamwriter w(file.format, file.division);
  for (const smftrack& track : file.tracks) {
    w.starttrack();
    // Indices are sorted, which leaves the file untouched and copies no payloads. The stable sort
    // keeps events of equal tick in their listed order, such as a note-off ahead of the next
    // note-on.
    std::vector<std::size_t> order(track.events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto earlier = [&](std::size_t a, std::size_t b) {
      return tickof(track.events[a]) < tickof(track.events[b]);
    };
    // Tracks from the builder are in order already; sorting them would only cost time.
    if (!std::is_sorted(order.begin(), order.end(), earlier))
      std::stable_sort(order.begin(), order.end(), earlier);
    for (const std::size_t i : order) w.add(track.events[i]);
    w.endtrack(track.endtick);
  }
  return w.finish();
}
