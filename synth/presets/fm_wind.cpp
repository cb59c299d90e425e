// FM bank: clarinets, flutes and whistles, fm.wind.1 to 8.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // A clarinet: hollow odd harmonics, woody.
    {"Clarinet #1", 4, 0, {{
        {25,  0,  0,  8,  0,  20,  1,  2,  0,  0},
        {26,  0,  0,  8,  0,  10,  1,  1,  0,  0},
        {25,  0,  0,  8,  0,  32,  1,  2,  3,  0},
        {26,  0,  0,  8,  0,  14,  1,  1,  3,  0}}}},
    // A brighter clarinet: more upper harmonics.
    {"Clarinet #2 Brighter", 4, 0, {{
        {26,  0,  0,  8,  0,  14,  1,  2,  0,  0},
        {26,  0,  0,  8,  0,  10,  1,  1,  0,  0},
        {26,  0,  0,  8,  0,  26,  1,  4,  3,  0},
        {26,  0,  0,  8,  0,  16,  1,  1,  3,  0}}}},
    // An electric flute: a clean tone with a little breath.
    {"E.Flute", 1, 7, {{
        {31,  0,  0,  0,  0,   0,  0, 15,  0,  0},
        {25,  0,  0,  8,  0,  50,  0,  2,  0,  0},
        {25,  0,  0,  8,  0,  64,  0,  1,  0,  0},
        {26,  0,  0,  8,  0,   7,  1,  1,  0,  1}}}},
    // A second electric flute: purer and softer.
    {"E.Flute 2", 4, 0, {{
        {24,  0,  0,  8,  0,  42,  0,  1,  0,  0},
        {24,  0,  0,  8,  0,   7,  0,  1,  0,  1},
        {24,  0,  0,  8,  0,  76,  0,  1,  0,  0},
        {24,  0,  0,  8,  0,  43,  0,  2,  0,  0}}}},
    // A flute with a bell ringing on its attack.
    {"Flute + Bell", 4, 7, {{
        {31,  9,  4,  7,  6,  54,  1, 12,  0,  0},
        {24,  0,  0,  8,  0,   8,  0,  1,  0,  1},
        {31,  8,  4,  7,  5,  26,  1,  7,  0,  0},
        {31,  8,  4,  7,  5,  14,  1,  2,  0,  0}}}},
    // An old flute: breathy and a little out of focus.
    {"Old flute", 1, 7, {{
        {31,  0,  0,  0,  0,   0,  0, 15,  0,  0},
        {22,  0,  0,  8,  0,  42,  0,  3,  0,  0},
        {22,  0,  0,  8,  0,  54,  0,  1,  0,  0},
        {23,  0,  0,  8,  0,   5,  0,  1,  0,  2}}}},
    // A whistle: almost a pure sine, wavering.
    {"Whistle 1", 4, 0, {{
        {27,  0,  0,  8,  0,  58,  0,  1,  0,  0},
        {27,  0,  0,  8,  0,   7,  0,  1,  0,  1},
        {27,  0,  0,  8,  0,  76,  0,  1,  0,  0},
        {27,  0,  0,  8,  0,  63,  0,  2,  0,  0}}}},
    // A second whistle: breathier, a stronger waver.
    {"Whistle 2", 6, 7, {{
        {31,  0,  0,  0,  0,   8,  0, 13,  0,  0},
        {26,  0,  0,  8,  0,  61,  0,  1,  0,  0},
        {26,  0,  0,  8,  0,   5,  0,  1,  0,  2},
        {26,  0,  0,  8,  0,  51,  0,  2,  0,  0}}}},
};
// clang-format on

}  // namespace

void addfmwind(std::vector<bankentry>& out) { addfm(out, "fm.wind.", 1, rows); }

}  // namespace synth::presets
