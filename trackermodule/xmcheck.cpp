// What the writer refuses: everything that would not fit its field or table
// is found here, before a single byte is written.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "trackermodule/xmsong.h"

namespace {

// Takes an int so that a value such as 65536 is refused here rather than wrapping to 0 when
// written as 16 bits.
bool fits16(int v) { return v >= 0 && v <= XMFormat::max16; }

XMWriteError checkpattern(const XMPattern& p, int channels) {
  if (p.rows.empty() || p.rows.size() > XMFormat::maxRows) return XMWriteError::badRowCount;
  // A row with fewer cells than channels passes; only extra cells are refused.
  for (const auto& line : p.rows) {
    if (line.cellOnTrack.size() > static_cast<std::size_t>(channels)) return XMWriteError::tooManyTracks;
  }
  return XMWriteError::none;
}

XMWriteError checksample(const XMSample& s) {
  if (s.bitsPerSample != 8 && s.bitsPerSample != 16) return XMWriteError::badSampleBits;
  // The byte count must be expressible in 32 bits.
  if (s.data.size() > std::numeric_limits<uint32_t>::max()) return XMWriteError::sampleTooLong;
  return XMWriteError::none;
}

}  // namespace

// Returns the first problem found. The order matters: the pattern count is matched to the vector
// before order entries are compared with it, and the channel count is validated before rows are
// measured against it.
XMWriteError XMSong::check() const {
  if (songLength < 0 || songLength > XMFormat::orderEntries) return XMWriteError::songTooLong;
  if (patterns.size() > XMFormat::maxPatterns) return XMWriteError::tooManyPatterns;
  if (numPatterns < 0 || static_cast<std::size_t>(numPatterns) != patterns.size()) {
    return XMWriteError::patternCountMismatch;
  }
  // Only positions in use are checked; entries from songLength on are not looked at. With
  // numPatterns 3, an entry of 2 passes and 3 is refused.
  for (int pos = 0; pos < songLength; ++pos) {
    if (patternOrder(pos) >= numPatterns) return XMWriteError::orderPastPatterns;
  }
  if (instruments.size() > XMFormat::maxInstruments) return XMWriteError::tooManyInstruments;
  if (numInstruments < 0 || static_cast<std::size_t>(numInstruments) != instruments.size()) {
    return XMWriteError::instrumentCountMismatch;
  }
  if (numChannels < 1 || numChannels > XMFormat::maxChannels) return XMWriteError::badChannelCount;
  if (!fits16(restartPos) || !fits16(flags) || !fits16(defaultTempo) || !fits16(defaultBPM)) {
    return XMWriteError::headerValueOutOfRange;
  }
  for (const auto& p : patterns) {
    if (auto e = checkpattern(p, numChannels); e != XMWriteError::none) return e;
  }
  for (const auto& ins : instruments) {
    for (const auto& s : ins.samples()) {
      if (auto e = checksample(s); e != XMWriteError::none) return e;
    }
  }
  return XMWriteError::none;
}
