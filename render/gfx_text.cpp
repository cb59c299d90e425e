// gfx: text in the embedded pixel font, drawn through the text cache.
#include <array>
#include <climits>

#include "render/fontdata.h"
#include "render/gfx.h"

namespace {

// Glyph of each code point below 256, -1 where the font has none.
const std::array<int, 256>& glyphtable() {
  static const std::array<int, 256> table = [] {
    std::array<int, 256> t{};
    t.fill(-1);
    for (int i = 0; i < fontdata::numglyphs; i++)
      if (fontdata::glyphs[i].codepoint >= 0 && fontdata::glyphs[i].codepoint < 256)
        t[size_t(fontdata::glyphs[i].codepoint)] = i;
    return t;
  }();
  return table;
}

// The glyph drawn for a code point: the font's own, or "?" for one it lacks.
const fontdata::glyph* glyphfor(uint32_t cp) {
  const auto& t = glyphtable();
  int i = cp < 256 ? t[cp] : -1;
  if (i < 0) i = t['?'];
  return i < 0 ? nullptr : &fontdata::glyphs[i];
}

// Calls f(glyph, pen x) for each character of UTF-8 text; a byte that does not
// start a valid sequence stands for itself (Latin-1).
template <typename F>
int walk(const std::string& text, F&& f) {
  int pen = 0;
  size_t i = 0;
  while (i < text.size()) {
    const auto c = uint8_t(text[i]);
    uint32_t cp = c;
    size_t n = 1;
    if (c >= 0xC2 && c <= 0xDF && i + 1 < text.size() && (uint8_t(text[i + 1]) & 0xC0) == 0x80) {
      cp = (uint32_t(c & 0x1F) << 6) | (uint8_t(text[i + 1]) & 0x3F);
      n = 2;
    } else if (c >= 0xE0 && c <= 0xEF && i + 2 < text.size() && (uint8_t(text[i + 1]) & 0xC0) == 0x80 &&
               (uint8_t(text[i + 2]) & 0xC0) == 0x80) {
      cp = 0xFFFD;  // beyond the font's range either way
      n = 3;
    }
    i += n;
    if (const fontdata::glyph* g = glyphfor(cp)) {
      f(*g, pen);
      pen += g->advance;
    }
  }
  return pen;
}

void rendertext(imageclass& img, const std::string& text, int ox, int oy, uint32_t argb) {
  walk(text, [&](const fontdata::glyph& g, int pen) {
    const uint8_t* bits = fontdata::pixels + g.offset;
    for (int y = 0; y < g.h; y++) {
      const int iy = g.top + y + oy;
      if (iy < 0 || iy >= img.height) continue;
      for (int x = 0; x < g.w; x++) {
        const int ix = pen + g.left + x + ox;
        if (ix < 0 || ix >= img.width || !bits[y * g.w + x]) continue;
        img.pixels[size_t(iy * img.width + ix)] = argb;
      }
    }
  });
}

}  // namespace

int gfx::len(const std::string& text) {
  return walk(text, [](const fontdata::glyph&, int) {});
}

int gfx::hig(const std::string&) { return fontdata::lineheight; }

void gfx::print(int x, int y, const std::string& text, int colour, bool shadow) {
  if (text.empty()) return;
  const int c = safecolour(colour);
  std::string key = text;
  key += '_';
  key += std::to_string(c);
  key += shadow ? "_shadow" : "_noshadow";
  auto found = cachedtextindex.find(key);
  if (found == cachedtextindex.end()) {
    const int w = len(text);
    imageclass img(w, textheight);
    // The shadow one pixel right of and below the text, which sits 3 pixels
    // above a plain render at the same place.
    if (shadow) rendertext(img, text, 1, -2, 0xFF000000u);
    rendertext(img, text, 0, -3, 0xFF000000u | uint32_t(colourof(c)));
    img.makeruns();
    found = cachedtextindex.emplace(std::move(key), int(cachedtext.size())).first;
    cachedtext.push_back(std::move(img));
    cachedrect.push_back({0, 0, w, textheight});
  }
  blit(cachedtext[size_t(found->second)], x, y);
}

void gfx::rprint(int x, int y, const std::string& text, int colour, bool shadow) {
  // A text ending far left of the frame is off it either way; keep the start in range.
  const long long start = (long long)x - len(text);
  print(start < INT_MIN ? INT_MIN : int(start), y, text, colour, shadow);
}
