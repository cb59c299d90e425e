#pragma once
// A number of type T whose start-up value is kept as zero bytes: it holds its value's bits
// exclusive-or the bits of `blank` (a whole number, as a T), so a fresh one reads as `blank`
// while its memory is all zero. A large table of them can then start out in the zeroed
// memory the system hands out untouched (the pattern table is 10 MB, most of it never used),
// where writing the start-up values would make every page resident. Reads and writes like
// the plain number; any value round-trips exactly, since the exclusive-or only flips bits.
#include <bit>
#include <cstdint>
#include <type_traits>

template <typename T, std::int64_t blank>
class zeroreads {
 public:
  using value_type = T;
  static_assert(std::is_arithmetic_v<value_type> && (sizeof(value_type) == 4 || sizeof(value_type) == 8));

  constexpr zeroreads() = default;
  constexpr zeroreads(value_type v) : bits_(encode(v)) {}          // NOLINT: stands for the number
  constexpr operator value_type() const { return decode(bits_); }  // NOLINT: reads as the number

  constexpr zeroreads& operator=(value_type v) {
    bits_ = encode(v);
    return *this;
  }

 private:
  using word = std::conditional_t<sizeof(value_type) == 4, std::uint32_t, std::uint64_t>;
  static_assert(static_cast<std::int64_t>(static_cast<value_type>(blank)) == blank, "blank must be a T");
  static constexpr word blankbits = std::bit_cast<word>(static_cast<value_type>(blank));
  static constexpr word encode(value_type v) { return std::bit_cast<word>(v) ^ blankbits; }
  static constexpr value_type decode(word w) { return std::bit_cast<value_type>(w ^ blankbits); }

  word bits_ = 0;
};
