/*
 * Packs numbers into 7-bit groups and unpacks them again; the reader moves the caller's position
 * only on success.
 */
#include "midi/smfvlq.h"

void appendvlq(std::vector<std::uint8_t>& out, std::uint32_t value) {
  if (value > smfvlqmax) value = smfvlqmax;
  // Groups are collected lowest first and written in reverse: 200 gives 0x48 and 1, written as 81
  // 48.
  std::uint8_t groups[4];
  int n = 0;
  do {
    groups[n++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (n > 1) out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
  out.push_back(groups[0]);
}

bool readvlq(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t& value) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (pos + i >= bytes.size()) return false;
    const std::uint8_t b = bytes[pos + i];
    v = (v << 7) | (b & 0x7F);
    if ((b & 0x80) == 0) {
      pos += i + 1;
      value = v;
      return true;
    }
  }
  return false;
}
