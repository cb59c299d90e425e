// General-MIDI-style solo strings, harp and timpani, programs 40 to 47.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // A bowed saw-like tone with a slow rise and a gentle sway.
    {"Violin", 2, 5, {{
        {22,  0,  0,  7,  0,  26,  1,  1,  0,  0},
        {22,  0,  0,  7,  0,  34,  1,  1,  0,  0},
        {22,  0,  0,  7,  0,  24,  1,  2,  0,  0},
        {24,  0,  0,  7,  0,   7,  1,  1,  0,  1}}}},
    // Viola: the violin's darker cousin.
    {"Viola", 2, 5, {{
        {21,  0,  0,  7,  0,  28,  1,  1,  0,  0},
        {21,  0,  0,  7,  0,  38,  1,  1,  0,  0},
        {21,  0,  0,  7,  0,  26,  1,  2,  0,  0},
        {23,  0,  0,  7,  0,   7,  1,  1,  0,  1}}}},
    // Cello: a round, resonant bowed tone.
    {"Cello", 2, 4, {{
        {20,  0,  0,  7,  0,  28,  1,  1,  0,  0},
        {20,  0,  0,  7,  0,  38,  1,  1,  0,  0},
        {20,  0,  0,  7,  0,  24,  1,  1,  0,  0},
        {22,  0,  0,  7,  0,   6,  1,  1,  0,  1}}}},
    // Contrabass: slow to speak, dark and heavy.
    {"Contrabass", 2, 4, {{
        {18,  0,  0,  7,  0,  30,  0,  1,  0,  0},
        {18,  0,  0,  7,  0,  42,  0,  1,  0,  0},
        {18,  0,  0,  7,  0,  26,  0,  1,  0,  0},
        {20,  0,  0,  7,  0,   5,  0,  1,  0,  0}}}},
    // A section bowing fast: a strong level tremolo on a bright string tone.
    {"Tremolo Strings", 4, 5, {{
        {24,  0,  0,  7,  0,  22,  1,  1,  3,  0},
        {24,  0,  0,  7,  0,   2,  1,  1,  3,  3},
        {24,  0,  0,  7,  0,  24,  1,  1,  7,  0},
        {24,  0,  0,  7,  0,   2,  1,  1,  7,  3}}}},
    // Plucked section: short, soft, a little woody.
    {"Pizzicato Strings", 4, 2, {{
        {31, 14,  7,  8, 10,  30,  1,  1,  1,  0},
        {31, 10,  6,  8,  4,   3,  1,  1,  1,  0},
        {31, 16,  8,  8, 10,  36,  1,  2,  0,  0},
        {31, 10,  6,  8,  4,   3,  1,  1,  5,  0}}}},
    // Harp: a clear pluck that rings long, brightest at the start.
    {"Harp", 4, 1, {{
        {31, 12,  5,  6,  8,  32,  1,  1,  0,  0},
        {31,  7,  4,  6,  3,   3,  1,  1,  0,  0},
        {31, 14,  6,  6, 10,  40,  1,  3,  0,  0},
        {31,  8,  4,  6,  4,   9,  1,  2,  3,  0}}}},
    // Kettle drum: a soft felt thump, a tuned ring near the note and its fifth above.
    {"Timpani", 4, 7, {{
        {31, 22, 12,  7, 15,  40,  0,  1,  0,  0},
        {31,  9,  5,  7,  4,   3,  0,  1,  0,  0},
        {31,  9,  5,  7,  4,  46,  0,  1,  0,  0},
        {31, 10,  6,  7,  4,   3,  0,  3,  0,  0}}}},
};
// clang-format on

}  // namespace

void addgmstrings(std::vector<bankentry>& out) { addfm(out, "gm.", 40, rows); }

}  // namespace synth::presets
