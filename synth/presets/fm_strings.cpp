// FM bank: strings, pads, voices and accordions, fm.strings.1 to 25.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // An accordion: two reed banks in musette, bright and beating.
    {"Accordion1", 4, 5, {{
        {24,  0,  0,  9,  0,  18,  0,  1,  3,  0},
        {24,  0,  0,  9,  0,   9,  0,  1,  3,  1},
        {24,  0,  0,  9,  0,  20,  0,  3,  7,  0},
        {24,  0,  0,  9,  0,  11,  0,  1,  7,  1}}}},
    // A second accordion: darker reeds, a dry tuning.
    {"Accordion2", 4, 4, {{
        {24,  0,  0,  9,  0,  22,  0,  1,  0,  0},
        {24,  0,  0,  9,  0,  11,  0,  1,  0,  0},
        {24,  0,  0,  9,  0,  24,  0,  2,  0,  0},
        {24,  0,  0,  9,  0,  13,  0,  1,  0,  0}}}},
    // A third accordion: the wet musette, with a bellows sway.
    {"Accordion3", 4, 5, {{
        {23,  0,  0,  9,  0,  20,  0,  1,  3,  0},
        {23,  0,  0,  9,  0,   6,  0,  1,  3,  2},
        {23,  0,  0,  9,  0,  20,  0,  1,  7,  0},
        {23,  0,  0,  9,  0,   6,  0,  1,  7,  2}}}},
    // A chorus of voices on "ooh", slow and swaying.
    {"Chorus #2(Voice)", 7, 0, {{
        {17,  0,  0,  6,  0,  11,  0,  1,  3,  1},
        {17,  0,  0,  6,  0,  11,  0,  1,  7,  1},
        {17,  0,  0,  6,  0,  25,  0,  2,  3,  0},
        {17,  0,  0,  6,  0,  35,  0,  3,  7,  0}}}},
    // A chorus of voices on "aah", brighter.
    {"Chorus #3", 7, 0, {{
        {16,  0,  0,  6,  0,  12,  0,  1,  3,  1},
        {16,  0,  0,  6,  0,  16,  0,  2,  7,  0},
        {16,  0,  0,  6,  0,  16,  0,  3,  3,  1},
        {16,  0,  0,  6,  0,  24,  0,  4,  7,  0}}}},
    // A chorus of breathy voices.
    {"Chorus #4", 6, 7, {{
        {31,  0,  0,  0,  0,   6,  0, 11,  0,  0},
        {16,  0,  0,  6,  0,  56,  0,  1,  0,  1},
        {16,  0,  0,  6,  0,   8,  0,  1,  3,  1},
        {16,  0,  0,  6,  0,  18,  0,  2,  7,  0}}}},
    // A full string section: two detuned bowed tones.
    {"F.Strings 1", 4, 5, {{
        {20,  0,  0,  6,  0,  18,  1,  1,  3,  0},
        {18,  0,  0,  6,  0,  10,  1,  1,  3,  0},
        {20,  0,  0,  6,  0,  20,  1,  1,  7,  0},
        {18,  0,  0,  6,  0,  10,  1,  1,  7,  0}}}},
    // A full string section, darker and slower.
    {"F.Strings 2", 4, 4, {{
        {16,  0,  0,  5,  0,  22,  1,  1,  3,  0},
        {15,  0,  0,  5,  0,   8,  1,  1,  3,  0},
        {16,  0,  0,  5,  0,  24,  1,  1,  7,  0},
        {15,  0,  0,  5,  0,   8,  1,  1,  7,  0}}}},
    // A full string section, bright with an octave.
    {"F.Strings 3", 4, 5, {{
        {20,  0,  0,  6,  0,  16,  1,  1,  3,  0},
        {18,  0,  0,  6,  0,  10,  1,  1,  3,  0},
        {20,  0,  0,  6,  0,  20,  1,  2,  7,  0},
        {18,  0,  0,  6,  0,  14,  1,  2,  7,  0}}}},
    // Low strings: cellos and basses, heavy and slow.
    {"F.Strings 4 (low)", 4, 4, {{
        {16,  0,  0,  5,  0,  20,  0,  1,  3,  0},
        {15,  0,  0,  5,  0,  10,  0,  1,  3,  0},
        {16,  0,  0,  5,  0,  24,  0,  1,  7,  0},
        {15,  0,  0,  5,  0,  12,  0,  0,  7,  0}}}},
    // A plucked string like a koto: bright and clipped.
    {"Pizzicate#1(KOTO2)", 4, 3, {{
        {31, 12,  6,  8,  7,  18,  1,  1,  0,  0},
        {31, 10,  6,  8,  5,   1,  1,  1,  0,  0},
        {31, 14,  7,  8,  8,  22,  1,  3,  0,  0},
        {31, 10,  6,  8,  5,   1,  1,  2,  0,  0}}}},
    // A soundtrack pad: a dark, slow, cinematic swell.
    {"sound truck modoki", 4, 3, {{
        {12,  0,  0,  4,  0,  28,  0,  1,  3,  0},
        {12,  0,  0,  4,  0,   7,  0,  1,  3,  1},
        {10,  0,  0,  4,  0,  34,  0,  3,  7,  0},
        {11,  0,  0,  4,  0,   9,  0,  1,  7,  0}}}},
    // Strings: a single warm section.
    {"Strings", 4, 5, {{
        {21,  0,  0,  6,  0,  18,  1,  1,  0,  0},
        {19,  0,  0,  6,  0,   9,  1,  1,  0,  0},
        {21,  0,  0,  6,  0,  22,  1,  2,  0,  0},
        {19,  0,  0,  6,  0,  15,  1,  1,  3,  0}}}},
    // A synth accordion: a square reed pair, buzzy.
    {"Synth Accordion", 4, 3, {{
        {25,  0,  0,  9,  0,  16,  0,  2,  3,  0},
        {25,  0,  0,  9,  0,   9,  0,  1,  3,  0},
        {25,  0,  0,  9,  0,  20,  0,  2,  7,  0},
        {25,  0,  0,  9,  0,  11,  0,  1,  7,  0}}}},
    // A phaser synth: a swirling, sweeping saw pad.
    {"Phaser synthe.", 4, 6, {{
        {20,  0,  0,  6,  0,  18,  0,  1,  0,  3},
        {20,  0,  0,  6,  0,   7,  0,  1,  0,  0},
        {20,  0,  0,  6,  0,  22,  0,  1,  3,  2},
        {20,  0,  0,  6,  0,   9,  0,  1,  3,  0}}}},
    // A feedback synth pad: raw and buzzing.
    {"FB Synth.", 2, 6, {{
        {20,  0,  0,  6,  0,  20,  0,  1,  0,  0},
        {20,  0,  0,  6,  0,  32,  0,  3,  0,  0},
        {20,  0,  0,  6,  0,  24,  0,  1,  0,  0},
        {20,  0,  0,  6,  0,   9,  0,  1,  0,  0}}}},
    // Synth strings: a bright, airy string machine.
    {"Synth Strings MB", 4, 6, {{
        {22,  0,  0,  6,  0,  16,  0,  1,  3,  0},
        {20,  0,  0,  6,  0,  13,  0,  1,  3,  0},
        {22,  0,  0,  6,  0,  18,  0,  1,  7,  0},
        {20,  0,  0,  6,  0,  13,  0,  1,  7,  0}}}},
    // Synth strings: softer, shimmering.
    {"Synth Strings #2", 4, 4, {{
        {18,  0,  0,  6,  0,  20,  0,  1,  3,  1},
        {17,  0,  0,  6,  0,   9,  0,  1,  3,  1},
        {18,  0,  0,  6,  0,  22,  0,  2,  7,  0},
        {17,  0,  0,  6,  0,  11,  0,  1,  7,  0}}}},
    // A sweep pad: the brightness opens slowly as it is held.
    {"Synth.Sweep Pad #1", 4, 5, {{
        {11,  0,  0,  5,  0,  16,  0,  1,  3,  0},
        {18,  0,  0,  5,  0,  12,  0,  1,  3,  0},
        {10,  0,  0,  5,  0,  18,  0,  2,  7,  0},
        {18,  0,  0,  5,  0,  14,  0,  1,  7,  0}}}},
    // Twin synths, calm: two soft voices a few cents apart.
    {"Twin synth. #1 Calm", 4, 1, {{
        {18,  0,  0,  6,  0,  32,  0,  1,  3,  0},
        {18,  0,  0,  6,  0,  10,  0,  1,  3,  0},
        {18,  0,  0,  6,  0,  34,  0,  1,  7,  0},
        {18,  0,  0,  6,  0,  10,  0,  1,  7,  0}}}},
    // Twin synths with feedback: buzzier.
    {"Twin synth. #2 FB", 4, 5, {{
        {20,  0,  0,  6,  0,  20,  0,  1,  3,  0},
        {20,  0,  0,  6,  0,   9,  0,  1,  3,  0},
        {20,  0,  0,  6,  0,  22,  0,  1,  7,  0},
        {20,  0,  0,  6,  0,   9,  0,  1,  7,  0}}}},
    // Twin synths with heavy feedback and an octave.
    {"Twin synth. #3 FB", 4, 6, {{
        {20,  0,  0,  6,  0,  18,  0,  1,  3,  0},
        {20,  0,  0,  6,  0,  10,  0,  1,  3,  0},
        {20,  0,  0,  6,  0,  20,  0,  2,  7,  0},
        {20,  0,  0,  6,  0,  14,  0,  2,  7,  0}}}},
    // A vocoder voice: robotic vowels, buzzy and nasal.
    {"Vocoder voice1", 3, 5, {{
        {24,  0,  0,  7,  0,  24,  0,  1,  0,  0},
        {24,  0,  0,  7,  0,  24,  0,  3,  0,  2},
        {24,  0,  0,  7,  0,  22,  0,  5,  0,  0},
        {24,  0,  0,  7,  0,   7,  0,  1,  0,  1}}}},
    // A sung voice for o3 to o5: soft, with a gentle waver.
    {"Voice o3-o5", 4, 2, {{
        {20,  0,  0,  6,  0,  28,  0,  3,  0,  0},
        {20,  0,  0,  6,  0,  10,  0,  1,  0,  1},
        {20,  0,  0,  6,  0,  34,  0,  1,  3,  0},
        {20,  0,  0,  6,  0,  12,  0,  2,  3,  1}}}},
    // The sung voice, brighter and closer.
    {"Voice' o3-o5", 4, 3, {{
        {21,  0,  0,  6,  0,  24,  0,  3,  0,  0},
        {21,  0,  0,  6,  0,  11,  0,  1,  0,  1},
        {21,  0,  0,  6,  0,  30,  0,  2,  3,  0},
        {21,  0,  0,  6,  0,  13,  0,  1,  3,  1}}}},
};
// clang-format on

}  // namespace

void addfmstrings(std::vector<bankentry>& out) { addfm(out, "fm.strings.", 1, rows); }

}  // namespace synth::presets
