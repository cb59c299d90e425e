#include "render/appicon.h"

#include <algorithm>
#include <cmath>

namespace appicon {

namespace {

struct block {
  double x0, x1;  // across the tile, 0 to 1
  int row;        // 0 to 3, top down
  std::uint32_t colour;
};

// Four channels of an arrangement: a bass line of long blocks under shorter ones, in the
// blue, purple, red and green of the pattern palette.
constexpr block blocks[] = {
    {0.00, 0.46, 0, 0x3c3ce6}, {0.54, 1.00, 0, 0x3c3ce6}, {0.00, 0.21, 1, 0x9a46d8},
    {0.29, 0.71, 1, 0x9a46d8}, {0.29, 0.71, 2, 0xe04848}, {0.79, 1.00, 2, 0xe04848},
    {0.00, 1.00, 3, 0x3cc060},
};

constexpr std::uint32_t tile = 0x344246;    // the screen behind the panels
constexpr std::uint32_t rim = 0x50656a;     // the current tab's slot
constexpr std::uint32_t marker = 0xf0f0f0;  // the playing position

// Inside a rounded square of half-width 1 and corner radius r, in -1..1 coordinates.
bool inrounded(double x, double y, double r) {
  const double ax = std::abs(x) - (1 - r), ay = std::abs(y) - (1 - r);
  if (ax <= 0 || ay <= 0) return std::abs(x) <= 1 && std::abs(y) <= 1;
  return ax * ax + ay * ay <= r * r;
}

}  // namespace

std::vector<std::uint32_t> draw(int size) {
  std::vector<std::uint32_t> out(std::size_t(size) * std::size_t(size), 0);
  if (size <= 0) return out;
  // One pixel of the tile's rim at every size, and a margin of 1/16.
  const double margin = size / 16.0, half = (size - 2 * margin) / 2, centre = size / 2.0;
  const double rimwidth = std::max(1.0, size / 32.0);
  const double inner0 = margin + rimwidth + size * 0.08, inner1 = size - inner0;  // the grid's box
  const double rowh = (inner1 - inner0) / 4.0, gap = std::max(1.0, rowh * 0.18);
  const double markerx = inner0 + (inner1 - inner0) * 0.62;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      const double x = px + 0.5, y = py + 0.5;
      const double ux = (x - centre) / half, uy = (y - centre) / half;
      if (!inrounded(ux, uy, 0.3)) continue;
      std::uint32_t c =
          inrounded(ux * half / (half - rimwidth), uy * half / (half - rimwidth), 0.3) ? tile : rim;
      if (c == tile && x >= inner0 && x < inner1 && y >= inner0 && y < inner1) {
        const int row = std::min(3, int((y - inner0) / rowh));
        const double inrow = y - inner0 - row * rowh;
        const double across = (x - inner0) / (inner1 - inner0);
        for (const block& b : blocks) {
          const double gx = gap / (inner1 - inner0);  // a gap between blocks, in tile units
          if (b.row == row && inrow < rowh - gap && across >= b.x0 + (b.x0 > 0 ? gx / 2 : 0) &&
              across < b.x1 - (b.x1 < 1 ? gx / 2 : 0))
            c = b.colour;
        }
        if (std::abs(x - markerx) < std::max(0.5, size / 64.0)) c = marker;
      }
      out[std::size_t(py) * std::size_t(size) + std::size_t(px)] = 0xff000000u | c;
    }
  }
  return out;
}

}  // namespace appicon
