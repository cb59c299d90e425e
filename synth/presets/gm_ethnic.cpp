// General-MIDI-style ethnic instruments, programs 104 to 111.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Sitar: a bright pluck with a long buzzing ring from the curved bridge.
    {"Sitar", 4, 6, {{
        {31,  6,  3,  4,  4,   6,  1,  1,  0,  0},
        {31,  5,  4,  4,  3,   3,  1,  1,  0,  0},
        {31,  5,  3,  4,  3,   8,  1,  5,  0,  2},
        {31,  5,  4,  4,  3,   4,  1,  2,  3,  0}}}, 0.03, 5000},
    // Banjo: a bright, twangy pluck that dies fast.
    {"Banjo", 4, 4, {{
        {31, 12,  7,  5,  6,   4,  1,  1,  0,  0},
        {31, 11,  7,  3,  5,   0,  1,  1,  0,  0},
        {31, 14,  8,  5,  8,   8,  1,  3,  0,  0},
        {31, 11,  7,  5,  5,   0,  1,  2,  3,  0}}}, 0.03, 5000},
    // Shamisen: a sharp plectrum snap on a dry string.
    {"Shamisen", 4, 5, {{
        {31, 14,  8,  6,  8,   4,  1,  1,  0,  0},
        {31, 12,  8,  6,  6,   0,  1,  1,  0,  0},
        {31, 18, 10,  6, 15,   6,  1,  7,  0,  0},
        {31, 12,  8,  6,  6,   0,  1,  1,  0,  0}}}, 0.03, 5000},
    // Koto: a clear, bright pluck with a rounded ring.
    {"Koto", 4, 3, {{
        {31, 11,  6,  6,  6,   6,  1,  1,  0,  0},
        {31,  9,  5,  6,  4,   3,  1,  1,  0,  0},
        {31, 14,  7,  6,  8,  10,  1,  3,  0,  0},
        {31,  9,  5,  6,  4,   4,  1,  2,  0,  0}}}, 0.03, 5000},
    // Kalimba: a soft thumb on a tine, a woody click and a short pure ring.
    {"Kalimba", 4, 0, {{
        {31, 16,  8,  8, 12,  30,  2,  6,  0,  0},
        {31, 14,  5,  8,  5,   0,  2,  1,  0,  0},
        {31, 18, 10,  8, 15,  34,  2,  1,  0,  0},
        {31, 14,  9,  8, 10,   0,  2,  5,  0,  0}}}, 0.03, 5000},
    // Bagpipe: a loud, nasal chanter that never lets up.
    {"Bagpipe", 3, 6, {{
        {11,  0,  0,  9,  0,  16,  0,  1,  0,  0},
        {11,  0,  0,  9,  0,  22,  0,  3,  0,  0},
        {11,  0,  0,  9,  0,  20,  0,  2,  0,  0},
        {11,  0,  0,  9,  0,   9,  0,  1,  0,  0}}}, 0.03, 5000},
    // Fiddle: a brighter, quicker-bowed violin.
    {"Fiddle", 2, 5, {{
        {11,  0,  0,  8,  0,  24,  1,  1,  0,  0},
        {11,  0,  0,  8,  0,  32,  1,  3,  0,  0},
        {11,  0,  0,  8,  0,  22,  1,  2,  0,  0},
        {11,  0,  0,  8,  0,   7,  1,  1,  0,  1}}}, 0.03, 5000},
    // Shanai: a piercing double reed.
    {"Shanai", 3, 5, {{
        {27,  0,  0,  8,  0,  24,  1,  1,  0,  0},
        {27,  0,  0,  8,  0,  20,  1,  4,  0,  0},
        {27,  0,  0,  8,  0,  20,  1,  3,  0,  0},
        {28,  0,  0,  8,  0,   7,  1,  1,  0,  1}}}, 0.03, 5000},
};
// clang-format on

}  // namespace

void addgmethnic(std::vector<bankentry>& out) { addfm(out, "gm.", 104, rows); }

}  // namespace synth::presets
