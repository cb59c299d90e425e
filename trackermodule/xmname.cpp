#include "trackermodule/xmname.h"

namespace {

bool iscontinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes a UTF-8 sequence starting with lead byte c claims after itself; 0
// for a byte that cannot lead one (it stands alone as one character).
std::size_t trailingbytes(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return 1;
  if (c >= 0xE0 && c <= 0xEF) return 2;
  if (c >= 0xF0 && c <= 0xF4) return 3;
  return 0;
}

}  // namespace

void fillXMName(std::span<uint8_t> field, std::string_view text) {
  std::size_t out = 0;
  std::size_t i = 0;
  while (out < field.size() && i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i++]);
    if (c < 0x80) {
      field[out++] = c;
      continue;
    }
    // One character outside ASCII, however many bytes it takes, is one '?'.
    field[out++] = '?';
    for (std::size_t t = trailingbytes(c); t > 0 && i < text.size(); --t) {
      if (!iscontinuation(static_cast<unsigned char>(text[i]))) break;
      ++i;
    }
  }
  for (; out < field.size(); ++out) field[out] = ' ';
}
