#pragma once
// A drawing surface with a small frame, started the way the program starts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/gfx.h"
#include "render/help.h"

class framefixture : public ::testing::Test {
 protected:
  void SetUp() override { makeframe(16, 12); }
  void TearDown() override {
    gfx::reset();
    help::reset();
  }

  static void makeframe(int w, int h) {
    gfx::reset();
    gfx::init(nullptr);
    gfx::changewindowsize(w, h);
    gfx::updatelayout();
    gfx::remakebuffers();
  }
  static uint32_t at(int x, int y) { return gfx::backbuffer[size_t(y * gfx::framewidth + x)]; }
  static uint32_t rgbof(int colour) { return uint32_t(gfx::colourof(colour)); }
  // The frame as rows of characters: '#' where the pixel has colour `c`, '.' elsewhere.
  static std::vector<std::string> picture(int c) {
    std::vector<std::string> rows;
    for (int y = 0; y < gfx::frameheight; y++) {
      std::string r;
      for (int x = 0; x < gfx::framewidth; x++) r += at(x, y) == rgbof(c) ? '#' : '.';
      rows.push_back(r);
    }
    return rows;
  }
  static int count(uint32_t rgb) {
    int n = 0;
    for (uint32_t p : gfx::backbuffer) n += p == rgb;
    return n;
  }
};
