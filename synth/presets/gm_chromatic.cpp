// General-MIDI-style chromatic percussion, programs 8 to 15.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Struck steel over a resonator: a soft fundamental and a quickly fading fourth partial.
    {"Celesta", 4, 0, {{
        {31, 14,  6,  5,  8,  38,  2,  7,  0,  0},
        {31,  9,  5,  5,  4,   0,  2,  1,  0,  0},
        {31, 12,  6,  5,  6,  44,  2,  1,  3,  0},
        {31, 12,  6,  5,  6,   0,  2,  4,  3,  0}}}, 0.02, 6000},
    // Bright steel bars: the strongest partials sit at 2 and 3 times the note with sparse
    // high ones between, so the note rings like metal.
    {"Glockenspiel", 4, 0, {{
        {31,  8,  4,  5,  4,  24,  2,  5,  0,  0},
        {31,  6,  3,  5,  2,   3,  2,  2,  3,  0},
        {31, 10,  5,  5,  5,  30,  2, 11,  0,  0},
        {31,  8,  4,  5,  3,   4,  2,  5,  7,  0}}}, 0.02, 6000},
    // A plucked comb tooth: a near-pure tone with a short metallic partial on top.
    {"Music Box", 4, 0, {{
        {31, 12,  6,  5,  6,  40,  2,  7,  0,  0},
        {31,  8,  5,  5,  3,   0,  2,  1,  0,  0},
        {31, 12,  6,  5,  8,  50,  2,  1,  3,  0},
        {31, 12,  7,  5,  6,   0,  2,  5,  3,  0}}}, 0.02, 6000},
    // Metal bars with a motor tremolo: fundamental and fourth partial, both swaying.
    {"Vibraphone", 4, 0, {{
        {31,  9,  4,  6,  6,  40,  1,  1,  0,  0},
        {31,  6,  3,  4,  3,   1,  1,  1,  0,  2},
        {31, 12,  5,  6,  6,  48,  1,  1,  3,  0},
        {31, 10,  5,  6,  5,   1,  1,  4,  3,  2}}}, 0.02, 6000},
    // Wooden bar and tube: a soft mallet knock, the fundamental and a fast fourth partial.
    {"Marimba", 4, 0, {{
        {31, 20, 10,  8, 15,  24,  1,  1,  0,  0},
        {31, 14,  6,  8,  4,   0,  1,  1,  0,  0},
        {31, 14,  8,  8,  8,  50,  1,  1,  0,  0},
        {31, 14,  8,  8,  8,   0,  1,  4,  0,  0}}}, 0.02, 6000},
    // Hard wood: a sharper knock, a shorter ring and a third partial.
    {"Xylophone", 4, 0, {{
        {31, 18,  9,  8, 15,  22,  1,  1,  0,  0},
        {31, 16,  8,  8,  5,   0,  1,  1,  0,  0},
        {31, 16,  9,  8,  8,  44,  1,  1,  0,  0},
        {31, 16,  9,  8,  8,   0,  1,  3,  0,  0}}}, 0.02, 6000},
    // A long chime: partials near 2, 3, 7 and 8 times the note, slightly beating.
    {"Tubular Bells", 4, 0, {{
        {31,  7,  3,  3,  4,  32,  1,  5,  0,  0},
        {31,  5,  3,  3,  2,   7,  1,  2,  3,  0},
        {31,  9,  4,  3,  5,  36,  1,  7,  0,  0},
        {31,  6,  3,  3,  3,  11,  1,  3,  7,  0}}}, 0.02, 6000},
    // Hammered double strings: bright and metallic, the two courses slightly apart.
    {"Dulcimer", 4, 4, {{
        {31,  9,  5,  5,  4,  14,  1,  1,  2,  0},
        {31,  8,  4,  5,  3,   4,  1,  1,  2,  0},
        {31, 10,  5,  5,  5,  20,  1,  3,  0,  0},
        {31,  8,  4,  5,  3,   4,  1,  1,  6,  0}}}, 0.02, 6000},
};
// clang-format on

}  // namespace

void addgmchromatic(std::vector<bankentry>& out) { addfm(out, "gm.", 8, rows); }

}  // namespace synth::presets
