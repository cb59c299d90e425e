#pragma once
// The embedded pixel font: glyph bitmaps made at build time from the font
// package (render/fontgen), compiled in from a generated source.
#include <cstdint>

namespace fontdata {

struct glyph {
  int32_t codepoint;  // Unicode code point
  int16_t advance;    // pen movement to the next glyph, in pixels
  int16_t left;       // bitmap's left edge relative to the pen
  int16_t top;        // bitmap's top row relative to the line's top
  int16_t w, h;       // bitmap size in pixels
  int32_t offset;     // first pixel in `pixels`, one byte per pixel (0 or 1), row after row
};

extern const char* const facename;  // the font file it came from
extern const int lineheight;        // height of a line of text, in pixels
extern const int baseline;          // baseline's distance from the line's top, in pixels
extern const int numglyphs;
extern const glyph glyphs[];  // sorted by code point
extern const uint8_t pixels[];

}  // namespace fontdata
