#pragma once
// Writes a frame bitmap as a PNG file: 8-bit RGB, no compression (stored
// deflate blocks), so it needs no zlib. Meant for tests, sheets and screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace pngwrite {

// Pixels are 0x00RRGGBB, row after row, w x h; returns the PNG file's bytes.
std::vector<uint8_t> encode(const uint32_t* pixels, int w, int h);

// The same for 0xAARRGGBB pixels, kept with their transparency (8-bit RGBA).
std::vector<uint8_t> encodealpha(const uint32_t* pixels, int w, int h);

// Writes the file; false when it cannot be written.
bool save(const std::string& path, const uint32_t* pixels, int w, int h);

}  // namespace pngwrite
