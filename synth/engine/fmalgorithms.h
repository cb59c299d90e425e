#pragma once
// The eight classic connections of four FM operators, as data. Operators are numbered 1 to 4
// as in the patch text; operator 1 has self-feedback. Every connection runs from a lower to a
// higher number, so computing operators in order 1..4 always has each modulator ready.
#include <array>
#include <cstdint>

namespace synth::engine {

struct fmalgorithm {
  std::array<std::uint8_t, 4> modulators;  // per operator: bit j set = operator j+1 modulates it
  std::uint8_t carriers;                   // bit k set = operator k+1 is heard
};

inline constexpr std::array<fmalgorithm, 8> fmalgorithms = {{
    // 0:  [1]->2->3->4->out
    {{0b0000, 0b0001, 0b0010, 0b0100}, 0b1000},
    // 1:  [1]--+
    //       2--+->3->4->out
    {{0b0000, 0b0000, 0b0011, 0b0100}, 0b1000},
    // 2:  [1]------+
    //       2->3---+->4->out
    {{0b0000, 0b0000, 0b0010, 0b0101}, 0b1000},
    // 3:  [1]->2---+
    //          3---+->4->out
    {{0b0000, 0b0001, 0b0000, 0b0110}, 0b1000},
    // 4:  [1]->2->out
    //       3->4->out
    {{0b0000, 0b0001, 0b0000, 0b0100}, 0b1010},
    // 5:  [1]-+->2->out
    //         +->3->out
    //         +->4->out
    {{0b0000, 0b0001, 0b0001, 0b0001}, 0b1110},
    // 6:  [1]->2->out
    //          3->out
    //          4->out
    {{0b0000, 0b0001, 0b0000, 0b0000}, 0b1110},
    // 7:  [1]->out  2->out  3->out  4->out
    {{0b0000, 0b0000, 0b0000, 0b0000}, 0b1111},
}};

}  // namespace synth::engine
