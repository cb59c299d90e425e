// General-MIDI-style sound effects, programs 120 to 127.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Fret noise: a short squeak of a finger on a wound string.
    {"Fret Noise", 6, 7, {{
        {31,  0,  0,  0,  0,   0,  0,  9,  0,  0},
        {28, 13, 12, 10, 12,   3,  0,  5,  0,  0},
        {28, 14, 12, 10, 15,   3,  0,  7,  0,  0},
        {31, 15, 14, 10, 15,   6,  0,  1,  0,  0}}}},
    // Breath noise: a gentle rush of air.
    {"Breath Noise", 6, 7, {{
        {31,  0,  0,  0,  0,   0,  0,  8,  0,  0},
        {20,  0,  0,  8,  0,   9,  0,  3,  0,  1},
        {20,  0,  0,  8,  0,  15,  0,  5,  0,  0},
        {20,  0,  0,  8,  0,  63,  0,  1,  0,  0}}}, 0.6, 5000},
    // Seashore: a slow surf of dark noise washing in and out.
    {"Seashore", 5, 7, {{
        {31,  0,  0,  0,  0,   0,  0,  3,  0,  0},
        {12,  0,  0,  4,  0,   5,  0,  1,  0,  3},
        {12,  0,  0,  4,  0,   9,  0,  2,  0,  2},
        {12,  0,  0,  4,  0,  13,  0,  4,  0,  3}}}},
    // Tweet: a bird's chirp, a high warbling whistle.
    {"Tweet", 4, 0, {{
        {31, 14,  8,  8, 10,  14,  0,  1,  0,  3},
        {31, 12,  0,  8,  2,   1,  0,  4,  0,  3},
        {31, 16,  8,  8, 12,  20,  0,  2,  0,  0},
        {31, 12,  0,  8,  2,   1,  0,  6,  0,  3}}}},
    // Telephone: the trembling ring of an old phone bell.
    {"Telephone", 4, 0, {{
        {31,  0,  0,  9,  0,  28,  0,  7,  0,  0},
        {31,  0,  0,  9,  0,   6,  0,  3,  0,  3},
        {31,  0,  0,  9,  0,  32,  0,  9,  0,  0},
        {31,  0,  0,  9,  0,   8,  0,  4,  3,  3}}}},
    // Helicopter: chopping blades over an engine rumble.
    {"Helicopter", 5, 7, {{
        {31,  0,  0,  0,  0,   0,  0,  2,  0,  0},
        { 8,  0,  0,  8,  0,   5,  0,  1,  0,  3},
        { 8,  0,  0,  8,  0,   9,  0,  0,  0,  3},
        { 8,  0,  0,  8,  0,  15,  0,  3,  0,  3}}}},
    // Applause: a crowd's steady crackle of hands.
    {"Applause", 6, 7, {{
        {31,  0,  0,  0,  0,   0,  0, 15,  0,  0},
        {10,  0,  0,  4,  0,   9,  0, 11,  0,  2},
        {10,  0,  0,  4,  0,  11,  0, 15,  3,  3},
        {10,  0,  0,  4,  0,  11,  0, 13,  7,  2}}}},
    // Gunshot: a sharp blast of noise and a short boom.
    {"Gunshot", 5, 7, {{
        {31,  0,  0,  0,  0,   0,  0, 12,  0,  0},
        {31, 14,  9, 10, 10,   3,  0,  6,  0,  0},
        {31, 12,  8, 10,  8,   3,  0,  1,  0,  0},
        {31, 16, 10, 10, 12,   4,  0, 15,  0,  0}}}},
};
// clang-format on

}  // namespace

void addgmsoundeffects(std::vector<bankentry>& out) {
  const std::size_t first = out.size();
  addfm(out, "gm.", 120, rows);
  // Surf, wind, rotors and crowds are the noise of folded feedback: left unlimited, as drums are.
  for (std::size_t i = first; i < out.size(); ++i) out[i].p.bandlimited = false;
}

}  // namespace synth::presets
