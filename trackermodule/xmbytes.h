#pragma once
// Appending little-endian values to a byte vector; each value keeps the low
// bits that fit its width.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

inline void putU8(std::vector<uint8_t>& out, unsigned v) { out.push_back(static_cast<uint8_t>(v & 0xFF)); }

inline void putU16(std::vector<uint8_t>& out, unsigned v) {
  putU8(out, v);
  putU8(out, v >> 8);
}

inline void putU32(std::vector<uint8_t>& out, uint32_t v) {
  putU16(out, v & 0xFFFF);
  putU16(out, v >> 16);
}

inline void putBytes(std::vector<uint8_t>& out, std::span<const uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

inline void putText(std::vector<uint8_t>& out, std::string_view text) {
  for (char c : text) putU8(out, static_cast<unsigned char>(c));
}

inline void putZeros(std::vector<uint8_t>& out, std::size_t n) { out.insert(out.end(), n, 0); }
