// General-MIDI-style basses, programs 32 to 39.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Upright bass: a soft round pluck with a woody knock.
    {"Acoustic Bass", 4, 0, {{
        {31, 14,  7,  8, 10,  26,  1,  1,  0,  0},
        {31,  9,  5,  8,  3,   4,  1,  1,  0,  0},
        {31, 18,  9,  8, 12,  30,  1,  2,  0,  0},
        {31,  9,  5,  8,  3,  10,  1,  1,  0,  0}}}, 0.02, 3000},
    // Fingered electric: full and rounded, sustaining.
    {"Finger Bass", 4, 3, {{
        {31, 10,  5,  8,  6,  24,  1,  1,  0,  0},
        {31,  6,  3,  8,  3,   9,  1,  1,  0,  0},
        {31, 12,  6,  8,  8,  32,  1,  2,  0,  0},
        {31,  6,  3,  8,  3,  13,  1,  1,  0,  0}}}, 0.02, 3000},
    // Played with a pick: a bright click on a firm note.
    {"Pick Bass", 4, 3, {{
        {31, 12,  5,  8,  6,  12,  1,  1,  0,  0},
        {31,  7,  3,  8,  3,   7,  1,  1,  0,  0},
        {31, 20, 10,  8, 15,  24,  1,  5,  0,  0},
        {31,  7,  3,  8,  3,  11,  1,  1,  0,  0}}}, 0.02, 3000},
    // No frets: a smooth attack and a singing, slowly mellowing note.
    {"Fretless Bass", 4, 2, {{
        {28,  6,  3,  8,  4,  26,  1,  1,  0,  0},
        {28,  2,  2,  8,  2,   5,  1,  1,  0,  0},
        {28,  8,  4,  8,  6,  34,  1,  2,  0,  0},
        {28,  2,  2,  8,  2,  11,  1,  1,  3,  0}}}, 0.02, 3000},
    // Thumb slap: a bright metallic snap over a strong low note.
    {"Slap Bass 1", 4, 4, {{
        {31, 10,  5,  8,  6,  20,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   4,  1,  1,  0,  0},
        {31, 16,  8,  8, 15,  18,  1,  7,  0,  0},
        {31,  8,  4,  8,  3,   8,  1,  1,  0,  0}}}, 0.02, 3000},
    // Popped string: a harder, more metallic snap.
    {"Slap Bass 2", 4, 5, {{
        {31, 10,  5,  8,  5,  12,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   3,  1,  1,  0,  0},
        {31, 14,  7,  8, 12,  16,  1,  9,  0,  0},
        {31,  8,  4,  8,  3,   7,  1,  2,  0,  0}}}, 0.02, 3000},
    // Analog saw bass whose brightness falls like a closing filter.
    {"Synth Bass 1", 4, 6, {{
        {31, 12,  4,  8,  8,  16,  0,  1,  0,  0},
        {31, 10,  1,  8, 10,   7,  0,  1,  0,  0},
        {31, 14,  5,  8,  8,  18,  0,  1,  3,  0},
        {31, 10,  1,  8, 10,  11,  0,  1,  3,  0}}}, 0.02, 3000},
    // Square-wave bass with a resonant blip on the attack.
    {"Synth Bass 2", 4, 0, {{
        {31, 10,  4,  8,  6,  18,  0,  2,  0,  0},
        {31,  6,  1,  8,  4,  13,  0,  1,  0,  0},
        {31, 18,  8,  8, 15,  22,  0,  3,  0,  0},
        {31,  6,  1,  8,  4,  19,  0,  1,  0,  0}}}, 0.02, 3000},
};
// clang-format on

}  // namespace

void addgmbasses(std::vector<bankentry>& out) { addfm(out, "gm.", 32, rows); }

}  // namespace synth::presets
