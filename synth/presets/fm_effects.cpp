// FM bank: sound effects (fm.se.1 to 3) and special digital voices (fm.special.1 to 5).
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow soundeffects[] = {
    // A low rumbling effect, meant for o2c with detune: beating, growling pairs.
    {"S.E.(Detune is needed o2c)", 4, 6, {{
        {28,  0,  0,  6,  0,  20,  0,  1,  3,  3},
        {28,  0,  0,  6,  0,   9,  0,  1,  3,  0},
        {28,  0,  0,  6,  0,  18,  0,  3,  7,  2},
        {28,  0,  0,  6,  0,  11,  0,  2,  7,  0}}}},
    // A sweeping space effect for the lowest octaves: a deep, hollow roar.
    {"S.E. 2 o0-1-2", 2, 7, {{
        {31,  0,  0,  0,  0,  20,  0, 15,  0,  3},
        {18,  0,  0,  5,  0,  26,  0, 11,  0,  0},
        {18,  0,  0,  5,  0,  20,  0,  7,  0,  2},
        {18,  0,  0,  5,  0,   8,  0,  1,  0,  0}}}},
    // A noise effect fed back into itself: hissing static over a tone.
    {"S.E. 3(Feedin /noise add.)", 6, 7, {{
        {31,  0,  0,  0,  0,   0,  0, 13,  0,  0},
        {24,  0,  0,  7,  0,   7,  0,  7,  0,  3},
        {24,  0,  0,  7,  0,  15,  0,  1,  0,  0},
        {24,  0,  0,  7,  0,  17,  0,  3,  0,  0}}}},
};
const fmrow specials[] = {
    // A digital voice: glassy, bright and hard-edged.
    {"Digital 1", 4, 3, {{
        {31,  0,  0,  8,  0,  22,  0,  5,  0,  0},
        {31,  0,  0,  8,  0,  11,  0,  1,  0,  0},
        {31,  0,  0,  8,  0,  26,  0,  9,  0,  0},
        {31,  0,  0,  8,  0,  17,  0,  3,  0,  0}}}},
    // A second digital voice: a metallic, ringing pluck.
    {"Digital 2", 4, 2, {{
        {31,  8,  4,  7,  5,  20,  1,  7,  0,  0},
        {31,  6,  3,  7,  3,   5,  1,  2,  0,  0},
        {31,  8,  4,  7,  5,  24,  1, 11,  0,  0},
        {31,  7,  3,  7,  4,   9,  1,  3,  0,  0}}}},
    // A digital bass for o2 to o3: hard and metallic.
    {"Digital[BAS] 3 o2-o3", 4, 4, {{
        {31,  8,  3,  8,  5,  20,  0,  5,  0,  0},
        {31,  4,  2,  8,  2,  11,  0,  1,  0,  0},
        {31, 10,  4,  8,  6,  26,  0,  3,  0,  0},
        {31,  4,  2,  8,  2,  17,  0,  1,  0,  0}}}},
    // A digital guitar for o2 to o3: a buzzy, metallic pluck.
    {"Digital[GTR] 3 o2-o3", 4, 6, {{
        {31,  8,  4,  8,  5,  18,  1,  3,  0,  0},
        {31,  6,  3,  8,  3,   7,  1,  1,  0,  0},
        {31, 10,  5,  8,  6,  20,  1,  7,  0,  0},
        {31,  6,  3,  8,  3,  11,  1,  2,  0,  0}}}},
    // A digital voice voiced for o4a: a bright, clean chime.
    {"Digital 4 o4a", 4, 0, {{
        {31,  7,  3,  7,  4,  24,  1,  4,  0,  0},
        {31,  6,  3,  7,  3,   8,  1,  1,  0,  0},
        {31,  8,  4,  7,  5,  28,  1,  8,  0,  0},
        {31,  6,  3,  7,  3,  12,  1,  3,  0,  0}}}},
};
// clang-format on

}  // namespace

void addfmspecial(std::vector<bankentry>& out) {
  addfm(out, "fm.se.", 1, soundeffects);
  addfm(out, "fm.special.", 1, specials);
}

}  // namespace synth::presets
