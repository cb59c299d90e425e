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
        {11,  0,  0,  7,  0,  18,  1,  1,  0,  0},
        {11,  0,  0,  7,  0,  30,  1,  1,  0,  0},
        {11,  0,  0,  7,  0,  16,  1,  2,  0,  0},
        {11,  0,  0,  7,  0,   7,  1,  1,  0,  1}}}, 0.06, 1200},
    // Viola: the violin's darker cousin.
    {"Viola", 2, 6, {{
        { 9,  0,  0,  7,  0,  24,  1,  1,  0,  0},
        { 9,  0,  0,  7,  0,  34,  1,  1,  0,  0},
        { 9,  0,  0,  7,  0,  18,  1,  2,  0,  0},
        { 9,  0,  0,  7,  0,   7,  1,  1,  0,  1}}}, 0.06, 1200},
    // Cello: a round, resonant bowed tone.
    {"Cello", 2, 6, {{
        {11,  0,  0,  7,  0,  20,  1,  1,  0,  0},
        {11,  0,  0,  7,  0,  34,  1,  1,  0,  0},
        {11,  0,  0,  7,  0,  16,  1,  1,  0,  0},
        {11,  0,  0,  7,  0,   6,  1,  1,  0,  1}}}, 0.06, 1200},
    // Contrabass: slow to speak, dark and heavy.
    {"Contrabass", 2, 4, {{
        {18,  0,  0,  7,  0,  30,  0,  1,  0,  0},
        {18,  0,  0,  7,  0,  42,  0,  1,  0,  0},
        {18,  0,  0,  7,  0,  26,  0,  1,  0,  0},
        {20,  0,  0,  7,  0,   5,  0,  1,  0,  0}}}, 0.06, 1200},
    // A section bowing fast: a strong level tremolo on a bright string tone.
    {"Tremolo Strings", 4, 5, {{
        {11,  0,  0,  5,  0,  18,  1,  1,  3,  0},
        {11,  0,  0,  5,  0,   0,  1,  1,  3,  3},
        {11,  0,  0,  5,  0,  20,  1,  1,  7,  0},
        {11,  0,  0,  5,  0,   2,  1,  1,  7,  3}}}, 0.06, 1200},
    // Plucked section: short, soft, a little woody.
    {"Pizzicato Strings", 4, 2, {{
        {31, 14,  7,  6, 10,  30,  1,  1,  1,  0},
        {31, 13,  6,  6,  4,   3,  1,  1,  1,  0},
        {31, 16,  8,  6, 10,  36,  1,  2,  0,  0},
        {31, 13,  6,  6,  4,   3,  1,  1,  5,  0}}}, 0.03, 4000},
    // Harp: a clear pluck that rings long, brightest at the start.
    {"Harp", 4, 1, {{
        {31, 12,  5,  3,  8,  32,  1,  1,  0,  0},
        {31,  5,  4,  3,  3,   3,  1,  1,  0,  0},
        {31, 14,  6,  3, 10,  40,  1,  3,  0,  0},
        {31,  5,  4,  3,  4,   9,  1,  2,  3,  0}}}, 0.03, 4000},
    // Kettle drum: a soft felt thump, a tuned ring near the note and its fifth above.
    {"Timpani", 4, 7, {{
        {31, 22, 12,  5, 15,  40,  0,  1,  0,  0},
        {31, 12,  5,  5,  4,   3,  0,  1,  0,  0},
        {31,  9,  5,  5,  4,  46,  0,  1,  0,  0},
        {31, 12,  6,  5,  4,   3,  0,  3,  0,  0}}}, 0.03, 4000},
};
// clang-format on

}  // namespace

void addgmstrings(std::vector<bankentry>& out) { addfm(out, "gm.", 40, rows); }

}  // namespace synth::presets
