#pragma once
// The drawing surface's view of the program window (render knows no platform types).
#include "platform/appwindow.h"
#include "render/gfx.h"

class windowbridge : public gfxwindow {
 public:
  explicit windowbridge(platform::appwindow& w) : window_(w) {}
  void framesize(int& bordersx, int& bordersy) override { window_.framesize(bordersx, bordersy); }
  void setoutersize(int w, int h) override { window_.setoutersize(w, h); }
  void setminimumoutersize(int w, int h) override { window_.setminimumoutersize(w, h); }
  void setframerate(int fps) override { window_.setframerate(fps); }
  bool usablearea(int& w, int& h) override { return window_.usablearea(w, h); }

 private:
  platform::appwindow& window_;
};
