// FM bank: basses, fm.bass.1 to 54.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // Saw-like feedback pair whose brightness falls like a closing filter, over a square-ish pair.
    {"Analog Bass", 4, 6, {{
        {31, 10,  3,  8,  7,  18,  0,  1,  0,  0},
        {31,  2,  1,  8,  1,  11,  0,  1,  0,  0},
        {31, 12,  4,  8,  8,  22,  0,  2,  0,  0},
        {31,  2,  1,  8,  1,  17,  0,  1,  0,  0}}}},
    // A feedback saw into the carrier, plus a resonant third-harmonic blip on the attack.
    {"Analog Bass #2", 2, 6, {{
        {31,  9,  3,  8,  6,  20,  0,  1,  0,  0},
        {31, 14,  6,  8, 10,  36,  0,  3,  0,  0},
        {31, 12,  5,  8,  8,  24,  0,  1,  0,  0},
        {31,  2,  1,  8,  1,   5,  0,  1,  0,  0}}}},
    // The same bass with more resonance: the blip rings longer and louder.
    {"Analog Bass #2 (q2)", 2, 6, {{
        {31,  9,  3,  8,  6,  20,  0,  1,  0,  0},
        {31, 10,  4,  8,  8,  26,  0,  3,  0,  0},
        {31, 10,  4,  8,  6,  18,  0,  1,  0,  0},
        {31,  2,  1,  8,  1,   5,  0,  1,  0,  0}}}},
    // Thumb slap: a 7th-harmonic snap over a firm body.
    {"Chopper Bass 0", 4, 4, {{
        {31, 10,  4,  8,  6,  20,  1,  1,  0,  0},
        {31,  7,  3,  8,  3,   6,  1,  1,  0,  0},
        {31, 16,  8,  8, 15,  18,  1,  7,  0,  0},
        {31,  7,  3,  8,  3,  10,  1,  1,  0,  0}}}},
    // A harder snap, a 9th-harmonic click.
    {"Chopper Bass 1", 4, 5, {{
        {31, 10,  4,  8,  6,  18,  1,  1,  0,  0},
        {31,  7,  3,  8,  3,   5,  1,  1,  0,  0},
        {31, 18,  9,  8, 15,  14,  1,  9,  0,  0},
        {31,  7,  3,  8,  3,   9,  1,  1,  0,  0}}}},
    // A slap cut short: the body is damped quickly.
    {"Chopper bass 2 (CUT)", 4, 4, {{
        {31, 12,  6, 10,  7,  18,  1,  1,  0,  0},
        {31, 12,  8, 10,  5,   0,  1,  1,  0,  0},
        {31, 18,  9, 10, 15,  16,  1,  7,  0,  0},
        {31, 12,  8, 10,  5,   0,  1,  1,  0,  0}}}},
    // A rounder slap with a fifth-harmonic knock.
    {"Chopper bass 3", 4, 5, {{
        {31,  9,  4,  8,  5,  22,  1,  1,  0,  0},
        {31,  7,  3,  8,  3,   5,  1,  1,  0,  0},
        {31, 15,  8,  8, 12,  18,  1,  5,  0,  0},
        {31,  7,  3,  8,  3,   9,  1,  2,  0,  0}}}},
    // An electronic slap: buzzy body and a high metallic click.
    {"Elec.Chopper Bass", 4, 6, {{
        {31,  8,  3,  8,  5,  18,  1,  1,  0,  0},
        {31,  6,  2,  8,  2,   5,  1,  1,  0,  0},
        {31, 18,  9,  8, 15,  16,  1, 11,  0,  0},
        {31,  6,  2,  8,  2,  11,  1,  1,  0,  0}}}},
    // A wobbling bass: slow amplitude sway on a hollow tone an octave below the modulator.
    {"Effect Bass 1", 4, 3, {{
        {31,  0,  0,  8,  0,  24,  0,  2,  0,  0},
        {31,  0,  0,  8,  0,   8,  0,  1,  0,  3},
        {31,  0,  0,  8,  0,  30,  0,  1,  0,  0},
        {31,  0,  0,  8,  0,  14,  0,  1,  0,  2}}}},
    // A bass that brightens as it is held: the modulators rise slowly.
    {"Effect Bass 2 to UP", 3, 5, {{
        {12,  0,  0,  8,  0,  20,  0,  1,  0,  0},
        {14,  0,  0,  8,  0,  24,  0,  2,  0,  0},
        {10,  0,  0,  8,  0,  26,  0,  3,  0,  0},
        {31,  2,  1,  8,  1,   6,  0,  1,  0,  0}}}},
    // A gritty, growling bass with a little noise in the modulation.
    {"Effect Bass 3", 2, 7, {{
        {31,  4,  2,  8,  3,  42,  0,  3,  0,  0},
        {31,  6,  2,  8,  4,  26,  0,  1,  0,  0},
        {31,  6,  2,  8,  4,  22,  0,  1,  0,  0},
        {31,  2,  1,  8,  1,   7,  0,  1,  0,  0}}}},
    // A vowel bass, "moh-aah": dark at the start, opening slowly.
    {"Mohaaa", 3, 4, {{
        {16,  0,  0,  8,  0,  24,  0,  1,  0,  0},
        {16,  0,  0,  8,  0,  26,  0,  2,  0,  0},
        {31, 14,  4,  8, 10,  26,  0,  1,  0,  0},
        {31,  0,  0,  8,  0,   8,  0,  1,  0,  0}}}},
    // Heavy feedback drives the chain: a raw, rasping bass.
    {"Effect FB Bass #5", 1, 7, {{
        {31,  6,  2,  8,  5,  38,  0,  1,  0,  0},
        {31,  6,  2,  8,  4,  22,  0,  1,  0,  0},
        {31,  4,  2,  8,  3,  20,  0,  1,  0,  0},
        {31,  2,  1,  8,  1,   8,  0,  1,  0,  0}}}},
    // A shimmering bass: a soft seventh harmonic that sways over a round tone.
    {"Magical bass", 4, 2, {{
        {31,  6,  2,  8,  4,  32,  0,  7,  0,  0},
        {31,  4,  2,  8,  2,  12,  0,  1,  0,  2},
        {31,  8,  3,  8,  6,  26,  0,  1,  0,  0},
        {31,  4,  2,  8,  2,  10,  0,  1,  0,  0}}}},
    // Fingered electric bass: warm and full.
    {"E.Bass #6", 4, 3, {{
        {31, 11,  5,  8,  6,  22,  1,  1,  0,  0},
        {31,  7,  3,  8,  3,   7,  1,  1,  0,  0},
        {31, 13,  6,  8,  8,  30,  1,  3,  0,  0},
        {31,  7,  3,  8,  3,  11,  1,  1,  0,  0}}}},
    // Electric bass, a little brighter and tighter.
    {"E.Bass #7", 4, 4, {{
        {31, 12,  5,  8,  7,  18,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   5,  1,  1,  0,  0},
        {31, 14,  6,  8,  8,  26,  1,  2,  0,  0},
        {31,  8,  4,  8,  3,   9,  1,  1,  0,  0}}}},
    // A seventies flatwound bass: round, thumpy, few highs.
    {"E.Bass 70", 4, 2, {{
        {31, 13,  6,  8,  8,  26,  1,  1,  0,  0},
        {31,  9,  4,  8,  4,   4,  1,  1,  0,  0},
        {31, 16,  7,  8, 10,  34,  1,  2,  0,  0},
        {31,  9,  4,  8,  4,   8,  1,  1,  0,  0}}}},
    // A dance bass: a punchy saw with an octave on top, short and tight.
    {"TORMA006 Euro", 4, 6, {{
        {31, 12,  5,  9,  8,  16,  0,  1,  0,  0},
        {31,  8,  4,  9,  4,   3,  0,  1,  0,  0},
        {31, 12,  5,  9,  8,  20,  0,  1,  0,  0},
        {31,  8,  4,  9,  4,   9,  0,  2,  0,  0}}}},
    // Electric bass with the second harmonic strong.
    {"E.Bass x2", 4, 3, {{
        {31, 10,  5,  8,  6,  22,  1,  2,  0,  0},
        {31,  7,  3,  8,  3,   4,  1,  1,  0,  0},
        {31, 12,  6,  8,  8,  30,  1,  1,  0,  0},
        {31,  7,  3,  8,  3,  12,  1,  2,  0,  0}}}},
    // Electric bass with a fourth-harmonic edge.
    {"E.Bass x4", 4, 3, {{
        {31, 10,  5,  8,  6,  26,  1,  4,  0,  0},
        {31,  7,  3,  8,  3,   7,  1,  1,  0,  0},
        {31, 12,  6,  8,  8,  28,  1,  1,  0,  0},
        {31,  7,  3,  8,  3,  13,  1,  1,  0,  0}}}},
    // A metallic picked bass: a fifth-harmonic modulator, hard attack.
    {"Metal pick bass X5", 4, 4, {{
        {31, 10,  5,  8,  6,  18,  1,  5,  0,  0},
        {31,  8,  4,  8,  3,   4,  1,  1,  0,  0},
        {31, 20, 10,  8, 15,  20,  1,  9,  0,  0},
        {31,  8,  4,  8,  3,  10,  1,  1,  0,  0}}}},
    // A funky groove bass: bright attack, quick fall to a round tone.
    {"Groove Bass #1", 4, 4, {{
        {31, 14,  5,  8,  8,  18,  1,  1,  0,  0},
        {31,  9,  4,  9,  4,   4,  1,  1,  0,  0},
        {31, 16,  7,  9, 10,  24,  1,  3,  0,  0},
        {31,  9,  4,  9,  4,   8,  1,  1,  0,  0}}}},
    // An analog groove bass: a square-ish tone with a snappy envelope.
    {"Analog Groove #2", 4, 0, {{
        {31, 12,  4,  9,  7,  18,  0,  2,  0,  0},
        {31,  9,  4,  9,  4,   6,  0,  1,  0,  0},
        {31, 14,  5,  9,  8,  22,  0,  1,  0,  0},
        {31,  9,  4,  9,  4,  10,  0,  1,  0,  0}}}},
    // A bass rich in harmonics: octave and twelfth carriers over the note.
    {"Harmonics #1", 6, 4, {{
        {31,  8,  3,  8,  5,  20,  0,  1,  0,  0},
        {31,  6,  2,  8,  3,   5,  0,  1,  0,  0},
        {31,  8,  3,  8,  5,  17,  0,  2,  0,  0},
        {31, 10,  4,  8,  6,  21,  0,  3,  0,  0}}}},
    // A deep bass, nearly a sine, with just a touch of edge.
    {"Low Bass x1", 4, 1, {{
        {31,  8,  3,  8,  6,  36,  0,  1,  0,  0},
        {31,  3,  1,  8,  2,  12,  0,  1,  0,  0},
        {31, 10,  4,  8,  8,  42,  0,  1,  0,  0},
        {31,  3,  1,  8,  2,  16,  0,  1,  0,  0}}}},
    // A deep bass with odd harmonics from a modulator at twice the carrier.
    {"Low_bass x2", 4, 0, {{
        {31,  8,  3,  8,  6,  26,  0,  2,  0,  0},
        {31,  3,  1,  8,  2,  14,  0,  1,  0,  0},
        {31, 10,  4,  8,  8,  38,  0,  1,  0,  0},
        {31,  3,  1,  8,  2,  18,  0,  1,  0,  0}}}},
    // A deep bass with a resonant bump that fades slowly.
    {"Low Bass Rezzo", 2, 2, {{
        {31,  6,  2,  8,  4,  32,  0,  1,  0,  0},
        {31,  8,  3,  8,  6,  30,  0,  4,  0,  0},
        {31,  8,  3,  8,  6,  22,  0,  1,  0,  0},
        {31,  3,  1,  8,  2,   5,  0,  1,  0,  0}}}},
    // A deep bass plucked with a pick: a bright click on a low body.
    {"Low Bass Picked", 4, 2, {{
        {31,  8,  3,  8,  6,  32,  0,  1,  0,  0},
        {31,  4,  2,  8,  2,  11,  0,  1,  0,  0},
        {31, 22, 12,  8, 15,  18,  0,  7,  0,  0},
        {31,  4,  2,  8,  2,  17,  0,  1,  0,  0}}}},
    // A metallic bass: a held seventh-harmonic modulator, clangy.
    {"Metal Bass", 4, 3, {{
        {31,  6,  2,  8,  4,  24,  0,  7,  0,  0},
        {31,  5,  2,  8,  2,   9,  0,  1,  0,  0},
        {31,  8,  3,  8,  6,  26,  0,  3,  0,  0},
        {31,  5,  2,  8,  2,  17,  0,  1,  0,  0}}}},
    // A clean electric bass, middle of the road.
    {"e.n.bass 1", 4, 2, {{
        {31, 11,  5,  8,  6,  24,  1,  1,  0,  0},
        {31,  8,  3,  8,  3,   6,  1,  1,  0,  0},
        {31, 13,  6,  8,  8,  32,  1,  2,  0,  0},
        {31,  8,  3,  8,  3,  10,  1,  1,  0,  0}}}},
    // A chip bass: a steady square, cut off quickly.
    {"psg bass 1", 4, 0, {{
        {31,  0,  0, 11,  0,  14,  0,  2,  0,  0},
        {31,  0,  0, 11,  0,   9,  0,  1,  0,  0},
        {31,  0,  0, 11,  0, 127,  0,  1,  0,  0},
        {31,  0,  0, 11,  0, 127,  0,  1,  0,  0}}}},
    // A chip bass with a narrower, buzzier pulse.
    {"psg bass 2", 3, 4, {{
        {31,  0,  0, 11,  0,  30,  0,  1,  0,  0},
        {31,  0,  0, 11,  0,  36,  0,  3,  0,  0},
        {31,  0,  0, 11,  0,  16,  0,  2,  0,  0},
        {31,  0,  0, 11,  0,   6,  0,  1,  0,  0}}}},
    // A resonant bass: a fifth-harmonic peak that sweeps down slowly.
    {"rezonance bass", 2, 4, {{
        {31,  8,  3,  8,  6,  24,  0,  1,  0,  0},
        {31,  6,  3,  8,  8,  22,  0,  5,  0,  0},
        {31,  8,  4,  8,  8,  22,  0,  1,  0,  0},
        {31,  3,  1,  8,  2,   7,  0,  1,  0,  0}}}},
    // Slapped bass: a snap and a strong low note.
    {"slap bass", 4, 4, {{
        {31, 10,  5,  8,  6,  20,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   4,  1,  1,  0,  0},
        {31, 16,  8,  8, 15,  16,  1,  8,  0,  0},
        {31,  8,  4,  8,  3,   8,  1,  1,  0,  0}}}},
    // Slapped bass with a brighter body.
    {"slap bass 1", 4, 5, {{
        {31,  9,  4,  8,  5,  16,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   4,  1,  1,  0,  0},
        {31, 16,  8,  8, 15,  16,  1,  8,  0,  0},
        {31,  8,  4,  8,  3,   8,  1,  2,  0,  0}}}},
    // Slapped bass, one step up: more snap, more drive.
    {"slap bass 2 (1+)", 4, 5, {{
        {31,  9,  4,  8,  5,  14,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   4,  1,  1,  0,  0},
        {31, 15,  7,  8, 15,  12,  1,  8,  0,  0},
        {31,  8,  4,  8,  3,   8,  1,  2,  0,  0}}}},
    // Slapped bass with a hollow, fourth-harmonic snap.
    {"slap bass #3", 4, 4, {{
        {31, 10,  5,  8,  6,  20,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   4,  1,  1,  0,  0},
        {31, 16,  8,  8, 15,  14,  1,  4,  0,  0},
        {31,  8,  4,  8,  3,   8,  1,  1,  0,  0}}}},
    // A popped string: the high snap rings a little, the body an octave up.
    {"slap bass pull", 4, 5, {{
        {31, 10,  5,  8,  6,  18,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   3,  1,  1,  0,  0},
        {31, 13,  7,  8, 12,  14,  1,  9,  0,  0},
        {31,  9,  4,  8,  4,   5,  1,  2,  0,  0}}}},
    // A muted slap: the snap and hardly any ring.
    {"slap bass mute", 4, 4, {{
        {31, 14,  7, 10,  8,  20,  1,  1,  0,  0},
        {31, 13,  8, 10,  6,   0,  1,  1,  0,  0},
        {31, 18,  9, 10, 15,  16,  1,  8,  0,  0},
        {31, 13,  8, 10,  6,   0,  1,  1,  0,  0}}}},
    // A slap with a pick on top: a double click.
    {"slap bass pick", 4, 4, {{
        {31, 10,  5,  8,  6,  18,  1,  1,  0,  0},
        {31,  8,  4,  8,  3,   4,  1,  1,  0,  0},
        {31, 22, 11,  8, 15,  12,  1, 11,  0,  0},
        {31,  8,  4,  8,  3,   8,  1,  1,  0,  0}}}},
    // A big synth bass: two detuned saws.
    {"super bass #2", 4, 6, {{
        {31,  6,  2,  8,  4,  18,  0,  1,  3,  0},
        {31,  3,  1,  8,  2,   7,  0,  1,  3,  0},
        {31,  6,  2,  8,  4,  18,  0,  1,  7,  0},
        {31,  3,  1,  8,  2,   7,  0,  1,  7,  0}}}},
    // The big bass, softer: less edge on both saws.
    {"sp_bass#3 soft", 4, 4, {{
        {31,  6,  2,  8,  4,  26,  0,  1,  3,  0},
        {31,  3,  1,  8,  2,   8,  0,  1,  3,  0},
        {31,  6,  2,  8,  4,  26,  0,  1,  7,  0},
        {31,  3,  1,  8,  2,   8,  0,  1,  7,  0}}}},
    // Softer still: nearly round.
    {"sp_bass#4 soft*2", 4, 2, {{
        {31,  6,  2,  8,  4,  34,  0,  1,  3,  0},
        {31,  3,  1,  8,  2,  10,  0,  1,  3,  0},
        {31,  6,  2,  8,  4,  36,  0,  1,  7,  0},
        {31,  3,  1,  8,  2,  10,  0,  1,  7,  0}}}},
    // The big bass with a hard attack spike.
    {"sp_bass#5 attack", 4, 6, {{
        {31, 14,  4,  8, 10,  12,  0,  1,  3,  0},
        {31,  3,  1,  8,  2,   9,  0,  1,  3,  0},
        {31, 16,  5,  8, 12,  14,  0,  3,  7,  0},
        {31,  3,  1,  8,  2,   9,  0,  1,  7,  0}}}},
    // The big bass with a resonant peak that fades.
    {"sp.bass#6 rezz", 2, 6, {{
        {31,  6,  2,  8,  4,  20,  0,  1,  0,  0},
        {31,  8,  4,  8,  8,  24,  0,  5,  0,  0},
        {31,  8,  3,  8,  6,  20,  0,  1,  0,  0},
        {31,  3,  1,  8,  2,   6,  0,  1,  0,  0}}}},
    // A plain synth bass: a saw, medium bright.
    {"synth bass 1", 4, 5, {{
        {31,  8,  3,  8,  5,  20,  0,  1,  0,  0},
        {31,  4,  2,  8,  2,   9,  0,  1,  0,  0},
        {31, 10,  4,  8,  7,  26,  0,  2,  0,  0},
        {31,  4,  2,  8,  2,  15,  0,  1,  0,  0}}}},
    // A "myon" bass: the brightness bows in and out like a wah.
    {"synth bass 2 myon", 3, 4, {{
        {18,  8,  0,  8,  6,  20,  0,  1,  0,  3},
        {16, 10,  0,  8,  8,  24,  0,  2,  0,  0},
        {31, 10,  3,  8,  8,  24,  0,  1,  0,  0},
        {31,  2,  1,  8,  1,   8,  0,  1,  0,  0}}}},
    // A chorused synth bass: two pairs slightly apart, shimmering.
    {"synth bass #3 cho!", 4, 5, {{
        {31,  7,  3,  8,  5,  20,  0,  1,  3,  0},
        {31,  4,  2,  8,  2,   6,  0,  1,  3,  1},
        {31,  7,  3,  8,  5,  22,  0,  1,  7,  0},
        {31,  4,  2,  8,  2,   6,  0,  1,  7,  1}}}},
    // A blown synth bass: a soft, breathy onset.
    {"synth-wind-bass #4", 2, 7, {{
        {22,  0,  0,  8,  0,  48,  0,  4,  0,  0},
        {22,  0,  0,  8,  0,  32,  0,  2,  0,  0},
        {22,  0,  0,  8,  0,  28,  0,  1,  0,  0},
        {24,  0,  0,  8,  0,   6,  0,  1,  0,  0}}}},
    // A synth bass with a strong resonance (q2).
    {"synth bass #5 q2", 2, 5, {{
        {31,  8,  3,  8,  5,  22,  0,  1,  0,  0},
        {31,  6,  3,  8,  6,  20,  0,  3,  0,  0},
        {31,  8,  3,  8,  6,  18,  0,  1,  0,  0},
        {31,  3,  1,  8,  2,   6,  0,  1,  0,  0}}}},
    // An old upright: soft, woody, quickly fading.
    {"old wood bass", 4, 0, {{
        {31, 14,  7,  8, 10,  28,  1,  1,  0,  0},
        {31, 10,  6,  8,  4,   3,  1,  1,  0,  0},
        {31, 18,  9,  8, 12,  32,  1,  2,  0,  0},
        {31, 10,  6,  8,  4,   6,  1,  1,  0,  0}}}},
    // Upright bass with a brighter pluck.
    {"w.bass bright", 4, 2, {{
        {31, 12,  6,  8,  8,  22,  1,  1,  0,  0},
        {31,  9,  5,  8,  4,   3,  1,  1,  0,  0},
        {31, 16,  8,  8, 10,  26,  1,  3,  0,  0},
        {31,  9,  5,  8,  4,   9,  1,  1,  0,  0}}}},
    // Bowed upright bass: a slow, woody swell.
    {"w.bass x2 bow", 2, 4, {{
        {20,  0,  0,  7,  0,  30,  0,  1,  0,  0},
        {20,  0,  0,  7,  0,  40,  0,  2,  0,  0},
        {20,  0,  0,  7,  0,  28,  0,  1,  0,  0},
        {21,  0,  0,  7,  0,   6,  0,  1,  0,  0}}}},
    // Upright bass: a deep, round pluck with a soft knock.
    {"Wood Bass 3", 4, 1, {{
        {31, 13,  6,  8,  9,  26,  1,  1,  0,  0},
        {31,  8,  5,  8,  4,   6,  1,  1,  0,  0},
        {31, 20, 10,  8, 15,  26,  1,  4,  0,  0},
        {31,  8,  5,  8,  4,  10,  1,  1,  0,  0}}}},
};
// clang-format on

}  // namespace

void addfmbass(std::vector<bankentry>& out) { addfm(out, "fm.bass.", 1, rows); }

}  // namespace synth::presets
