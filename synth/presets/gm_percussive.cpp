// General-MIDI-style pitched percussion, programs 112 to 119.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Tinkle bell: a tiny, high bell, sparse partials, short.
    {"Tinkle Bell", 4, 0, {{
        {31, 10,  6,  7,  6,  36,  2,  7,  0,  0},
        {31, 16, 10,  7,  4,   0,  2,  2,  3,  0},
        {31, 12,  7,  7,  8,  44,  2,  9,  0,  0},
        {31, 16, 10,  7,  5,   0,  2,  5,  7,  0}}}, 0.05, 8000, false, 1.6},
    // Agogo: a clanking metal bell, struck and dying fast.
    {"Agogo", 4, 0, {{
        {31, 14,  8,  9,  8,  26,  1,  5,  0,  0},
        {31, 20, 13,  9,  6,   0,  1,  2,  0,  0},
        {31, 14,  8,  9,  8,  32,  1,  7,  0,  0},
        {31, 20, 13,  9,  6,   0,  1,  3,  3,  0}}}, 0.05, 8000, false, 1.6},
    // Steel drum: a round, singing ping with a bright second harmonic.
    {"Steel Drums", 4, 0, {{
        {31, 16,  6,  9,  8,  22,  1,  2,  0,  0},
        {31, 19, 10,  9,  4,   2,  1,  1,  0,  0},
        {31, 18,  7,  9, 10,  30,  1,  1,  3,  0},
        {31, 19, 10,  9,  5,   2,  1,  2,  3,  0}}}, 0.05, 8000, false, 1.6},
    // Wood block: a hollow, dry click with barely any ring.
    {"Wood Block", 4, 0, {{
        {31, 26, 12, 10, 15,  18,  1,  5,  0,  0},
        {31, 22, 16, 10, 12,   0,  1,  1,  0,  0},
        {31, 26, 14, 10, 15,  30,  1,  1,  0,  0},
        {31, 22, 16, 10, 12,   0,  1,  3,  0,  0}}}, 0.05, 8000, false, 1.8},
    // Taiko: a huge drum, a noisy strike over a deep boom.
    {"Taiko Drum", 6, 7, {{
        {31,  1,  0,  9,  0,  20,  0, 10,  0,  0},
        {31, 18, 11,  9,  8,   3,  0,  1,  0,  0},
        {31, 18, 11,  9,  6,   3,  0,  0,  0,  0},
        {31, 18, 11,  9, 10,   6,  0,  2,  0,  0}}}, 0.05, 8000, false, 1.6},
    // Melodic tom: a tuned drum, a skin slap and a falling boom.
    {"Melodic Tom", 4, 7, {{
        {31, 21, 12,  9, 15,  36,  0,  6,  0,  0},
        {31, 20, 12,  9,  8,   0,  0,  1,  0,  0},
        {31, 17, 10,  9, 12,  40,  0,  1,  0,  0},
        {31, 20, 12,  9, 10,   0,  0,  1,  0,  0}}}, 0.05, 8000, false, 1.6},
    // Synth drum: an electronic tom, a near-sine blip.
    {"Synth Drum", 4, 0, {{
        {31, 23, 12,  9, 15,  28,  0,  3,  0,  0},
        {31, 20, 12,  9,  8,   3,  0,  1,  0,  0},
        {31, 19, 10,  9, 15,  60,  0,  1,  0,  0},
        {31, 20, 12,  9, 10,   3,  0,  1,  0,  0}}}, 0.05, 8000, false, 1.6},
    // Reverse cymbal: a noise wash that swells up and cuts off.
    {"Reverse Cymbal", 6, 7, {{
        {31,  0,  0,  0,  0,   0,  0, 15,  0,  0},
        { 7,  0,  0, 11,  0,  11,  0, 13,  0,  0},
        { 7,  0,  0, 11,  0,  15,  0, 15,  0,  0},
        { 7,  0,  0, 11,  0,  15,  0, 11,  0,  0}}}, 0.05, 8000},
};
// clang-format on

}  // namespace

void addgmpercussive(std::vector<bankentry>& out) { addfm(out, "gm.", 112, rows); }

}  // namespace synth::presets
