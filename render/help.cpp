/*
 * Cuts text from either end, tests points against boxes and steps a glow counter that wraps to
 * zero.
 */
#include "render/help.h"

std::string help::Left(const std::string& s, int n) {
  if (n <= 0) return {};
  return s.substr(0, size_t(n));
}

std::string help::Right(const std::string& s, int n) {
  if (n <= 0) return {};
  if (size_t(n) >= s.size()) return s;
  return s.substr(s.size() - size_t(n));
}

// The far edges count as inside: left 10 and w 5 accept x from 10 to 15.
bool help::inboxw(int x, int y, int left, int top, int w, int h) {
  // 64-bit sums so boxes near the int limits do not wrap.
  return x >= left && y >= top && (long long)x <= (long long)left + w && (long long)y <= (long long)top + h;
}

void help::updateglow() {
  slowsine += 2;
  if (slowsine >= 64) slowsine = 0;
}

void help::reset() { slowsine = 0; }
