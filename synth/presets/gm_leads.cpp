// General-MIDI-style synth leads, programs 80 to 87.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Square lead: odd harmonics from a modulator at twice the carrier, two detuned layers.
    {"Square Lead", 4, 0, {{
        {31,  0,  0,  9,  0,  22,  0,  2,  2,  0},
        {31,  0,  0,  9,  0,  13,  0,  1,  2,  0},
        {31,  0,  0,  9,  0,  22,  0,  2,  6,  0},
        {31,  0,  0,  9,  0,  13,  0,  1,  6,  0}}}, 0.01, 6000},
    // Saw lead: every harmonic, bright and buzzy.
    {"Saw Lead", 4, 6, {{
        {12,  0,  0,  9,  0,  16,  0,  1,  2,  0},
        {12,  0,  0,  9,  0,  13,  0,  1,  2,  0},
        {12,  0,  0,  9,  0,  16,  0,  1,  6,  0},
        {12,  0,  0,  9,  0,  13,  0,  1,  6,  0}}}, 0.01, 6000},
    // Calliope: steam whistle and organ, a breathy pipe.
    {"Calliope Lead", 6, 7, {{
        {31,  0,  0,  6,  0,   0,  0, 11,  0,  0},
        {26,  0,  0,  6,  0,  43,  0,  1,  0,  0},
        {26,  0,  0,  6,  0,   9,  0,  1,  0,  0},
        {26,  0,  0,  6,  0,  19,  0,  2,  0,  0}}}, 0.01, 6000},
    // Chiff: a short puff of noise and then a clear tone.
    {"Chiff Lead", 6, 7, {{
        {31,  0,  0,  0,  0,   0,  0, 13,  0,  0},
        {31, 16,  0,  9, 15,  28,  0,  1,  0,  0},
        {28,  0,  0,  9,  0,   8,  0,  1,  0,  0},
        {28,  0,  0,  9,  0,  30,  0,  2,  0,  0}}}, 0.01, 6000},
    // Charang: a distorted, guitar-like lead.
    {"Charang Lead", 1, 6, {{
        {31,  4,  2,  9,  3,  22,  0,  1,  0,  0},
        {31,  6,  2,  9,  3,  26,  0,  3,  0,  0},
        {31,  4,  2,  9,  2,  16,  0,  1,  0,  0},
        {31,  2,  1,  9,  1,   7,  0,  1,  0,  0}}}, 0.01, 6000},
    // Voice lead: a soft vowel sound, swaying.
    {"Voice Lead", 4, 2, {{
        {26,  0,  0,  6,  0,  34,  0,  3,  0,  0},
        {26,  0,  0,  6,  0,  10,  0,  1,  3,  1},
        {26,  0,  0,  6,  0,  38,  0,  1,  7,  0},
        {26,  0,  0,  6,  0,  12,  0,  2,  7,  1}}}, 0.01, 6000},
    // Fifths: the note, its octave and its twelfth, buzzing together.
    {"Fifths Lead", 5, 5, {{
        {31,  0,  0,  9,  0,  22,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  12,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  16,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,  14,  0,  3,  0,  0}}}, 0.01, 6000},
    // Bass and lead: a heavy low saw with a bright layer an octave up.
    {"Bass and Lead", 4, 6, {{
        {31,  6,  0,  9,  4,  20,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  11,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  26,  0,  3,  0,  0},
        {31,  0,  0,  9,  0,  15,  0,  2,  3,  0}}}, 0.01, 6000},
};
// clang-format on

}  // namespace

void addgmleads(std::vector<bankentry>& out) { addfm(out, "gm.", 80, rows); }

}  // namespace synth::presets
