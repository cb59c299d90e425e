#pragma once
// One bar of the arrangement: the pattern each of the eight channels plays.
#include <array>

class barclass {
 public:
  static constexpr int channels = 8;
  static constexpr int empty = -1;  // a silent cell

  barclass() { clear(); }
  void clear() { channel.fill(empty); }
  bool isempty() const;
  bool operator==(const barclass&) const = default;

  std::array<int, channels> channel;  // pattern number, or -1
};
