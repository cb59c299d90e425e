/*
 * Stores a colour or fades it one component at a time, both ending in the same 0 to 255 clamp.
 */
#include "render/paletteclass.h"

namespace {

// With speed 5, 250 heading for 253 lands on 253, since 255 would pass it.
int stepto(int from, int to, int speed) {
  if (from < to) return from + speed < to ? from + speed : to;
  if (from > to) return from - speed > to ? from - speed : to;
  return from;
}

}  // namespace

void paletteclass::setto(int red, int green, int blue) {
  r = red;
  g = green;
  b = blue;
  fixbounds();
}

void paletteclass::transition(int red, int green, int blue, int speed) {
  r = stepto(r, red, speed);
  g = stepto(g, green, speed);
  b = stepto(b, blue, speed);
  fixbounds();
}

void paletteclass::fixbounds() {
  auto clamp = [](int& v) {
    if (v <= 0) v = 0;
    if (v > 255) v = 255;
  };
  clamp(r);
  clamp(g);
  clamp(b);
}
