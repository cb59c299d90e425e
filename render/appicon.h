#pragma once
// The program's icon, drawn in code at any size: a rounded slate tile holding a small
// arrangement of pattern blocks in the pattern colours, as the program shows them. The
// window shows it (SDL), and the build writes it as the desktop's PNG icons.
#include <cstdint>
#include <vector>

namespace appicon {

inline constexpr int installsizes[] = {16, 22, 24, 32, 48, 64, 128, 256};  // pixels, square

// size x size pixels, 0xAARRGGBB row after row; transparent outside the tile.
std::vector<std::uint32_t> draw(int size);

}  // namespace appicon
