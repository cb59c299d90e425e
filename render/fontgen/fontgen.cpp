// fontgen: rasterises a pixel font with FreeType into a C++ source of glyph
// bitmaps (see render/fontdata.h). Run by the build; never needed at run time.
//
//   fontgen FONTFILE PIXELSIZE OUT.cpp [--bold] [--baseline N]
//   fontgen FONTFILE PIXELSIZE --preview OUT.png [--bold] [--baseline N] TEXT...
//
// Bitmap fonts (PCF, OTB) use the strike nearest PIXELSIZE; outline fonts are
// hinted and rendered in one-bit mono, so every pixel is either on or off.
// --bold widens each glyph by one pixel. --proportional GAP packs each glyph
// to its ink with GAP pixels between letters, which narrows a monospaced face. --baseline sets where the
// baseline sits below the line's top (the font's ascender when absent).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "render/pngwrite.h"

namespace {

struct glyphbits {
  int codepoint = 0, advance = 0, left = 0, top = 0, w = 0, h = 0;
  std::vector<uint8_t> bits;
};

struct fontface {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  bool bold = false;
  int proportional =
      -1;  // letter gap in pixels when glyphs are packed to their ink, -1 to keep the font's cells
  int ascender = 0, descender = 0;  // pixels above and below the baseline
};

bool openface(fontface& f, const char* path, int size) {
  if (FT_Init_FreeType(&f.lib) || FT_New_Face(f.lib, path, 0, &f.face)) {
    std::fprintf(stderr, "fontgen: cannot open %s\n", path);
    return false;
  }
  if (FT_IS_SCALABLE(f.face) == 0 && f.face->num_fixed_sizes > 0) {
    int best = 0;
    for (int i = 1; i < f.face->num_fixed_sizes; i++)
      if (std::abs(f.face->available_sizes[i].height - size) <
          std::abs(f.face->available_sizes[best].height - size))
        best = i;
    if (FT_Select_Size(f.face, best)) return false;
  } else if (FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(size))) {
    return false;
  }
  f.ascender = int(f.face->size->metrics.ascender >> 6);
  f.descender = int(-(f.face->size->metrics.descender >> 6));
  return true;
}

// Crops the bitmap to its ink and sets the advance to the ink width plus the
// letter gap; a blank glyph (space) keeps half its cell, at least 3 pixels.
void packtoink(glyphbits& g, int gap) {
  int x0 = g.w, x1 = -1, y0 = g.h, y1 = -1;
  for (int y = 0; y < g.h; y++)
    for (int x = 0; x < g.w; x++)
      if (g.bits[size_t(y * g.w + x)]) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    g.advance = std::max(3, g.advance / 2);
    g.w = g.h = 0;
    g.bits.clear();
    return;
  }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  std::vector<uint8_t> ink(size_t(w) * size_t(h));
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) ink[size_t(y * w + x)] = g.bits[size_t((y0 + y) * g.w + x0 + x)];
  g.bits = std::move(ink);
  g.w = w;
  g.h = h;
  g.top += y0;
  g.left = 0;
  g.advance = w + gap;
  // Brackets keep a pixel more on their inner side, so "()" and "[]" do not
  // read as a letter or a box.
  const std::string open = "([{", close = ")]}";
  if (open.find(char(g.codepoint)) != std::string::npos) g.advance++;
  if (close.find(char(g.codepoint)) != std::string::npos) {
    g.left = 1;
    g.advance++;
  }
}

bool loadglyph(fontface& f, int cp, glyphbits& g) {
  const FT_UInt index = FT_Get_Char_Index(f.face, FT_ULong(cp));
  if (index == 0 && cp != ' ') return false;
  if (FT_Load_Glyph(f.face, index, FT_LOAD_TARGET_MONO | FT_LOAD_RENDER | FT_LOAD_MONOCHROME)) return false;
  FT_GlyphSlot slot = f.face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO)) return false;
  FT_Bitmap bm;
  FT_Bitmap_Init(&bm);
  FT_Bitmap_Convert(f.lib, &slot->bitmap, &bm, 1);  // one byte per pixel; mono sources give 0 or 1
  g.codepoint = cp;
  g.advance = int(slot->advance.x >> 6);
  g.left = slot->bitmap_left;
  g.top = f.ascender - slot->bitmap_top;
  g.w = int(bm.width);
  g.h = int(bm.rows);
  g.bits.assign(size_t(g.w) * size_t(g.h), 0);
  for (int y = 0; y < g.h; y++)
    for (int x = 0; x < g.w; x++) g.bits[size_t(y * g.w + x)] = bm.buffer[y * bm.pitch + x] ? 1 : 0;
  FT_Bitmap_Done(f.lib, &bm);
  if (f.bold && g.w > 0) {
    std::vector<uint8_t> wide(size_t(g.w + 1) * size_t(g.h), 0);
    for (int y = 0; y < g.h; y++)
      for (int x = 0; x < g.w; x++)
        if (g.bits[size_t(y * g.w + x)])
          wide[size_t(y * (g.w + 1) + x)] = wide[size_t(y * (g.w + 1) + x + 1)] = 1;
    g.bits = std::move(wide);
    g.w++;
  }
  if (f.bold) g.advance++;
  if (f.proportional >= 0) packtoink(g, f.proportional);
  return true;
}

std::vector<glyphbits> loadall(fontface& f) {
  std::vector<glyphbits> out;
  auto add = [&](int cp) {
    glyphbits g;
    if (loadglyph(f, cp, g)) out.push_back(std::move(g));
  };
  for (int cp = 32; cp <= 126; cp++) add(cp);
  for (int cp = 160; cp <= 255; cp++) add(cp);
  return out;
}

int writesource(const char* path, const char* fontpath, const std::vector<glyphbits>& gs, int lineheight,
                int baseline, int shift) {
  std::FILE* o = std::fopen(path, "w");
  if (!o) return 1;
  std::fprintf(o, "// Generated by render/fontgen from %s. Do not edit.\n#include \"render/fontdata.h\"\n\n",
               fontpath);
  std::fprintf(o, "namespace fontdata {\n\nconst char* const facename = \"%s\";\n", fontpath);
  std::fprintf(o, "const int lineheight = %d;\nconst int baseline = %d;\nconst int numglyphs = %d;\n\n",
               lineheight, baseline, int(gs.size()));
  std::fprintf(o, "const glyph glyphs[] = {\n");
  int offset = 0;
  for (const auto& g : gs) {
    std::fprintf(o, "    {%d, %d, %d, %d, %d, %d, %d},\n", g.codepoint, g.advance, g.left, g.top + shift, g.w,
                 g.h, offset);
    offset += g.w * g.h;
  }
  std::fprintf(o, "};\n\nconst uint8_t pixels[] = {\n");
  int column = 0;
  for (const auto& g : gs)
    for (uint8_t b : g.bits) {
      std::fprintf(o, "%d,", b);
      if (++column == 64) {
        std::fprintf(o, "\n");
        column = 0;
      }
    }
  std::fprintf(o, "0};\n\n}  // namespace fontdata\n");
  return std::fclose(o) == 0 ? 0 : 1;
}

// Draws each text line in white on dark grey, 1:1 on the left and three times enlarged below.
int writepreview(const char* path, const std::vector<glyphbits>& gs, const std::vector<std::string>& lines,
                 int shift) {
  auto find = [&](unsigned char c) -> const glyphbits* {
    for (const auto& g : gs)
      if (g.codepoint == c) return &g;
    return nullptr;
  };
  int width = 8;
  for (const auto& l : lines) {
    int w = 0;
    for (unsigned char c : l)
      if (const auto* g = find(c)) w += g->advance;
    width = std::max(width, w + 8);
  }
  const int line = 22;
  const int h1 = int(lines.size()) * line + 8;
  const int W = width * 3, H = h1 + h1 * 3;
  std::vector<uint32_t> px(size_t(W) * size_t(H), 0x344246);
  for (int y = 0; y < h1; y += line)
    for (int x = 0; x < width; x++) px[size_t((y + 4) * W + x)] = 0x505a5f;
  int y0 = 4;
  for (const auto& l : lines) {
    int pen = 4;
    for (unsigned char c : l) {
      const auto* g = find(c);
      if (!g) continue;
      for (int y = 0; y < g->h; y++)
        for (int x = 0; x < g->w; x++) {
          if (!g->bits[size_t(y * g->w + x)]) continue;
          const int X = pen + g->left + x, Y = y0 + g->top + shift - 3 + y;
          if (X < 0 || Y < 0 || X >= width || Y >= h1) continue;
          px[size_t(Y * W + X)] = 0xFFFFFF;
          for (int dy = 0; dy < 3; dy++)
            for (int dx = 0; dx < 3; dx++) px[size_t((h1 + Y * 3 + dy) * W + X * 3 + dx)] = 0xFFFFFF;
        }
      pen += g->advance;
    }
    y0 += line;
  }
  return pngwrite::save(path, px.data(), W, H) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool bold = false, preview = false;
  int baseline = -1, gap = -1;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); i++) {
    if (args[i] == "--bold")
      bold = true;
    else if (args[i] == "--preview")
      preview = true;
    else if (args[i] == "--baseline" && i + 1 < args.size())
      baseline = std::atoi(args[++i].c_str());
    else if (args[i] == "--proportional" && i + 1 < args.size())
      gap = std::atoi(args[++i].c_str());
    else
      rest.push_back(args[i]);
  }
  if (rest.size() < 3) {
    std::fprintf(
        stderr,
        "usage: fontgen FONTFILE PIXELSIZE OUT.cpp|--preview OUT.png TEXT... [--bold] [--baseline N]\n");
    return 2;
  }
  fontface f;
  f.bold = bold;
  f.proportional = gap;
  if (!openface(f, rest[0].c_str(), std::atoi(rest[1].c_str()))) return 1;
  const auto gs = loadall(f);
  if (gs.empty()) {
    std::fprintf(stderr, "fontgen: no glyphs in %s\n", rest[0].c_str());
    return 1;
  }
  if (baseline < 0) baseline = f.ascender;
  const int shift = baseline - f.ascender;  // moves every glyph down so the baseline lands where asked
  const int lineheight = baseline + f.descender;
  std::fprintf(stderr, "fontgen: %s: %d glyphs, ascender %d, descender %d, baseline %d\n", rest[0].c_str(),
               int(gs.size()), f.ascender, f.descender, baseline);
  const int rc = preview ? writepreview(rest[2].c_str(), gs, {rest.begin() + 3, rest.end()}, shift)
                         : writesource(rest[2].c_str(), rest[0].c_str(), gs, lineheight, baseline, shift);
  FT_Done_Face(f.face);
  FT_Done_FreeType(f.lib);
  return rc;
}
