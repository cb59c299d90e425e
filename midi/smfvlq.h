#pragma once
// Variable-length numbers of Standard MIDI Files: 7 bits a byte, most
// significant first, the top bit set on every byte but the last; at most 4
// bytes, so at most 0x0FFFFFFF.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr std::uint32_t smfvlqmax = 0x0FFFFFFF;

// Appends `value` in 1 to 4 bytes; a value above smfvlqmax is written as smfvlqmax.
void appendvlq(std::vector<std::uint8_t>& out, std::uint32_t value);

// Reads the number that starts at bytes[pos] and moves pos past it. False, with
// pos unchanged, when the bytes end inside the number or it runs past 4 bytes.
bool readvlq(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t& value);
