#pragma once
// A name field of fixed width: at most Width characters, one byte each,
// blank-filled to the full width, never zero-terminated in the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Fills `field` from `text`: the first field.size() characters, each as one
// byte, then blanks (32). Text is read as UTF-8; a character outside ASCII
// (or a byte that is not valid UTF-8) becomes one '?'.
void fillXMName(std::span<uint8_t> field, std::string_view text);

template <std::size_t Width>
class XMName {
 public:
  XMName() { bytes_.fill(' '); }
  explicit XMName(std::string_view text) { set(text); }

  void set(std::string_view text) { fillXMName(bytes_, text); }
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }  // always Width characters
  const std::array<uint8_t, Width>& bytes() const { return bytes_; }

 private:
  std::array<uint8_t, Width> bytes_;  // as written to the file
};
