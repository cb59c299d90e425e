// gfx: rectangle fills, outlines and picture copies, all clipped to the frame.
#include <algorithm>

#include "render/gfx.h"

namespace {

// The part of [a, a + n) inside [0, limit), as [lo, hi); empty when lo >= hi.
// 64-bit so that a huge width or a far-off position cannot wrap.
void cliprange(long long a, long long n, int limit, int& lo, int& hi) {
  lo = int(std::clamp<long long>(a, 0, limit));
  hi = int(std::clamp<long long>(a + n, 0, limit));
}

uint32_t blend(uint32_t src, uint32_t dst) {
  const uint32_t a = src >> 24, na = 255 - a;
  const uint32_t r = (((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * na) / 255;
  const uint32_t g = (((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * na) / 255;
  const uint32_t b = ((src & 0xFF) * a + (dst & 0xFF) * na) / 255;
  return (r << 16) | (g << 8) | b;
}

// fillrect in 64-bit coordinates, so the edges of an outline near the int
// limits are computed without wrapping.
void fillarea(long long x, long long y, long long w, long long h, int colour) {
  if (w <= 0 || h <= 0) return;
  int x0, x1, y0, y1;
  cliprange(x, w, gfx::framewidth, x0, x1);
  cliprange(y, h, gfx::frameheight, y0, y1);
  if (x0 >= x1 || y0 >= y1) return;
  const uint32_t c = uint32_t(gfx::colourof(colour));
  for (int row = y0; row < y1; row++) {
    uint32_t* line = gfx::backbuffer.data() + size_t(row) * size_t(gfx::framewidth);
    std::fill(line + x0, line + x1, c);
  }
}

}  // namespace

void gfx::fillrect(int x, int y, int w, int h, int colour) { fillarea(x, y, w, h, colour); }

void gfx::drawbox(int x, int y, int w, int h, int colour) {
  fillarea(x, y, w, 2, colour);
  fillarea(x, y + (long long)h - 2, w, 2, colour);
  fillarea(x, y, 2, h, colour);
  fillarea(x + (long long)w - 2, y, 2, h, colour);
}

void gfx::drawpartialbox(int x, int y, int w, int h, int colour, int cutoff) {
  const long long bottom = y + (long long)h - 2, right = x + (long long)w - 2;
  if (y > cutoff) fillarea(x, y, w, 2, colour);
  if (bottom > cutoff) fillarea(x, bottom, w, 2, colour);
  if (y <= cutoff) {
    const long long sideh = h - ((long long)cutoff - y);
    fillarea(x, cutoff, 2, sideh, colour);
    fillarea(right, cutoff, 2, sideh, colour);
  } else {
    fillarea(x, y, 2, h, colour);
    fillarea(right, y, 2, h, colour);
  }
}

void imageclass::makeruns() {
  runs.clear();
  for (int y = 0; y < height; y++) {
    int x = 0;
    while (x < width) {
      const uint32_t a = pixels[size_t(y) * size_t(width) + size_t(x)] >> 24;
      if (a == 0) {
        x++;
        continue;
      }
      const bool opaque = a == 255;
      int end = x + 1;
      while (end < width) {
        const uint32_t b = pixels[size_t(y) * size_t(width) + size_t(end)] >> 24;
        if (b == 0 || (b == 255) != opaque) break;
        end++;
      }
      runs.push_back({y, x, end - x, opaque});
      x = end;
    }
  }
}

void gfx::blit(const imageclass& img, int x, int y) {
  // Copies the image's runs: opaque ones straight (alpha dropped), partly
  // transparent ones blended over the frame.
  for (const runclass& r : img.runs) {
    const long long row = (long long)y + r.y;
    if (row < 0) continue;
    if (row >= frameheight) break;
    int x0, x1;
    cliprange((long long)x + r.x, r.n, framewidth, x0, x1);
    if (x0 >= x1) continue;
    const uint32_t* src =
        img.pixels.data() + size_t(r.y) * size_t(img.width) + size_t(x0 - ((long long)x + r.x) + r.x);
    uint32_t* dst = backbuffer.data() + size_t(row) * size_t(framewidth) + x0;
    const int n = x1 - x0;
    if (r.opaque) {
      for (int i = 0; i < n; i++) dst[i] = src[i] & 0xFFFFFFu;
    } else {
      for (int i = 0; i < n; i++) dst[i] = blend(src[i], dst[i]);
    }
  }
}

void gfx::drawicon(int x, int y, int t) {
  if (t < 0 || t >= int(icons.size())) return;
  blit(icons[size_t(t)], x, y);
}

void gfx::drawimage(int t, int x, int y) {
  if (t < 0 || t >= int(images.size())) return;
  blit(images[size_t(t)], x, y);
}
