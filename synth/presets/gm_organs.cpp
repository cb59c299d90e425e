// General-MIDI-style organs, accordions and harmonica, programs 16 to 23.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Drawbars at 8', 4', 2 2/3' and 2', held flat, with a quick release.
    {"Drawbar Organ", 7, 3, {{
        {31,  0,  0,  7,  0,   6,  0,  0,  0,  0},
        {31,  0,  0,  7,  0,  10,  0,  1,  0,  0},
        {31,  0,  0,  7,  0,  20,  0,  3,  0,  0},
        {31,  0,  0,  7,  0,  24,  0,  4,  0,  0}}}, 0.015, 5000},
    // Drawbars with a percussion tab: the third harmonic struck and fading.
    {"Percussive Organ", 7, 3, {{
        {31,  0,  0,  8,  0,  10,  0,  1,  0,  0},
        {31,  0,  0,  8,  0,  18,  0,  2,  0,  0},
        {31, 14,  0,  8, 15,   8,  0,  3,  0,  0},
        {31,  0,  0,  8,  0,  24,  0,  4,  0,  0}}}, 0.015, 5000},
    // Overdriven tonewheels on a rotating speaker: growl from feedback, a slow sway.
    {"Rock Organ", 7, 4, {{
        {31,  0,  0,  8,  0,  12,  0,  1,  0,  1},
        {31,  0,  0,  8,  0,  14,  0,  2,  3,  1},
        {31,  0,  0,  8,  0,  18,  0,  4,  0,  1},
        {31,  0,  0,  8,  0,  18,  0,  6,  7,  1}}}, 0.015, 5000},
    // Pipes at 16', 8', 4' and 2', speaking slowly and ringing on in the church.
    {"Church Organ", 7, 4, {{
        {15,  0,  0,  5,  0,  15,  0,  0,  0,  0},
        {15,  0,  0,  5,  0,  13,  0,  1,  3,  0},
        {15,  0,  0,  5,  0,  14,  0,  4,  7,  0},
        {15,  0,  0,  5,  0,  18,  0,  8,  0,  0}}}, 0.015, 5000},
    // Harmonium: free reeds, soft-edged, with a reedy upper pair.
    {"Reed Organ", 4, 5, {{
        {22,  0,  0,  8,  0,  18,  0,  1,  1,  0},
        {22,  0,  0,  8,  0,  10,  0,  1,  1,  0},
        {22,  0,  0,  8,  0,  20,  0,  2,  0,  0},
        {22,  0,  0,  8,  0,  14,  0,  1,  5,  0}}}, 0.015, 5000},
    // Two reed banks tuned apart (musette): bright, beating, bellows-soft attack.
    {"Accordion", 4, 5, {{
        {24,  0,  0,  9,  0,  12,  0,  1,  3,  1},
        {24,  0,  0,  9,  0,   9,  0,  1,  3,  0},
        {24,  0,  0,  9,  0,  14,  0,  3,  7,  1},
        {24,  0,  0,  9,  0,  11,  0,  1,  7,  0}}}, 0.015, 5000},
    // A small reed: nasal, a little breath, a slight hand tremolo.
    {"Harmonica", 2, 6, {{
        {24,  0,  0,  9,  0,  26,  0,  1,  0,  0},
        {24,  0,  0,  9,  0,  30,  0,  3,  0,  0},
        {24,  0,  0,  9,  0,  30,  0,  1,  0,  0},
        {24,  0,  0,  9,  0,   3,  0,  1,  0,  1}}}, 0.015, 5000},
    // Bandoneon: darker reeds, nearly in tune with each other.
    {"Tango Accordion", 4, 3, {{
        {24,  0,  0,  9,  0,  14,  0,  1,  1,  0},
        {24,  0,  0,  9,  0,  10,  0,  1,  1,  0},
        {24,  0,  0,  9,  0,  18,  0,  2,  0,  0},
        {24,  0,  0,  9,  0,  12,  0,  1,  5,  0}}}, 0.015, 5000},
};
// clang-format on

}  // namespace

void addgmorgans(std::vector<bankentry>& out) { addfm(out, "gm.", 16, rows); }

}  // namespace synth::presets
