#pragma once
// What the window tells the program, as plain values: keys in the program's own
// virtual-key numbering (0 to 255: Enter 13, Command 15, Shift 16, Control 17,
// Escape 27, Space 32, arrows 37 to 40, digits 48 to 57, letters 65 to 90, F1 to F12
// 112 to 123), mouse buttons, wheel, pointer motion in window pixels, focus, size
// changes, a file dropped on the window and the request to close. The SDL window makes them from SDL events
// (sdlevents.h), so nothing above the platform layer sees SDL's event types.

#include <string>
#include <utility>

namespace platform {

enum class eventkind {
  keydown,      // key: the virtual key
  keyup,        // key
  buttondown,   // button; x, y: where, in window pixels
  buttonup,     // button; x, y
  wheel,        // wheel: positive away from the user, negative toward
  motion,       // x, y: the pointer in window pixels
  focusgained,  // the window became the active one
  focuslost,
  resized,   // w, h: the new inner size in window pixels
  quit,      // the window was closed
  dropfile,  // path: a file dropped on the window
};

enum class mousebutton { left, right, middle };

struct windowevent {
  eventkind kind = eventkind::quit;
  int key = -1;  // 0..255 for key events
  mousebutton button = mousebutton::left;
  int wheel = 0;
  int x = 0, y = 0;
  int w = 0, h = 0;
  // Key events: the key's place on the keyboard whatever the layout (the USB usage number,
  // as SDL's scancode: 4 is the key left of S, 29 the key left of X), -1 when unknown.
  int position = -1;
  std::string path = {};  // dropfile

  static windowevent keydown(int code) { return {eventkind::keydown, code}; }
  static windowevent keyup(int code) { return {eventkind::keyup, code}; }
  static windowevent keydownat(int code, int place) {
    windowevent e{eventkind::keydown, code};
    e.position = place;
    return e;
  }
  static windowevent keyupat(int code, int place) {
    windowevent e{eventkind::keyup, code};
    e.position = place;
    return e;
  }
  static windowevent buttondown(mousebutton b, int x, int y) {
    return {eventkind::buttondown, -1, b, 0, x, y};
  }
  static windowevent buttonup(mousebutton b, int x, int y) { return {eventkind::buttonup, -1, b, 0, x, y}; }
  static windowevent motion(int x, int y) { return {eventkind::motion, -1, mousebutton::left, 0, x, y}; }
  static windowevent wheelturn(int delta) { return {eventkind::wheel, -1, mousebutton::left, delta}; }
  static windowevent resized(int w, int h) {
    return {eventkind::resized, -1, mousebutton::left, 0, 0, 0, w, h};
  }
  static windowevent of(eventkind k) { return {k}; }
  static windowevent dropped(std::string file) {
    windowevent e{eventkind::dropfile};
    e.path = std::move(file);
    return e;
  }
};

}  // namespace platform
