// General-MIDI-style reeds, programs 64 to 71.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Soprano sax: bright and reedy, a narrow tone.
    {"Soprano Sax", 2, 4, {{
        {26,  0,  0,  8,  0,  22,  1,  1,  0,  0},
        {26,  0,  0,  8,  0,  28,  1,  3,  0,  0},
        {26,  0,  0,  8,  0,  14,  1,  1,  0,  0},
        {27,  0,  0,  8,  0,   8,  1,  1,  0,  1}}}, 0.03, 1000, true},
    // Alto sax: fuller, a touch of breath.
    {"Alto Sax", 2, 5, {{
        {25,  0,  0,  8,  0,  24,  1,  1,  0,  0},
        {25,  0,  0,  8,  0,  28,  1,  2,  0,  0},
        {25,  0,  0,  8,  0,  12,  1,  1,  0,  0},
        {26,  0,  0,  8,  0,   8,  1,  1,  0,  1}}}, 0.015, 1000, true},
    // Tenor sax: darker and breathier.
    {"Tenor Sax", 2, 5, {{
        {24,  0,  0,  8,  0,  22,  1,  1,  0,  0},
        {24,  0,  0,  8,  0,  32,  1,  2,  0,  0},
        {24,  0,  0,  8,  0,  14,  1,  1,  0,  0},
        {25,  0,  0,  8,  0,  10,  1,  1,  0,  0}}}, 0.03, 1000, true},
    // Baritone sax: a heavy honk.
    {"Baritone Sax", 2, 5, {{
        {24,  0,  0,  8,  0,  20,  0,  1,  0,  0},
        {24,  0,  0,  8,  0,  32,  0,  1,  0,  0},
        {24,  0,  0,  8,  0,  18,  0,  1,  0,  0},
        {25,  0,  0,  8,  0,   9,  0,  1,  0,  0}}}, 0.03, 1000, true},
    // Oboe: nasal, strong in the second to fourth harmonics.
    {"Oboe", 3, 3, {{
        {13,  0,  0,  8,  0,  26,  1,  1,  0,  0},
        {13,  0,  0,  8,  0,  26,  1,  3,  0,  0},
        {13,  0,  0,  8,  0,  18,  1,  2,  0,  0},
        {13,  0,  0,  8,  0,   8,  1,  1,  0,  0}}}, 0.03, 1000, true},
    // English horn: a rounder, darker oboe.
    {"English Horn", 3, 2, {{
        {11,  0,  0,  8,  0,  28,  1,  1,  0,  0},
        {11,  0,  0,  8,  0,  16,  1,  2,  0,  0},
        {11,  0,  0,  8,  0,  16,  1,  1,  0,  0},
        {11,  0,  0,  8,  0,   7,  1,  1,  0,  0}}}, 0.03, 1000, true},
    // Bassoon: dark and reedy, a little buzz.
    {"Bassoon", 3, 4, {{
        {13,  0,  0,  8,  0,  34,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,  34,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,  32,  0,  2,  0,  0},
        {13,  0,  0,  8,  0,   6,  0,  1,  0,  0}}}, 0.03, 1000, true},
    // Clarinet: odd harmonics from a modulator at twice the carrier, hollow and woody.
    {"Clarinet", 4, 0, {{
        {13,  0,  0,  8,  0,  10,  1,  2,  0,  0},
        {13,  0,  0,  8,  0,   9,  1,  1,  0,  0},
        {13,  0,  0,  8,  0,  28,  1,  2,  0,  0},
        {13,  0,  0,  8,  0,  13,  1,  1,  3,  0}}}, 0.03, 1000, true},
};
// clang-format on

}  // namespace

void addgmreeds(std::vector<bankentry>& out) { addfm(out, "gm.", 64, rows); }

}  // namespace synth::presets
