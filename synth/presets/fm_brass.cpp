// FM bank: brass, fm.brass.1 to 20.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Brass and strings in one: a brassy pair over a slow bowed pair.
    {"Brass strings", 4, 5, {{
        {24,  6,  0,  7,  2,  14,  1,  1,  0,  0},
        {26,  0,  0,  7,  0,  12,  1,  1,  0,  0},
        {18,  0,  0,  6,  0,  16,  1,  1,  7,  0},
        {18,  0,  0,  6,  0,  12,  1,  1,  7,  0}}}},
    // A muted electric trumpet: thin and nasal.
    {"E.mute Trampet", 3, 3, {{
        {26,  0,  0,  8,  0,  20,  1,  1,  0,  0},
        {26,  0,  0,  8,  0,  16,  1,  3,  0,  0},
        {26,  0,  0,  8,  0,  18,  1,  4,  0,  0},
        {27,  0,  0,  8,  0,   8,  1,  1,  0,  0}}}},
    // A horn: mellow, speaking slowly.
    {"HORN 2", 3, 2, {{
        {20,  0,  0,  7,  0,  24,  1,  1,  0,  0},
        {20,  0,  0,  7,  0,  26,  1,  1,  0,  0},
        {19,  0,  0,  7,  0,  18,  1,  1,  0,  0},
        {21,  0,  0,  7,  0,   8,  1,  1,  0,  0}}}},
    // An alpine horn: a long, hollow, wooden call.
    {"Alpine Horn #3", 3, 1, {{
        {17,  0,  0,  6,  0,  26,  0,  1,  0,  0},
        {17,  0,  0,  6,  0,  30,  0,  2,  0,  0},
        {16,  0,  0,  6,  0,  20,  0,  1,  0,  0},
        {18,  0,  0,  6,  0,   0,  0,  1,  0,  1}}}},
    // A lead brass: a bright, biting brass for melodies.
    {"Lead brass", 3, 5, {{
        {27,  6,  0,  8,  2,  16,  1,  1,  0,  0},
        {27,  6,  0,  8,  2,  14,  1,  1,  0,  0},
        {25,  6,  0,  8,  2,  10,  1,  1,  0,  0},
        {28,  0,  0,  8,  0,   7,  1,  1,  0,  0}}}},
    // An ordinary horn section tone.
    {"Normal HORN", 3, 3, {{
        {22,  0,  0,  7,  0,  20,  1,  1,  0,  0},
        {22,  0,  0,  7,  0,  22,  1,  1,  0,  0},
        {20,  0,  0,  7,  0,  16,  1,  1,  0,  0},
        {23,  0,  0,  7,  0,   4,  1,  1,  0,  0}}}},
    // A synthetic oboe: nasal and reedy, from the brass bank.
    {"Synth Oboe", 3, 3, {{
        {26,  0,  0,  8,  0,  18,  1,  1,  0,  0},
        {26,  0,  0,  8,  0,  12,  1,  3,  0,  0},
        {26,  0,  0,  8,  0,  14,  1,  2,  0,  0},
        {27,  0,  0,  8,  0,   8,  1,  1,  0,  0}}}},
    // A second oboe: reedier, a little darker.
    {"Oboe 2", 3, 4, {{
        {25,  0,  0,  8,  0,  20,  1,  1,  0,  0},
        {25,  0,  0,  8,  0,  16,  1,  2,  0,  0},
        {25,  0,  0,  8,  0,  14,  1,  3,  0,  0},
        {26,  0,  0,  8,  0,   7,  1,  1,  0,  1}}}},
    // Brass with a hard, resonant attack (q2).
    {"Attack Brass (q2)", 3, 5, {{
        {31, 12,  0,  8,  6,  10,  1,  1,  0,  0},
        {31, 10,  0,  8,  6,  10,  1,  3,  0,  0},
        {28,  6,  0,  8,  2,   8,  1,  1,  0,  0},
        {31,  0,  0,  8,  0,   8,  1,  1,  0,  0}}}},
    // A saxophone: reedy and breathy.
    {"SAX", 2, 5, {{
        {25,  0,  0,  8,  0,  18,  1,  1,  0,  0},
        {25,  0,  0,  8,  0,  24,  1,  2,  0,  0},
        {25,  0,  0,  8,  0,  16,  1,  1,  0,  0},
        {26,  0,  0,  8,  0,   6,  1,  1,  0,  1}}}},
    // A soft brass for leads: round, with a gentle bloom.
    {"Soft brass(lead)", 3, 2, {{
        {22,  0,  0,  7,  0,  24,  1,  1,  0,  0},
        {22,  0,  0,  7,  0,  22,  1,  1,  0,  0},
        {20,  0,  0,  7,  0,  18,  1,  1,  0,  0},
        {24,  0,  0,  7,  0,   8,  1,  1,  0,  0}}}},
    // An old synth brass: a detuned saw pair with a filter swell.
    {"Synth Brass 1 OLD", 4, 6, {{
        {24, 10,  0,  8,  4,   8,  0,  1,  3,  0},
        {27,  0,  0,  8,  0,   9,  0,  1,  3,  0},
        {24, 10,  0,  8,  4,  10,  0,  1,  7,  0},
        {27,  0,  0,  8,  0,   9,  0,  1,  7,  0}}}},
    // An old synth brass, mellower, slower swell.
    {"Synth Brass 2 OLD", 4, 4, {{
        {19,  8,  0,  7,  3,  12,  0,  1,  3,  0},
        {22,  0,  0,  7,  0,  10,  0,  1,  3,  0},
        {19,  8,  0,  7,  3,  14,  0,  1,  7,  0},
        {22,  0,  0,  7,  0,  10,  0,  1,  7,  0}}}},
    // Synth brass with an octave layer.
    {"Synth Brass 3", 4, 5, {{
        {24,  9,  0,  8,  4,  10,  0,  1,  0,  0},
        {26,  0,  0,  8,  0,   8,  0,  1,  0,  0},
        {24,  9,  0,  8,  4,  14,  0,  2,  3,  0},
        {26,  0,  0,  8,  0,  12,  0,  2,  3,  0}}}},
    // A punchy synth brass stab.
    {"Synth Brass #4", 4, 6, {{
        {31, 12,  0,  9,  6,   6,  0,  1,  3,  0},
        {31,  8,  0,  9,  3,   5,  0,  1,  3,  0},
        {31, 12,  0,  9,  6,   8,  0,  1,  7,  0},
        {31,  8,  0,  9,  3,   5,  0,  1,  7,  0}}}},
    // A long synth brass: a slow swell and a long release.
    {"Syn.Brass 5(long)", 4, 5, {{
        {16,  8,  0,  5,  3,  10,  0,  1,  3,  0},
        {18,  0,  0,  5,  0,  10,  0,  1,  3,  0},
        {16,  8,  0,  5,  3,  12,  0,  1,  7,  0},
        {18,  0,  0,  5,  0,  10,  0,  1,  7,  0}}}},
    // A bright synth brass: the filter swell opens wide.
    {"Synth Brass 6", 4, 6, {{
        {26,  6,  0,  8,  2,  14,  0,  1,  3,  0},
        {27,  0,  0,  8,  0,  11,  0,  1,  3,  0},
        {26,  6,  0,  8,  2,  18,  0,  2,  7,  0},
        {27,  0,  0,  8,  0,  13,  0,  1,  7,  0}}}},
    // A trumpet: bright, with a brassy bloom.
    {"Trumpet", 3, 4, {{
        {26,  6,  0,  8,  2,  18,  1,  1,  0,  0},
        {26,  6,  0,  8,  2,  16,  1,  1,  0,  0},
        {23,  6,  0,  8,  2,  10,  1,  1,  0,  0},
        {27,  0,  0,  8,  0,   9,  1,  1,  0,  0}}}},
    // A second trumpet: a brassier, harder edge.
    {"Trumpet 2", 3, 5, {{
        {27,  6,  0,  8,  2,  14,  1,  1,  0,  0},
        {27,  6,  0,  8,  2,  12,  1,  2,  0,  0},
        {24,  6,  0,  8,  2,  10,  1,  1,  0,  0},
        {28,  0,  0,  8,  0,   7,  1,  1,  0,  0}}}},
    // Two horns together, a few cents apart.
    {"Twin Horn (or OL=25)", 4, 3, {{
        {21,  0,  0,  7,  0,  20,  1,  1,  3,  0},
        {22,  0,  0,  7,  0,  10,  1,  1,  3,  0},
        {21,  0,  0,  7,  0,  20,  1,  1,  7,  0},
        {22,  0,  0,  7,  0,  10,  1,  1,  7,  0}}}},
};
// clang-format on

}  // namespace

void addfmbrass(std::vector<bankentry>& out) { addfm(out, "fm.brass.", 1, rows); }

}  // namespace synth::presets
