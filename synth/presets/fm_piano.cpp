// FM bank: pianos, clavinets and harpsichords, fm.piano.1 to 20.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // An acoustic piano with a hard hammer attack.
    {"Aco Piano2 (Attack)", 4, 3, {{
        {31, 12,  4,  8,  7,  12,  1,  1,  1,  0},
        {31,  7,  4,  8,  3,   3,  1,  1,  1,  0},
        {31, 18,  6,  8, 10,  20,  1,  5,  5,  0},
        {31,  7,  4,  8,  3,   5,  1,  1,  5,  0}}}},
    // A backing clavinet: a funky, short, pulse-like pluck.
    {"Backing 1 (Clav.)", 4, 6, {{
        {31, 10,  6, 10,  4,  14,  1,  1,  0,  0},
        {31,  9,  6, 10,  4,   2,  1,  1,  0,  0},
        {31, 10,  6, 10,  4,  16,  1,  3,  0,  0},
        {31,  9,  6, 10,  4,   2,  1,  2,  0,  0}}}},
    // A clavinet for chords: a hollow, twangy pluck.
    {"Clav. coad", 4, 5, {{
        {31, 10,  6,  9,  5,  16,  1,  2,  0,  0},
        {31,  9,  6,  9,  4,   5,  1,  1,  0,  0},
        {31, 12,  6,  9,  6,  20,  1,  5,  0,  0},
        {31,  9,  6,  9,  4,   7,  1,  1,  0,  0}}}},
    // A deep piano: dark and full, a long ring.
    {"Deep Piano 1", 4, 2, {{
        {31,  9,  4,  7,  5,  20,  1,  1,  1,  0},
        {31,  6,  3,  7,  3,   5,  1,  1,  1,  0},
        {31, 14,  6,  7,  8,  28,  1,  3,  5,  0},
        {31,  6,  3,  7,  3,   7,  1,  1,  5,  0}}}},
    // A deep piano with more body and a softer hammer.
    {"Deep Piano 3", 4, 1, {{
        {31,  8,  4,  7,  4,  24,  1,  1,  1,  0},
        {31,  6,  3,  7,  3,   6,  1,  1,  1,  0},
        {31, 12,  6,  7,  8,  34,  1,  2,  5,  0},
        {31,  6,  3,  7,  3,   8,  1,  1,  5,  0}}}},
    // An electric piano: a soft tine and a warm body.
    {"E.piano #2", 4, 0, {{
        {31, 13,  6,  8,  8,  30,  1, 14,  0,  0},
        {31,  6,  3,  8,  3,   6,  1,  1,  0,  0},
        {31,  8,  4,  8,  4,  24,  1,  1,  7,  0},
        {31,  5,  3,  8,  2,   6,  1,  1,  7,  0}}}},
    // An electric piano with a brighter bark.
    {"E.piano #3", 4, 2, {{
        {31, 12,  6,  8,  7,  26,  1,  1,  0,  0},
        {31,  6,  3,  8,  3,   7,  1,  1,  0,  0},
        {31, 13,  6,  8,  8,  28,  1, 14,  7,  0},
        {31,  5,  3,  8,  2,   7,  1,  1,  7,  0}}}},
    // An electric piano with a stronger second harmonic.
    {"E.piano #4(2+)", 4, 1, {{
        {31, 10,  5,  8,  6,  24,  1,  2,  0,  0},
        {31,  6,  3,  8,  3,   8,  1,  1,  0,  0},
        {31, 13,  6,  8,  8,  30,  1, 14,  7,  0},
        {31,  5,  3,  8,  2,  10,  1,  1,  7,  0}}}},
    // A bell-like electric piano: a glassy strike over the tine.
    {"E.(Bell)Piano #5", 4, 0, {{
        {31,  9,  5,  7,  6,  24,  1,  7,  0,  0},
        {31,  7,  4,  7,  4,   6,  1,  2,  0,  0},
        {31,  8,  4,  7,  4,  26,  1,  1,  7,  0},
        {31,  6,  3,  7,  3,   6,  1,  1,  7,  0}}}},
    // An electric piano, mellow with a slight tremolo.
    {"E.Piano #6", 4, 0, {{
        {31, 13,  6,  8,  8,  32,  1, 14,  0,  0},
        {31,  6,  3,  8,  3,   6,  1,  1,  0,  1},
        {31,  8,  4,  8,  4,  28,  1,  1,  7,  0},
        {31,  5,  3,  8,  2,   6,  1,  1,  7,  1}}}},
    // An electric piano with a hard, metallic tine.
    {"E.Piano #7", 4, 2, {{
        {31, 11,  6,  8,  7,  22,  1,  9,  0,  0},
        {31,  6,  3,  8,  3,   5,  1,  1,  0,  0},
        {31,  9,  4,  8,  5,  24,  1,  1,  7,  0},
        {31,  5,  3,  8,  2,   7,  1,  1,  7,  0}}}},
    // A harpsichord for chords: bright with a four-foot register.
    {"Harpci chord 1", 4, 5, {{
        {31,  8,  5,  9,  3,  14,  1,  2,  0,  0},
        {31,  8,  5,  9,  3,   3,  1,  1,  0,  0},
        {31,  9,  5,  9,  3,  16,  1,  5,  0,  0},
        {31,  8,  5,  9,  3,   7,  1,  2,  0,  0}}}},
    // A second harpsichord: thinner and more nasal.
    {"Harpci 2", 3, 5, {{
        {31,  8,  5,  9,  3,  18,  1,  1,  0,  0},
        {31,  8,  5,  9,  4,  18,  1,  3,  0,  0},
        {31,  8,  5,  9,  3,  14,  1,  4,  0,  0},
        {31,  8,  5,  9,  3,   0,  1,  1,  0,  0}}}},
    // A piano with its hammer and string pairs as they were first set.
    {"Piano1 (ML1,10,05,01)", 4, 3, {{
        {31, 10,  4,  8,  6,  18,  1,  1,  0,  0},
        {31,  7,  4,  8,  3,   3,  1,  1,  0,  0},
        {31, 18,  7,  8, 10,  24,  1, 10,  0,  0},
        {31,  7,  4,  8,  3,   7,  1,  5,  0,  0}}}},
    // A bright piano, closely miked.
    {"Piano3", 4, 4, {{
        {31,  9,  4,  8,  5,  14,  1,  1,  1,  0},
        {31,  7,  4,  8,  3,   3,  1,  1,  1,  0},
        {31, 13,  5,  8,  6,  22,  1,  3,  5,  0},
        {31,  7,  4,  8,  3,   4,  1,  1,  5,  0}}}},
    // A mellow piano, the lid down.
    {"Piano4", 4, 2, {{
        {31, 11,  4,  8,  6,  22,  1,  1,  1,  0},
        {31,  7,  4,  8,  3,   5,  1,  1,  1,  0},
        {31, 16,  6,  8,  8,  30,  1,  7,  5,  0},
        {31,  7,  4,  8,  3,   7,  1,  1,  5,  0}}}},
    // A digital piano: clean and even, a little glassy.
    {"Digital Piano #5", 4, 2, {{
        {31, 10,  5,  8,  6,  20,  1,  1,  0,  0},
        {31,  7,  4,  8,  3,   4,  1,  1,  0,  0},
        {31, 12,  6,  8,  7,  26,  1,  5,  0,  0},
        {31,  7,  4,  8,  3,  10,  1,  2,  0,  0}}}},
    // A piano voiced for the high register: light and sparkling.
    {"Piano 6 High-tone", 4, 3, {{
        {31, 10,  4,  8,  6,  16,  2,  1,  3,  0},
        {31,  8,  4,  8,  3,   2,  2,  1,  3,  0},
        {31, 14,  6,  8,  7,  24,  2,  4,  7,  0},
        {31,  8,  4,  8,  3,   2,  2,  2,  7,  0}}}},
    // A harpsichord whose upper register sways against the lower.
    {"Panning Harpci", 4, 5, {{
        {31,  8,  5,  9,  3,  16,  1,  2,  0,  0},
        {31,  8,  5,  9,  3,   2,  1,  1,  0,  0},
        {31,  9,  5,  9,  3,  18,  1,  4,  0,  2},
        {31,  8,  5,  9,  3,   6,  1,  2,  0,  2}}}},
    // A harpsichord chord voice: full, with a buzzing edge.
    {"Yam Harpci chord", 4, 6, {{
        {31,  8,  5,  9,  3,  16,  1,  1,  0,  0},
        {31,  8,  5,  9,  3,   2,  1,  1,  0,  0},
        {31,  9,  5,  9,  3,  14,  1,  6,  0,  0},
        {31,  8,  5,  9,  3,   5,  1,  2,  0,  0}}}},
};
// clang-format on

}  // namespace

void addfmpiano(std::vector<bankentry>& out) { addfm(out, "fm.piano.", 1, rows); }

}  // namespace synth::presets
