// gfx: icons and pictures.
#include <algorithm>

#include "render/artwork.h"
#include "render/gfx.h"

imageclass gfx::toimage(int width, int height, const uint32_t* pixels) {
  imageclass img(width, height);
  // A null pointer leaves the picture fully transparent; otherwise it must supply width x height
  // values.
  if (pixels) std::copy_n(pixels, img.pixels.size(), img.pixels.begin());
  img.makeruns();
  return img;
}

void gfx::makeiconarray(const imageclass& strip) {
  for (int i = 0; i < int(icons.size()); i++) {
    imageclass icon(32, 32);
    // Pixels beyond the strip stay transparent: from a strip 100 wide, icon 3 gets columns 96 to
    // 99 and icon 4 nothing.
    for (int y = 0; y < 32 && y < strip.height; y++)
      for (int x = 0; x < 32 && 32 * i + x < strip.width; x++)
        icon.pixels[size_t(y * 32 + x)] = strip.pixels[size_t(y) * size_t(strip.width) + size_t(32 * i + x)];
    // blit draws from the runs alone, so an icon without them would be invisible.
    icon.makeruns();
    icons[size_t(i)] = std::move(icon);
  }
}

void gfx::addimage(const imageclass& picture) {
  images.push_back(picture);
  images.back().makeruns();
}

void gfx::loadpictures() {
  makeiconarray(toimage(artwork::iconstrip.width, artwork::iconstrip.height, artwork::iconstrip.pixels));
  for (int i = 0; i < artwork::numpictures; i++) {
    const artwork::picture& p = artwork::pictures[i];
    addimage(toimage(p.width, p.height, p.pixels));
  }
}

int gfx::tutorialimagewidth(int t) {
  const int i = 8 + t;
  // With 13 images loaded, t from 0 to 4 finds a picture and 5 gives 0.
  return t >= 0 && i < int(images.size()) ? images[size_t(i)].width : 0;
}

int gfx::tutorialimageheight(int t) {
  const int i = 8 + t;
  return t >= 0 && i < int(images.size()) ? images[size_t(i)].height : 0;
}
