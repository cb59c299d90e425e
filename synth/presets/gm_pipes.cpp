// General-MIDI-style pipes and flutes, programs 72 to 79.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Piccolo: a high, nearly pure tone over a thin band of breath; operator 1 is unused.
    {"Piccolo", 1, 0, {{
        {31,  0,  0,  0,  0, 127,  0,  1,  0,  0},
        {11,  0,  0,  8,  0,  38,  0,  3,  0,  0},
        {11,  0,  0,  8,  0,  32,  0,  1,  0,  0},
        { 8,  0,  0,  8,  0,   7,  1,  1,  0,  1}}}, 0.05, 1000, true},
    // Flute: a soft tone whose upper harmonics thin out gently, over a band of breath noise,
    // fluttering slightly; operator 1 is unused.
    {"Flute", 1, 0, {{
        {31,  0,  0,  0,  0, 127,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,  34,  0,  2,  0,  0},
        {13,  0,  0,  8,  0,  28,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,   7,  1,  1,  0,  1}}}, 0.05, 1000, true},
    // Recorder: woody and pure, a little hollow.
    {"Recorder", 4, 0, {{
        {13,  0,  0,  8,  0,  42,  0,  2,  0,  0},
        {13,  0,  0,  8,  0,  10,  0,  1,  0,  0},
        {13, 20, 10,  8, 15,  40,  0,  4,  0,  0},
        {13,  0,  0,  8,  0,  36,  0,  2,  0,  0}}}, 0.05, 1000, true},
    // Pan flute: a puff of air on every note, settling into a breathy tone.
    {"Pan Flute", 1, 0, {{
        {31,  0,  0,  0,  0, 127,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,  34,  0,  2,  0,  0},
        {13, 12,  0,  8,  5,  36,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,   7,  0,  1,  0,  1}}}, 0.05, 1000, true},
    // Blown bottle: a pure hollow tone with steady breath noise beside it.
    {"Bottle", 6, 0, {{
        {31,  0,  0,  0,  0, 127,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,  40,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,   8,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,  40,  0,  2,  0,  0}}}, 0.05, 1000, true},
    // Shakuhachi: breathy and mellow, a slow, wavering onset.
    {"Shakuhachi", 1, 0, {{
        {31,  0,  0,  0,  0, 127,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,  24,  0,  3,  0,  0},
        {13,  0,  0,  8,  0,  56,  0,  1,  0,  0},
        {13,  0,  0,  8,  0,   5,  0,  1,  0,  2}}}, 0.05, 1000, true},
    // Whistle: almost a pure sine, a little waver.
    {"Whistle", 4, 0, {{
        {11,  0,  0,  8,  0,  60,  0,  1,  0,  0},
        {11,  0,  0,  8,  0,   7,  0,  1,  0,  1},
        {11,  0,  0,  8,  0,  80,  0,  1,  0,  0},
        {11,  0,  0,  8,  0,  63,  0,  2,  0,  0}}}, 0.05, 1000, true},
    // Ocarina: round and pure, a faint second harmonic.
    {"Ocarina", 4, 0, {{
        {17,  0,  0,  8,  0,  48,  0,  1,  0,  0},
        {17,  0,  0,  8,  0,   8,  0,  1,  0,  0},
        {17,  0,  0,  8,  0,  60,  0,  1,  0,  0},
        {17,  0,  0,  8,  0,  44,  0,  2,  0,  0}}}, 0.05, 1000, true},
};
// clang-format on

}  // namespace

void addgmpipes(std::vector<bankentry>& out) { addfm(out, "gm.", 72, rows); }

}  // namespace synth::presets
