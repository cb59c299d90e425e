// FM bank: guitars, fm.guitar.1 to 18.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // A guitar picked softly: warm and mellow.
    {"Guitar VeloLow", 4, 2, {{
        {31, 12,  6,  8,  8,  24,  1,  1,  0,  0},
        {31,  8,  5,  8,  3,   7,  1,  1,  0,  0},
        {31, 16,  7,  8, 10,  32,  1,  3,  0,  0},
        {31,  8,  5,  8,  3,   9,  1,  1,  0,  0}}}},
    // The same guitar picked hard: bright and twangy.
    {"Guitar VeloHigh", 4, 4, {{
        {31, 10,  5,  8,  6,  14,  1,  1,  0,  0},
        {31,  8,  5,  8,  3,   5,  1,  1,  0,  0},
        {31, 14,  7,  8,  8,  18,  1,  3,  0,  0},
        {31,  8,  5,  8,  3,   7,  1,  1,  0,  0}}}},
    // An acoustic guitar: a bright steel pluck with body.
    {"A.Guitar #3", 4, 3, {{
        {31, 10,  5,  7,  6,  16,  1,  1,  0,  0},
        {31,  8,  5,  7,  3,   5,  1,  1,  0,  0},
        {31, 12,  6,  7,  6,  22,  1,  5,  0,  0},
        {31,  8,  5,  7,  3,   8,  1,  2,  0,  0}}}},
    // A cutting electric guitar: bright rhythm chops, short.
    {"Cutting E.Guitar", 4, 5, {{
        {31, 12,  5, 10,  6,  12,  1,  1,  0,  0},
        {31, 10,  6, 10,  5,   2,  1,  1,  0,  0},
        {31, 14,  6, 10,  8,  16,  1,  3,  0,  0},
        {31, 10,  6, 10,  5,   2,  1,  1,  0,  0}}}},
    // An old distorted synth guitar: buzzy and sustained.
    {"Dis. Synth (old)", 1, 6, {{
        {31,  4,  2,  8,  3,  18,  0,  1,  0,  0},
        {31,  4,  2,  8,  3,  22,  0,  2,  0,  0},
        {31,  4,  2,  8,  2,  16,  0,  1,  0,  0},
        {31,  2,  1,  8,  1,   8,  0,  1,  0,  0}}}},
    // A dragging, spiky distorted guitar.
    {"Dra-spi-Dis.G.", 0, 6, {{
        {31,  4,  2,  8,  2,  16,  1,  1,  0,  0},
        {31,  5,  2,  8,  3,  16,  1,  3,  0,  0},
        {31,  4,  1,  8,  2,  18,  1,  1,  0,  0},
        {31,  3,  1,  8,  2,   6,  1,  1,  0,  0}}}},
    // A distorted guitar, the softer of a pair.
    {"Dis.Guitar 3-", 3, 6, {{
        {31,  4,  2,  8,  2,  22,  1,  1,  0,  0},
        {31,  4,  2,  8,  2,  22,  1,  1,  0,  0},
        {31,  6,  2,  8,  3,  24,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,   7,  1,  1,  0,  0}}}},
    // The harder of the pair: more drive.
    {"Dis.Guitar 3+", 3, 7, {{
        {31,  4,  2,  8,  2,  26,  1,  1,  0,  0},
        {31,  4,  2,  8,  2,  16,  1,  1,  0,  0},
        {31,  6,  2,  8,  3,  18,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,   7,  1,  1,  0,  0}}}},
    // Feedback guitar: the note howls up into a held harmonic.
    {"Feed-back Guitar 1", 6, 6, {{
        {31,  4,  2,  8,  2,  18,  1,  1,  0,  0},
        {31,  4,  2,  8,  3,   7,  1,  1,  0,  0},
        {12,  0,  0,  8,  0,  13,  1,  2,  0,  0},
        {31, 12,  6,  8, 10,  23,  1,  3,  0,  0}}}},
    // Hard distortion: a dense chain, very saturated.
    {"Hard Dis. Guitar 1", 0, 6, {{
        {31,  3,  1,  8,  2,  22,  1,  1,  0,  0},
        {31,  3,  1,  8,  2,  20,  1,  1,  0,  0},
        {31,  4,  1,  8,  2,  24,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,   8,  1,  1,  0,  0}}}},
    // Hard distortion with a ringing third harmonic.
    {"Hard Dis.Guitar 3", 1, 7, {{
        {31,  4,  2,  8,  2,  30,  1,  3,  0,  0},
        {31,  3,  1,  8,  2,  14,  1,  1,  0,  0},
        {31,  4,  1,  8,  2,  14,  1,  1,  0,  0},
        {31,  3,  1,  8,  2,   5,  1,  1,  0,  0}}}},
    // A hard nineties distortion: scooped and grinding.
    {"Dis.Guitar '94 Hard", 0, 7, {{
        {31,  4,  2,  8,  2,  30,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,  16,  1,  1,  0,  0},
        {31,  4,  1,  8,  2,  16,  1,  3,  0,  0},
        {31,  3,  1,  8,  2,   6,  1,  1,  0,  0}}}},
    // A newer distortion, tight and mid-heavy.
    {"New Dis.Guitar 1", 3, 6, {{
        {31,  5,  2,  8,  3,  18,  1,  1,  0,  0},
        {31,  5,  2,  8,  3,  18,  1,  2,  0,  0},
        {31,  5,  2,  8,  3,  20,  1,  3,  0,  0},
        {31,  3,  1,  8,  2,   5,  1,  1,  0,  0}}}},
    // A newer distortion with more bite.
    {"New Dis.Guitar 2", 3, 7, {{
        {31,  5,  2,  8,  3,  26,  1,  1,  0,  0},
        {31,  5,  2,  8,  3,  16,  1,  1,  0,  0},
        {31,  5,  2,  8,  3,  18,  1,  4,  0,  0},
        {31,  3,  1,  8,  2,   7,  1,  1,  0,  0}}}},
    // A newer distortion, darker and thicker.
    {"New Dis.Guitar 3", 1, 6, {{
        {31,  4,  2,  8,  2,  18,  0,  1,  0,  0},
        {31,  5,  2,  8,  3,  22,  0,  1,  0,  0},
        {31,  4,  2,  8,  2,  16,  0,  1,  0,  0},
        {31,  3,  1,  8,  2,   6,  0,  1,  0,  0}}}},
    // Overdrive: a warm, gently clipped guitar.
    {"Overdrive.G. (AL=013)", 3, 5, {{
        {31,  4,  2,  8,  2,  22,  1,  1,  0,  0},
        {31,  4,  2,  8,  2,  22,  1,  1,  0,  0},
        {31,  6,  2,  8,  3,  26,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,   7,  1,  1,  0,  0}}}},
    // Metal: a heavy, scooped, razor-edged distortion.
    {"METAL", 0, 7, {{
        {31,  0,  0,  0,  0,  28,  1,  3,  0,  0},
        {31,  3,  1,  8,  2,  16,  1,  1,  0,  0},
        {31,  3,  1,  8,  2,  18,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,   7,  1,  1,  0,  0}}}},
    // A soft distortion: a smooth, singing crunch.
    {"Soft Dis.Guitar", 3, 5, {{
        {31,  4,  2,  8,  2,  26,  1,  1,  0,  0},
        {31,  4,  2,  8,  2,  26,  1,  1,  0,  0},
        {31,  6,  2,  8,  3,  28,  1,  2,  0,  0},
        {31,  3,  1,  8,  2,   7,  1,  1,  0,  0}}}},
};
// clang-format on

}  // namespace

void addfmguitar(std::vector<bankentry>& out) { addfm(out, "fm.guitar.", 1, rows); }

}  // namespace synth::presets
