// FM bank: plucked world instruments, fm.world.1 to 7.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // A banjo from the harpsichord family: a bright, twangy, quickly fading pluck.
    {"Banjo (Harpci)", 4, 5, {{
        {31, 12,  7,  8,  6,  14,  1,  2,  0,  0},
        {31, 11,  7,  8,  5,   0,  1,  1,  0,  0},
        {31, 14,  8,  8,  8,  16,  1,  5,  0,  0},
        {31, 11,  7,  8,  5,   0,  1,  2,  0,  0}}}},
    // A koto: a clear, bright pluck with a rounded ring.
    {"KOTO", 4, 3, {{
        {31, 11,  6,  7,  6,  18,  1,  1,  0,  0},
        {31,  9,  5,  7,  4,   3,  1,  1,  0,  0},
        {31, 14,  7,  7,  8,  22,  1,  3,  0,  0},
        {31,  9,  5,  7,  4,   4,  1,  2,  0,  0}}}},
    // A second koto: harder plectrum, a metallic edge.
    {"Koto 2", 4, 4, {{
        {31, 12,  6,  7,  7,  16,  1,  1,  0,  0},
        {31,  9,  5,  7,  4,   3,  1,  1,  0,  0},
        {31, 16,  8,  7, 10,  18,  1,  5,  0,  0},
        {31,  9,  5,  7,  4,   3,  1,  3,  0,  0}}}},
    // A sitar: the buzzing bridge keeps the note bright as it rings.
    {"Sitar 1", 4, 6, {{
        {31,  6,  3,  7,  4,  16,  1,  1,  0,  0},
        {31,  7,  4,  7,  3,   4,  1,  1,  0,  0},
        {31,  5,  3,  7,  3,  22,  1,  5,  0,  2},
        {31,  7,  4,  7,  3,   8,  1,  2,  0,  0}}}},
    // A second shamisen: a dry snap with a buzzing tail.
    {"Shamisen 2", 4, 6, {{
        {31, 12,  7,  9,  7,  16,  1,  1,  0,  0},
        {31, 11,  7,  9,  5,   0,  1,  1,  0,  0},
        {31, 10,  6,  9,  6,  22,  1,  5,  0,  0},
        {31, 11,  7,  9,  5,   0,  1,  2,  0,  0}}}},
    // A shamisen: a sharp plectrum snap on a dry string.
    {"Shamisen 1", 4, 5, {{
        {31, 14,  8,  9,  8,  14,  1,  1,  0,  0},
        {31, 12,  8,  9,  6,   0,  1,  1,  0,  0},
        {31, 18, 10,  9, 15,  16,  1,  7,  0,  0},
        {31, 12,  8,  9,  6,   0,  1,  1,  0,  0}}}},
    // A synth shamisen: a buzzy electronic snap.
    {"Synth Shamisen", 4, 6, {{
        {31, 12,  6,  9,  6,  12,  0,  1,  0,  0},
        {31, 11,  7,  9,  5,   0,  0,  1,  0,  0},
        {31, 16,  8,  9, 12,  14,  0,  9,  0,  0},
        {31, 11,  7,  9,  5,   0,  0,  2,  0,  0}}}},
};
// clang-format on

}  // namespace

void addfmworld(std::vector<bankentry>& out) { addfm(out, "fm.world.", 1, rows); }

}  // namespace synth::presets
