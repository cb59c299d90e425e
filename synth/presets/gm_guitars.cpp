// General-MIDI-style guitars, programs 24 to 31.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Soft nylon pluck: warm, quickly mellowing.
    {"Nylon Guitar", 4, 2, {{
        {31, 10,  6,  7,  8,  14,  1,  1,  0,  0},
        {31,  9,  6,  7,  5,   3,  1,  1,  0,  0},
        {31, 16,  7,  7, 10,  28,  1,  3,  0,  0},
        {31,  9,  6,  7,  5,   5,  1,  1,  3,  0}}}, 0.03, 5000, true},
    // Steel strings: brighter and more metallic, with an octave course.
    {"Steel Guitar", 4, 3, {{
        {31,  8,  5,  4,  6,   6,  1,  1,  0,  0},
        {31,  6,  5,  4,  3,   3,  1,  1,  0,  0},
        {31, 12,  6,  4,  6,  16,  1,  5,  0,  0},
        {31,  6,  5,  4,  3,   4,  1,  2,  3,  0}}}, 0.03, 5000, true},
    // Hollow body, neck pickup: round and mellow.
    {"Jazz Guitar", 4, 1, {{
        {31, 10,  6,  8,  6,  10,  1,  1,  0,  0},
        {31,  8,  5,  8,  3,   3,  1,  1,  0,  0},
        {31, 12,  6,  8,  6,  20,  1,  2,  0,  0},
        {31,  8,  5,  8,  4,   7,  1,  1,  3,  0}}}, 0.03, 5000, true},
    // Clean electric: a steady twang that sustains.
    {"Electric Guitar", 4, 4, {{
        {31,  6,  4,  8,  5,   6,  1,  1,  0,  0},
        {31,  6,  3,  8,  3,   4,  1,  1,  0,  0},
        {31, 10,  5,  8,  5,  12,  1,  3,  0,  0},
        {31,  6,  3,  8,  3,   6,  1,  1,  3,  0}}}, 0.03, 5000, true},
    // Palm-muted: a dull thud, gone quickly.
    {"Muted Guitar", 4, 3, {{
        {31, 16,  8, 11,  8,  20,  1,  1,  0,  0},
        {31, 18,  9, 11,  5,   0,  1,  1,  0,  0},
        {31, 18,  9, 11, 10,  26,  1,  3,  0,  0},
        {31, 18,  9, 11,  5,   0,  1,  1,  0,  0}}}, 0.03, 5000, true},
    // Overdriven amplifier: a saturated tone with long sustain.
    {"Overdrive Guitar", 3, 7, {{
        {31,  4,  2,  8,  2,  10,  1,  1,  0,  0},
        {31,  4,  2,  8,  2,  10,  1,  1,  0,  0},
        {31,  6,  2,  8,  3,  12,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,   6,  1,  1,  0,  0}}}, 0.03, 5000, true},
    // Full distortion: a chain of hard modulators into one carrier, harsh and sustained.
    {"Distorted Guitar", 0, 7, {{
        {31,  3,  1,  8,  2,  10,  1,  1,  0,  0},
        {31,  3,  1,  8,  2,  10,  1,  1,  0,  0},
        {31,  4,  1,  8,  2,  12,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,   7,  1,  1,  0,  0}}}, 0.03, 5000, true},
    // Touched harmonics: glassy, nearly pure, ringing long.
    {"Guitar harmonics", 4, 0, {{
        {31,  8,  4,  7,  6,  36,  1,  2,  0,  0},
        {28,  6,  3,  7,  3,   5,  1,  2,  0,  0},
        {31, 10,  5,  7,  6,  44,  1,  1,  3,  0},
        {28,  7,  4,  7,  4,  17,  1,  4,  3,  0}}}, 0.03, 5000, true},
};
// clang-format on

}  // namespace

void addgmguitars(std::vector<bankentry>& out) { addfm(out, "gm.", 24, rows); }

}  // namespace synth::presets
