#pragma once
// Small helpers for reading back written module bytes in tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "trackermodule/xmsong.h"

namespace xmtest {

// Little-endian unsigned value of `size` bytes at `at`.
inline uint64_t readle(const std::vector<uint8_t>& b, std::size_t at, std::size_t size) {
  uint64_t v = 0;
  for (std::size_t i = 0; i < size; ++i) v |= uint64_t{b.at(at + i)} << (8 * i);
  return v;
}

inline std::string readtext(const std::vector<uint8_t>& b, std::size_t at, std::size_t size) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                     b.begin() + static_cast<std::ptrdiff_t>(at + size));
}

// The module's bytes; fails the test when the writer refuses it.
inline std::vector<uint8_t> xmbytes(const XMSong& song) {
  std::vector<uint8_t> out;
  const auto e = song.writeToStream(out);
  if (e != XMWriteError::none) ADD_FAILURE() << "writer refused: " << describeXMWriteError(e);
  return out;
}

// Hex text to bytes: two-digit hex tokens, "xx*n" for n copies, '#' starts a
// comment that runs to the end of the line.
inline std::vector<uint8_t> parsehex(const std::string& text) {
  std::vector<uint8_t> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream tokens(line);
    std::string tok;
    while (tokens >> tok) {
      std::size_t count = 1;
      if (const auto star = tok.find('*'); star != std::string::npos) {
        count = std::stoul(tok.substr(star + 1));
        tok.erase(star);
      }
      out.insert(out.end(), count, static_cast<uint8_t>(std::stoul(tok, nullptr, 16)));
    }
  }
  return out;
}

inline std::string readfile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Hex dump, 16 bytes a line with the offset, for failure messages.
inline std::string hexdump(const std::vector<uint8_t>& b, std::size_t from, std::size_t to) {
  std::ostringstream s;
  s << std::hex;
  for (std::size_t i = from; i < to && i < b.size(); ++i) {
    if ((i - from) % 16 == 0) s << '\n' << std::dec << i << ':' << std::hex;
    s << ' ' << (b[i] >> 4) << (b[i] & 15);
  }
  return s.str();
}

// Empty when the bytes are the same, else where they first differ, with the bytes
// around that place on both sides.
inline std::string firstdifference(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  const std::size_t n = std::min(got.size(), want.size());
  std::size_t i = 0;
  while (i < n && got[i] == want[i]) ++i;
  if (i == n && got.size() == want.size()) return {};
  const std::size_t from = i < 16 ? 0 : i - 16;
  return "first difference at byte " + std::to_string(i) + " (sizes " + std::to_string(got.size()) + " and " +
         std::to_string(want.size()) + ")\nwritten:" + hexdump(got, from, i + 16) +
         "\nexpected:" + hexdump(want, from, i + 16);
}

}  // namespace xmtest
