// FM bank: bells and mallets, fm.bell.1 to 18.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // A calm bell: soft strike, partials near 2, 3, 5 and 7 times the note, a long ring.
    {"Calm Bell", 4, 0, {{
        {31,  6,  3,  5,  4,  36,  1,  5,  0,  0},
        {31,  5,  2,  5,  2,   6,  1,  2,  0,  0},
        {31,  8,  3,  5,  5,  42,  1,  7,  3,  0},
        {31,  6,  3,  5,  3,  12,  1,  3,  3,  0}}}},
    // A Chinese bell struck twice over: two clangorous pairs, beating.
    {"China Bell Double", 4, 2, {{
        {31,  5,  3,  5,  3,  26,  1,  7,  3,  0},
        {31,  5,  2,  5,  2,   7,  1,  2,  3,  0},
        {31,  6,  3,  5,  4,  30,  1,  9,  7,  0},
        {31,  5,  2,  5,  2,   9,  1,  3,  7,  0}}}},
    // A church bell: a heavy strike and a long, low, beating hum.
    {"Church Bell", 4, 1, {{
        {31,  8,  2,  4,  3,  28,  0,  5,  3,  0},
        {31,  7,  2,  4,  2,   6,  0,  2,  3,  0},
        {31,  9,  3,  4,  4,  32,  0,  7,  7,  0},
        {31,  7,  2,  4,  2,  10,  0,  5,  7,  0}}}},
    // A second church bell: brighter strike tone, longer hum.
    {"Church Bell 2", 4, 2, {{
        {31,  6,  2,  4,  3,  24,  0,  7,  3,  0},
        {31,  6,  2,  4,  2,   8,  0,  2,  3,  0},
        {31,  7,  3,  4,  4,  30,  0,  9,  7,  0},
        {31,  5,  1,  4,  2,  10,  0,  3,  7,  0}}}},
    // A glockenspiel: small bright bars, sparse high partials.
    {"Glocken 1", 4, 0, {{
        {31,  8,  4,  6,  4,  30,  2,  5,  0,  0},
        {31,  6,  3,  6,  2,   4,  2,  2,  0,  0},
        {31, 10,  5,  6,  5,  36,  2, 11,  0,  0},
        {31,  8,  4,  6,  3,   5,  2,  7,  0,  0}}}},
    // A harp: a clear pluck ringing long.
    {"Harp #1", 4, 1, {{
        {31, 12,  5,  6,  8,  32,  1,  1,  0,  0},
        {31,  7,  4,  6,  3,   3,  1,  1,  0,  0},
        {31, 14,  6,  6, 10,  40,  1,  3,  0,  0},
        {31,  8,  4,  6,  4,  11,  1,  2,  0,  0}}}},
    // A brighter harp with a glassy touch.
    {"Harp #2", 4, 2, {{
        {31, 11,  5,  6,  7,  28,  1,  1,  0,  0},
        {31,  7,  4,  6,  3,   3,  1,  1,  0,  0},
        {31, 12,  6,  6,  8,  36,  1,  5,  0,  0},
        {31,  8,  4,  6,  4,  11,  1,  2,  0,  0}}}},
    // Kirakira, "sparkle": tiny glittering bells high above the note.
    {"Kirakira", 4, 0, {{
        {31,  8,  4,  6,  5,  32,  2,  9,  0,  0},
        {31,  7,  4,  6,  3,   0,  2,  4,  0,  3},
        {31,  9,  5,  6,  6,  36,  2, 13,  0,  0},
        {31,  8,  4,  6,  4,   0,  2,  6,  3,  3}}}},
    // A marimba: a soft wooden knock, fundamental and fourth partial.
    {"Marimba", 4, 0, {{
        {31, 20, 10,  8, 15,  24,  1,  1,  0,  0},
        {31, 10,  6,  8,  4,   0,  1,  1,  0,  0},
        {31, 14,  8,  8,  8,  48,  1,  1,  0,  0},
        {31, 14,  8,  8,  8,   0,  1,  4,  0,  0}}}},
    // An old, dull bell: a dark strike, a short cracked ring.
    {"Old Bell", 4, 3, {{
        {31,  8,  4,  6,  5,  24,  1,  5,  0,  0},
        {31,  7,  4,  6,  3,   3,  1,  2,  0,  0},
        {31,  9,  5,  6,  6,  28,  1,  7,  3,  0},
        {31,  8,  4,  6,  4,   7,  1,  2,  3,  0}}}},
    // A percussive bell: a hard strike that fades quickly.
    {"Percus. Bell", 4, 0, {{
        {31, 12,  6,  7,  7,  28,  1,  7,  0,  0},
        {31, 11,  6,  7,  5,   0,  1,  2,  0,  0},
        {31, 14,  7,  7,  8,  34,  1,  9,  0,  0},
        {31, 11,  6,  7,  5,   0,  1,  3,  0,  0}}}},
    // A pretty bell: light, clear and sweet.
    {"Pretty Bell", 4, 0, {{
        {31,  7,  4,  6,  5,  24,  1,  5,  0,  0},
        {31,  6,  3,  6,  3,   5,  1,  2,  0,  0},
        {31,  8,  4,  6,  5,  26,  1,  7,  0,  0},
        {31,  7,  3,  6,  4,  11,  1,  4,  3,  0}}}},
    // A synth bell: a clean electronic chime.
    {"Synth Bell #0", 4, 0, {{
        {31,  7,  3,  6,  4,  30,  0,  5,  0,  0},
        {31,  6,  3,  6,  3,   9,  0,  2,  0,  0},
        {31,  8,  4,  6,  5,  34,  0,  5,  0,  0},
        {31,  6,  3,  6,  3,  13,  0,  3,  0,  0}}}},
    // A synth bell pitched for the fifth octave: bright and ringing.
    {"Synth Bell #1 o5", 4, 0, {{
        {31,  7,  3,  6,  4,  26,  1,  7,  0,  0},
        {31,  6,  3,  6,  3,   5,  1,  2,  0,  0},
        {31,  9,  4,  6,  5,  30,  1, 11,  0,  0},
        {31,  7,  3,  6,  3,   9,  1,  4,  0,  0}}}},
    // A second synth bell: glassy, with a tremble.
    {"Synth Bell 2", 4, 0, {{
        {31,  7,  3,  6,  4,  30,  1,  5,  0,  0},
        {31,  6,  3,  6,  3,   4,  1,  2,  0,  2},
        {31,  8,  4,  6,  5,  34,  1,  9,  0,  0},
        {31,  6,  3,  6,  3,   8,  1,  3,  0,  2}}}},
    // A vibraphone: metal bars with a swaying motor tremolo.
    {"Viberaphone", 4, 0, {{
        {31,  9,  4,  6,  6,  40,  1,  1,  0,  0},
        {31,  6,  3,  6,  3,   1,  1,  1,  0,  2},
        {31, 12,  5,  6,  6,  48,  1,  1,  0,  0},
        {31, 10,  5,  6,  5,   1,  1,  4,  0,  2}}}},
    // Twin marimbas, a little apart: a wooden knock with a beating ring.
    {"Twin Marinba", 4, 0, {{
        {31, 20, 10,  8, 15,  26,  1,  1,  3,  0},
        {31, 10,  6,  8,  4,   2,  1,  1,  3,  0},
        {31, 20, 10,  8, 15,  26,  1,  1,  7,  0},
        {31, 10,  6,  8,  4,   2,  1,  1,  7,  0}}}},
    // A big bell with a long clangorous end.
    {"Bellend", 4, 2, {{
        {31,  8,  2,  4,  3,  24,  0,  7,  0,  0},
        {31,  7,  2,  4,  2,   6,  0,  2,  0,  0},
        {31,  9,  2,  4,  3,  28,  0, 11,  3,  0},
        {31,  7,  2,  4,  2,   8,  0,  3,  3,  0}}}},
};
// clang-format on

}  // namespace

void addfmbell(std::vector<bankentry>& out) { addfm(out, "fm.bell.", 1, rows); }

}  // namespace synth::presets
