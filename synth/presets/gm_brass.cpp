// General-MIDI-style brass, programs 56 to 63.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Trumpet: brightness blooms as the note speaks.
    {"Trumpet", 3, 5, {{
        {26,  6,  0,  8,  2,   9,  1,  1,  0,  0},
        {26,  6,  0,  8,  2,   7,  1,  1,  0,  0},
        {22,  6,  0,  8,  2,   5,  1,  1,  0,  0},
        {27,  0,  0,  8,  0,   9,  1,  1,  0,  0}}}, 0.03, 5000},
    // Trombone: darker and broader, a slower speech.
    {"Trombone", 3, 3, {{
        {24,  6,  0,  8,  2,  19,  1,  1,  0,  0},
        {24,  6,  0,  8,  2,  17,  1,  1,  0,  0},
        {20,  6,  0,  8,  2,   8,  1,  1,  0,  0},
        {25,  0,  0,  8,  0,   8,  1,  1,  0,  0}}}, 0.03, 5000},
    // Tuba: round and low.
    {"Tuba", 3, 2, {{
        {22,  6,  0,  8,  2,  31,  0,  1,  0,  0},
        {22,  6,  0,  8,  2,  31,  0,  1,  0,  0},
        {19,  6,  0,  8,  2,  23,  0,  1,  0,  0},
        {23,  0,  0,  8,  0,   7,  0,  1,  0,  0}}}, 0.03, 5000},
    // Muted trumpet: thin and nasal, the low harmonics held back.
    {"Muted Trumpet", 3, 3, {{
        {26,  0,  0,  8,  0,  19,  1,  1,  0,  0},
        {26,  0,  0,  8,  0,  17,  1,  3,  0,  0},
        {24,  0,  0,  8,  0,   7,  1,  2,  0,  0},
        {27,  0,  0,  8,  0,  10,  1,  1,  0,  0}}}, 0.03, 5000},
    // French horn: mellow and covered, slow to speak.
    {"French Horn", 3, 1, {{
        {11,  0,  0,  7,  0,  23,  1,  1,  0,  0},
        {11,  0,  0,  7,  0,  23,  1,  1,  0,  0},
        {11,  0,  0,  7,  0,  17,  1,  1,  0,  0},
        {11,  0,  0,  7,  0,   7,  1,  1,  0,  0}}}, 0.03, 5000},
    // A brass section: two detuned brassy voices swelling together.
    {"Brass Section", 4, 5, {{
        {12,  6,  0,  8,  2,   5,  1,  1,  3,  0},
        {12,  0,  0,  8,  0,   7,  1,  1,  3,  0},
        {12,  6,  0,  8,  2,   7,  1,  1,  7,  0},
        {12,  0,  0,  8,  0,  10,  1,  1,  7,  0}}}, 0.03, 5000},
    // Analog brass: a saw whose brightness swells and falls back like a filter envelope.
    {"Synth Brass 1", 4, 6, {{
        {24, 10,  0,  8,  4,   8,  0,  1,  3,  0},
        {28,  0,  0,  8,  0,   9,  0,  1,  3,  0},
        {24, 10,  0,  8,  4,  10,  0,  1,  7,  0},
        {28,  0,  0,  8,  0,   9,  0,  1,  7,  0}}}, 0.03, 5000},
    // Softer analog brass with a slow swell.
    {"Synth Brass 2", 4, 4, {{
        {18,  8,  0,  7,  3,  12,  0,  1,  3,  0},
        {22,  0,  0,  7,  0,  11,  0,  1,  3,  0},
        {18,  8,  0,  7,  3,  16,  0,  2,  7,  0},
        {22,  0,  0,  7,  0,  13,  0,  1,  7,  0}}}, 0.03, 5000},
};
// clang-format on

}  // namespace

void addgmbrass(std::vector<bankentry>& out) { addfm(out, "gm.", 56, rows); }

}  // namespace synth::presets
