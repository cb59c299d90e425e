#include "trackermodule/xmwritepattern.h"

#include <cstddef>

#include "trackermodule/xmbytes.h"

namespace {

constexpr unsigned patternheaderlength = 9;  // header bytes, this field included
constexpr unsigned packingtype = 0;          // the only packing type the format has
constexpr unsigned emptycell = 0x80;         // a packing mask naming no fields

void packcell(std::vector<uint8_t>& out, const XMPatternCell& c) {
  // A note outside 0 to 97 is written as no note: a first byte of 128 or
  // more would be read as a packing mask and shift every cell after it.
  XMPatternCell w = c;
  w.note = writableXMNote(c.note);
  if (w.isEmpty()) {
    putU8(out, emptycell);  // empty cell, 1 byte
    return;
  }
  putU8(out, w.note);         // note, 1 byte
  putU8(out, w.instrument);   // instrument, 1 byte
  putU8(out, w.volume);       // volume column, 1 byte
  putU8(out, w.effect);       // effect type, 1 byte
  putU8(out, w.effectParam);  // effect parameter, 1 byte
}

}  // namespace

std::vector<uint8_t> packXMPattern(const XMPattern& pattern, int channels) {
  std::vector<uint8_t> out;
  const auto tracks = static_cast<std::size_t>(channels);
  out.reserve(pattern.rows.size() * tracks * 5);
  for (const auto& line : pattern.rows) {
    for (std::size_t t = 0; t < tracks; ++t) {
      if (t < line.cellOnTrack.size()) {
        packcell(out, line.cellOnTrack[t]);
      } else {
        putU8(out, emptycell);  // track the line does not hold, 1 byte
      }
    }
  }
  return out;
}

void writeXMPattern(std::vector<uint8_t>& out, const XMPattern& pattern, int channels) {
  // At most 256 rows x 32 channels x 5 bytes = 40960, so the length fits 16 bits.
  const auto packed = packXMPattern(pattern, channels);
  putU32(out, patternheaderlength);                         // pattern header length, 4 bytes
  putU8(out, packingtype);                                  // packing type, 1 byte
  putU16(out, static_cast<unsigned>(pattern.rows.size()));  // number of rows, 2 bytes
  putU16(out, static_cast<unsigned>(packed.size()));        // packed data length, 2 bytes
  putBytes(out, packed);                                    // packed rows, that length
}
