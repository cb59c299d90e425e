// General-MIDI-style synth pads, programs 88 to 95.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // New age: a bell-like strike over a slowly swelling pad.
    {"New Age Pad", 4, 0, {{
        {31,  9,  5,  4,  6,  26,  1,  7,  0,  0},
        {31,  8,  4,  4,  4,   9,  1,  2,  3,  0},
        {14,  0,  0,  4,  0,  32,  0,  1,  7,  0},
        {14,  0,  0,  4,  0,   7,  0,  1,  7,  0}}}, 0.02, 5000},
    // Warm pad: soft, round and detuned, slow in and slow out.
    {"Warm Pad", 4, 2, {{
        {14,  0,  0,  5,  0,  34,  0,  1,  3,  0},
        {14,  0,  0,  5,  0,  10,  0,  1,  3,  0},
        {14,  0,  0,  5,  0,  36,  0,  1,  7,  0},
        {14,  0,  0,  5,  0,  10,  0,  1,  7,  0}}}, 0.02, 5000},
    // Polysynth: brassy saws that open and settle.
    {"Polysynth Pad", 4, 6, {{
        {24, 10,  0,  5,  4,  18,  0,  1,  3,  0},
        {24,  0,  0,  5,  0,  10,  0,  1,  3,  0},
        {24, 10,  0,  5,  4,  20,  0,  1,  7,  0},
        {24,  0,  0,  5,  0,  10,  0,  1,  7,  0}}}, 0.02, 5000},
    // Choir pad: airy voices, swaying.
    {"Choir Pad", 7, 0, {{
        {15,  0,  0,  4,  0,  10,  0,  1,  3,  1},
        {15,  0,  0,  4,  0,  12,  0,  1,  7,  1},
        {15,  0,  0,  4,  0,  20,  0,  2,  3,  0},
        {15,  0,  0,  4,  0,  26,  0,  3,  7,  0}}}, 0.02, 5000},
    // Bowed glass: a very slow rise into a clear, slightly metallic tone.
    {"Bowed Pad", 4, 0, {{
        {12,  0,  0,  4,  0,  36,  0,  3,  0,  0},
        {12,  0,  0,  4,  0,  10,  0,  1,  3,  0},
        {12,  0,  0,  4,  0,  40,  0,  5,  0,  0},
        {12,  0,  0,  4,  0,  12,  0,  2,  7,  0}}}, 0.02, 5000},
    // Metallic pad: sparse partials, beating.
    {"Metallic Pad", 4, 0, {{
        {16,  0,  0,  4,  0,  30,  0,  7,  0,  0},
        {15,  0,  0,  4,  0,  10,  0,  2,  3,  1},
        {16,  0,  0,  4,  0,  34,  0,  5,  0,  0},
        {15,  0,  0,  4,  0,  12,  0,  3,  7,  0}}}, 0.02, 5000},
    // Halo: an airy glow of high harmonics over a soft fundamental.
    {"Halo Pad", 5, 1, {{
        {14,  0,  0,  4,  0,  42,  0,  2,  0,  0},
        {14,  0,  0,  4,  0,   7,  0,  1,  3,  1},
        {14,  0,  0,  4,  0,  19,  0,  4,  0,  0},
        {14,  0,  0,  4,  0,  23,  0,  6,  0,  1}}}, 0.02, 5000},
    // Sweep: the modulators rise more slowly than the carriers, so the pad opens up.
    {"Sweep Pad", 4, 5, {{
        {11,  0,  0,  4,  0,  18,  0,  1,  3,  0},
        {18,  0,  0,  4,  0,  11,  0,  1,  3,  0},
        {10,  0,  0,  4,  0,  20,  0,  2,  7,  0},
        {18,  0,  0,  4,  0,  13,  0,  1,  7,  0}}}, 0.02, 5000},
};
// clang-format on

}  // namespace

void addgmpads(std::vector<bankentry>& out) { addfm(out, "gm.", 88, rows); }

}  // namespace synth::presets
