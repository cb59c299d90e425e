/*
 * Builds a PNG in memory and optionally saves it. Pixels become raw scanlines, these are wrapped
 * uncompressed in a zlib stream, and chunk frames the result with length and checksum. The output
 * is therefore slightly larger than the raw pixels.
 */
#include "render/pngwrite.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace pngwrite {
namespace {

// CRC-32 remainder of each byte value, lowest bit first, built on the first call.
const std::array<uint32_t, 256>& crctable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; n++) {
      uint32_t c = n;
      for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v >> 24));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, uint32_t(data.size()));
  // Taken after the length field, because the CRC covers the type and data but not the length.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = start; i < out.size(); i++) c = crctable()[(c ^ out[i]) & 0xFF] ^ (c >> 8);
  put32(out, c ^ 0xFFFFFFFFu);
}

}  // namespace

namespace {

// alpha: 0xAARRGGBB pixels written with their alpha (colour type 6), else RGB (type 2).
std::vector<uint8_t> encodeany(const uint32_t* pixels, int w, int h, bool alpha) {
  // The empty result also tells save to return false before it creates a file.
  if (w <= 0 || h <= 0) return {};
  // Raw scanlines: filter byte 0, then R, G, B (and A) per pixel.
  std::vector<uint8_t> raw;
  raw.reserve(size_t(h) * (size_t(w) * (alpha ? 4 : 3) + 1));
  for (int y = 0; y < h; y++) {
    raw.push_back(0);
    for (int x = 0; x < w; x++) {
      const uint32_t p = pixels[size_t(y) * size_t(w) + size_t(x)];
      raw.push_back(uint8_t(p >> 16));
      raw.push_back(uint8_t(p >> 8));
      raw.push_back(uint8_t(p));
      if (alpha) raw.push_back(uint8_t(p >> 24));
    }
  }
  // zlib stream of stored blocks (at most 65535 bytes each) with an Adler-32 tail.
  std::vector<uint8_t> z{0x78, 0x01};
  size_t at = 0;
  do {
    // A 200 x 200 RGB image has 200 x 601 = 120200 raw bytes, split into blocks of 65535 and
    // 54665.
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    // Block length and its complement go low byte first, unlike the high-byte-first numbers put32
    // writes.
    z.push_back(uint8_t(n));
    z.push_back(uint8_t(n >> 8));
    z.push_back(uint8_t(~n));
    z.push_back(uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    at += n;
  } while (at < raw.size());
  // The checksum runs over the raw scanlines, without the block headers. Both sums stay below
  // 65521, so each fits its 16-bit half.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, uint32_t(w));
  put32(ihdr, uint32_t(h));
  // 8 bits, truecolour (with alpha), deflate, no filter, no interlace
  ihdr.insert(ihdr.end(), {8, uint8_t(alpha ? 6 : 2), 0, 0, 0});
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  return out;
}

}  // namespace

std::vector<uint8_t> encode(const uint32_t* pixels, int w, int h) { return encodeany(pixels, w, h, false); }
std::vector<uint8_t> encodealpha(const uint32_t* pixels, int w, int h) {
  return encodeany(pixels, w, h, true);
}

bool save(const std::string& path, const uint32_t* pixels, int w, int h) {
  const std::vector<uint8_t> bytes = encode(pixels, w, h);
  if (bytes.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

}  // namespace pngwrite
