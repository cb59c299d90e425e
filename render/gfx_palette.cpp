// gfx: the 400-entry palette.
#include "render/gfx.h"

namespace {

struct entry {
  int index, r, g, b;
};

// The fixed interface colours.
constexpr entry fixedentries[] = {
    {0, 255, 255, 255},  {1, 52, 66, 70},   {2, 188, 200, 204}, {3, 146, 163, 170}, {4, 109, 133, 141},
    {5, 80, 101, 106},   {6, 52, 66, 70},   {8, 104, 0, 0},     {9, 160, 0, 0},     {10, 255, 255, 255},
    {11, 109, 133, 141}, {12, 0, 0, 0},     {13, 72, 0, 0},     {14, 26, 33, 35},   {15, 255, 0, 0},
    {16, 0, 132, 255},   {18, 255, 255, 0}, {19, 222, 222, 0},  {20, 65, 82, 87},
};

// One instrument palette number's family: its entries +0, +1, +2, +3 and +6.
// +4 and +5 are the same in every family; +7 stays black.
struct family {
  int p;
  int c[5][3];
};

constexpr family families[] = {
    {0, {{59, 39, 238}, {43, 33, 151}, {10, 14, 62}, {5, 7, 31}, {188, 207, 255}}},    // blue
    {1, {{156, 11, 240}, {91, 5, 143}, {10, 14, 62}, {5, 7, 31}, {224, 185, 255}}},    // purple
    {2, {{210, 41, 58}, {124, 23, 35}, {62, 15, 10}, {31, 8, 5}, {244, 193, 201}}},    // red
    {3, {{210, 153, 41}, {124, 90, 23}, {62, 55, 10}, {30, 27, 5}, {244, 224, 193}}},  // orange
    {4, {{54, 215, 36}, {32, 127, 20}, {10, 62, 23}, {5, 30, 12}, {200, 246, 191}}},   // green
    {5, {{19, 144, 232}, {10, 86, 138}, {10, 31, 62}, {5, 14, 30}, {186, 227, 250}}},  // cyan
    {20,
     {{140, 140, 140}, {96, 96, 96}, {31, 31, 31}, {14, 14, 14}, {227, 227, 227}}},  // grey, the drum kits
};

constexpr int familyoffsets[5] = {0, 1, 2, 3, 6};

}  // namespace

void gfx::initpal() {
  for (const auto& e : fixedentries) pal[size_t(e.index)].setto(e.r, e.g, e.b);
  for (const auto& f : families) {
    const int base = 100 + 10 * f.p;
    for (int i = 0; i < 5; i++) pal[size_t(base + familyoffsets[i])].setto(f.c[i][0], f.c[i][1], f.c[i][2]);
    pal[size_t(base + 4)].setto(255, 185, 95);   // the darker band of a note
    pal[size_t(base + 5)].setto(255, 255, 192);  // the body of a note
  }
}

int gfx::RGB(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

int gfx::safecolour(int colour) {
  if (colour >= 0 && colour < int(pal.size())) return colour;
  // A family computed from an out-of-range palette number keeps its offset's
  // role, drawn in the grey family.
  return 300 + ((colour % 10) + 10) % 10;
}

int gfx::colourof(int colour) {
  const paletteclass& p = pal[size_t(safecolour(colour))];
  return RGB(p.r, p.g, p.b);
}

int gfx::familybase(int p) {
  if ((p >= 0 && p <= 5) || p == 20) return 100 + 10 * p;
  return 300;
}
