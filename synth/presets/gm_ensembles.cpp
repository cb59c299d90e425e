// General-MIDI-style ensembles, choirs and the orchestra hit, programs 48 to 55.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // A string section: two detuned bowed tones, slow to swell, lingering.
    {"String Ensemble 1", 4, 5, {{
        {11,  0,  0,  7,  0,  18,  1,  1,  3,  0},
        {11,  0,  0,  7,  0,  10,  1,  1,  3,  0},
        {11,  0,  0,  7,  0,  20,  1,  1,  7,  0},
        {11,  0,  0,  7,  0,  10,  1,  1,  7,  0}}}, 0.04, 6000},
    // A slower, softer section.
    {"String Ensemble 2", 4, 4, {{
        {11,  0,  0,  5,  0,  22,  1,  1,  3,  0},
        {11,  0,  0,  5,  0,   8,  1,  1,  3,  0},
        {11,  0,  0,  5,  0,  24,  1,  1,  7,  0},
        {11,  0,  0,  5,  0,   8,  1,  1,  7,  0}}}, 0.04, 6000},
    // Analog string machine: bright saws, chorused.
    {"Synth Strings 1", 4, 6, {{
        {11,  0,  0,  5,  0,  16,  0,  1,  3,  0},
        {11,  0,  0,  5,  0,  13,  0,  1,  3,  0},
        {11,  0,  0,  5,  0,  18,  0,  1,  7,  0},
        {11,  0,  0,  5,  0,  13,  0,  1,  7,  0}}}, 0.04, 6000},
    // Softer string machine with a gentle shimmer.
    {"Synth Strings 2", 4, 4, {{
        {12,  0,  0,  5,  0,  20,  0,  1,  3,  1},
        {12,  0,  0,  5,  0,   9,  0,  1,  3,  1},
        {12,  0,  0,  5,  0,  22,  0,  2,  7,  0},
        {12,  0,  0,  5,  0,  11,  0,  1,  7,  0}}}, 0.04, 6000},
    // Choir on "aah": strong low harmonics, a slow swell and a slight waver.
    {"Choir Aahs", 7, 0, {{
        {12,  0,  0,  5,  0,  12,  0,  1,  3,  1},
        {12,  0,  0,  5,  0,  16,  0,  2,  7,  0},
        {12,  0,  0,  5,  0,  16,  0,  3,  3,  1},
        {12,  0,  0,  5,  0,  24,  0,  4,  7,  0}}}, 0.06, 5000},
    // Choir on "ooh": almost only the fundamental, a breathy second harmonic.
    {"Voice Oohs", 7, 0, {{
        {17,  0,  0,  7,  0,  11,  0,  1,  2,  1},
        {17,  0,  0,  7,  0,  13,  0,  1,  6,  0},
        {17,  0,  0,  7,  0,  29,  0,  2,  2,  0},
        {17,  0,  0,  7,  0,  43,  0,  3,  6,  0}}}, 0.06, 5000},
    // A synthetic voice: a vowel-like pair, swelling.
    {"Synth Voice", 4, 2, {{
        {12,  0,  0,  5,  0,  28,  0,  3,  0,  0},
        {12,  0,  0,  5,  0,  10,  0,  1,  3,  1},
        {12,  0,  0,  5,  0,  34,  0,  1,  7,  0},
        {12,  0,  0,  5,  0,  12,  0,  2,  7,  0}}}, 0.06, 5000},
    // A full-orchestra stab: note, octave and twelfth struck hard, gone in a moment.
    {"Orchestra Hit", 5, 6, {{
        {31, 12,  6,  8,  6,  14,  1,  1,  0,  0},
        {31,  8,  8,  8,  6,   4,  1,  1,  0,  0},
        {31,  8,  8,  8,  6,   4,  1,  2,  0,  0},
        {31,  8,  8,  8,  6,   6,  1,  3,  0,  0}}}, 0.05, 8000},
};
// clang-format on

}  // namespace

void addgmensembles(std::vector<bankentry>& out) { addfm(out, "gm.", 48, rows); }

}  // namespace synth::presets
