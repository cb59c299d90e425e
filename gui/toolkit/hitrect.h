#pragma once
// Whether a point lies inside a rectangle, for the editors' layouts.
#include "render/gfx.h"

// x from r.x to r.x + r.w - 1, y likewise.
inline bool inrect(const rectclass& r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}
