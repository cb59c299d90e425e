// General-MIDI-style pianos, programs 0 to 7.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // A round body pair and a fast-fading hammer pair, their carriers a few cents apart.
    {"Grand Piano", 4, 3, {{
        {31,  8,  4,  6,  6,   8,  1,  1,  1,  0},
        {31,  7,  4,  6,  3,   2,  1,  1,  1,  0},
        {31, 10,  6,  6,  8,  18,  1,  7,  5,  0},
        {31,  7,  4,  6,  3,   4,  1,  1,  5,  0}}}, 0.1, 160, true},
    // More hammer and a brighter body that stays bright longer.
    {"Bright Piano", 4, 4, {{
        {31,  7,  4,  6,  4,   6,  1,  1,  1,  0},
        {31,  7,  4,  6,  3,   3,  1,  1,  1,  0},
        {31, 10,  5,  6,  5,  18,  1,  3,  5,  0},
        {31,  7,  4,  6,  3,   4,  1,  1,  5,  0}}}, 0.1, 160, true},
    // Electric grand: a hard body with an octave carrier and a metallic fifth harmonic.
    {"Electric Grand", 4, 4, {{
        {31,  6,  4,  6,  3,  10,  1,  1,  3,  0},
        {31,  7,  4,  6,  3,   3,  1,  1,  3,  0},
        {31, 10,  5,  6,  5,  18,  1,  5,  7,  0},
        {31,  7,  4,  6,  3,   6,  1,  2,  7,  0}}}, 0.1, 160, true},
    // Two pianos out of tune with each other: the carriers sit 12 cents apart.
    {"Honky Tonk", 4, 3, {{
        {31,  8,  4,  6,  5,   8,  1,  1,  3,  0},
        {31,  7,  4,  6,  3,   4,  1,  1,  3,  0},
        {31, 10,  4,  6,  5,  18,  1,  1,  7,  0},
        {31,  7,  4,  6,  3,   4,  1,  1,  7,  0}}}, 0.02, 3000},
    // Tine piano: a soft body under a quickly fading high tine.
    {"Electric Piano 1", 4, 0, {{
        {31, 13,  6,  7,  8,  30,  1, 14,  0,  0},
        {31,  6,  3,  7,  3,   7,  1,  1,  2,  0},
        {31,  8,  4,  7,  4,  24,  1,  1,  6,  0},
        {31,  5,  3,  7,  2,   7,  1,  1,  6,  0}}}, 0.02, 3000},
    // Glassy electric piano: a brighter body and a bell-like ninth harmonic, chorused.
    {"Electric Piano 2", 4, 2, {{
        {31,  8,  4,  7,  4,  20,  1,  1,  2,  0},
        {31,  6,  3,  7,  3,   4,  1,  1,  2,  0},
        {31, 11,  5,  7,  6,  26,  1,  9,  6,  0},
        {31,  6,  3,  7,  3,   6,  1,  1,  6,  0}}}, 0.02, 3000},
    // Plucked and nasal: a bright eight-foot and a four-foot register, short release.
    {"Harpsichord", 4, 5, {{
        {31,  8,  5,  8,  3,   8,  1,  2,  0,  0},
        {31,  8,  5,  8,  3,   2,  1,  1,  0,  0},
        {31,  9,  5,  8,  3,  11,  1,  5,  3,  0},
        {31,  8,  5,  8,  3,   6,  1,  2,  3,  0}}}, 0.02, 3000},
    // Funky and percussive: a saw-like pair and a hollow third harmonic, damped fast.
    {"Clavi", 4, 6, {{
        {31, 10,  6,  9,  4,   0,  1,  1,  0,  0},
        {31,  9,  6,  9,  4,   3,  1,  1,  0,  0},
        {31, 10,  6,  9,  4,   9,  1,  3,  0,  0},
        {31,  9,  6,  9,  4,   4,  1,  1,  0,  0}}}, 0.02, 3000},
};
// clang-format on

}  // namespace

void addgmpianos(std::vector<bankentry>& out) { addfm(out, "gm.", 0, rows); }

}  // namespace synth::presets
