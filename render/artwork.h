#pragma once
// The program's own artwork (assets/), turned into pixel data at build time
// by render/artgen. Pixels are 0xAARRGGBB; alpha 0 is transparent.
#include <cstdint>

namespace artwork {

struct picture {
  int width, height;
  const uint32_t* pixels;  // width x height, row after row
};

extern const picture iconstrip;  // the 20 icon cells of 32 x 32 side by side (640 x 32)
extern const int numpictures;    // 13
extern const picture
    pictures[];  // logos in families 0-5 and grey, the logo's shadow, then the five help pictures

}  // namespace artwork
