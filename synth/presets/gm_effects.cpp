// General-MIDI-style synth effects, programs 96 to 103.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Rain: bright, glassy drops that ring and tremble.
    {"Rain", 4, 0, {{
        {31, 10,  6,  5,  8,  28,  1,  9,  0,  0},
        {31,  4,  5,  5,  4,   0,  1,  2,  3,  2},
        {31, 12,  6,  5,  8,  34,  1, 13,  0,  0},
        {31,  4,  6,  5,  5,   0,  1,  4,  7,  2}}}, 0.03, 3000, true},
    // Soundtrack: a dark, slow, wide pad.
    {"Soundtrack", 4, 3, {{
        {12,  0,  0,  4,  0,  34,  0,  1,  3,  0},
        {12,  0,  0,  4,  0,   8,  0,  1,  3,  1},
        {10,  0,  0,  4,  0,  40,  0,  3,  7,  0},
        {11,  0,  0,  4,  0,  10,  0,  1,  7,  0}}}, 0.03, 3000, true},
    // Crystal: a hard, bright bell that rings long.
    {"Crystal", 4, 0, {{
        {31,  7,  4,  3,  5,  28,  2,  7,  0,  0},
        {31,  6,  3,  3,  3,   3,  2,  2,  3,  0},
        {31,  9,  5,  3,  6,  32,  2, 11,  0,  0},
        {31,  7,  4,  3,  4,   4,  2,  5,  7,  0}}}, 0.03, 3000, true},
    // Atmosphere: a soft pluck that blooms into an airy pad.
    {"Atmosphere", 4, 2, {{
        {31, 12,  6,  4,  8,  26,  1,  3,  0,  0},
        {31, 10,  4,  4,  5,   4,  1,  1,  3,  0},
        {14,  0,  0,  4,  0,  36,  0,  2,  0,  0},
        {14,  0,  0,  4,  0,   8,  0,  1,  7,  1}}}, 0.03, 3000, true},
    // Bright: a brilliant, sparkling pad.
    {"Bright", 4, 4, {{
        {20,  0,  0,  4,  0,  30,  0,  4,  0,  0},
        {20,  0,  0,  4,  0,  11,  0,  1,  3,  0},
        {20,  0,  0,  4,  0,  34,  0,  6,  0,  0},
        {20,  0,  0,  4,  0,  13,  0,  2,  7,  0}}}, 0.03, 3000, true},
    // Goblins: an eerie slow swell that wobbles and gurgles.
    {"Goblins", 2, 5, {{
        { 8,  0,  0,  5,  0,  30,  0,  0,  0,  3},
        { 8,  0,  0,  5,  0,  36,  0,  7,  0,  3},
        { 5,  0,  0,  5,  0,  30,  0,  3,  0,  0},
        { 8,  0,  0,  5,  0,   4,  0,  1,  0,  2}}}, 0.03, 3000, true},
    // Echoes: a bright pluck that repeats as a trembling tail.
    {"Echoes", 4, 3, {{
        {31, 10,  4,  4,  6,  28,  1,  3,  0,  0},
        {31,  4,  4,  4,  4,   0,  1,  1,  3,  3},
        {31, 12,  5,  4,  8,  32,  1,  5,  0,  0},
        {31,  4,  4,  4,  4,   0,  1,  2,  7,  3}}}, 0.03, 3000, true},
    // Sci-fi: a warbling, metallic beam.
    {"Sci-Fi", 0, 4, {{
        {20,  0,  0,  4,  0,  30,  0, 15,  0,  3},
        {20,  0,  0,  4,  0,  28,  0,  7,  0,  0},
        {18,  0,  0,  4,  0,  30,  0,  3,  0,  3},
        {20,  0,  0,  4,  0,   9,  0,  2,  0,  0}}}, 0.03, 3000, true},
};
// clang-format on

}  // namespace

void addgmeffects(std::vector<bankentry>& out) { addfm(out, "gm.", 96, rows); }

}  // namespace synth::presets
