// FM bank: leads and organs, fm.lead.1 to 42.
#include "synth/presets/bank.h"

namespace synth::presets {

namespace {

// clang-format off
// Each row: name, algorithm, feedback, then operators 1 to 4, one line each:
//       AR  DR  SR  RR  SL   TL  KS  ML  DT AMS
const fmrow rows[] = {
    // An acoustic chord-like lead: note, octave and twelfth plucked together.
    {"Aco code", 5, 2, {{
        {31, 10,  4,  7,  6,  30,  1,  1,  0,  0},
        {31,  8,  4,  7,  4,   3,  1,  1,  0,  0},
        {31,  8,  4,  7,  4,   6,  1,  2,  0,  0},
        {31,  9,  4,  7,  5,  10,  1,  3,  0,  0}}}},
    // An analog synth lead: a bright detuned saw pair.
    {"Analog synthe 1", 4, 6, {{
        {31,  0,  0,  9,  0,  16,  0,  1,  3,  0},
        {31,  0,  0,  9,  0,  13,  0,  1,  3,  0},
        {31,  0,  0,  9,  0,  16,  0,  1,  7,  0},
        {31,  0,  0,  9,  0,  13,  0,  1,  7,  0}}}},
    // A sharp, nasal lead with a fast attack.
    {"Vorsk-lead", 3, 5, {{
        {31,  0,  0,  9,  0,  22,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  18,  0,  3,  0,  0},
        {31,  0,  0,  9,  0,  16,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,  10,  0,  1,  0,  0}}}},
    // A cosmic lead: a glassy tone with a slow shimmer.
    {"Cosmo Lead", 4, 3, {{
        {28,  0,  0,  8,  0,  22,  0,  3,  0,  0},
        {28,  0,  0,  8,  0,  10,  0,  1,  0,  2},
        {28,  0,  0,  8,  0,  28,  0,  5,  0,  0},
        {28,  0,  0,  8,  0,  14,  0,  2,  0,  2}}}},
    // A second cosmic lead: brighter, faster shimmer.
    {"Cosmo Lead 2", 4, 4, {{
        {28,  0,  0,  8,  0,  18,  0,  5,  0,  3},
        {28,  0,  0,  8,  0,   6,  0,  1,  0,  2},
        {28,  0,  0,  8,  0,  24,  0,  7,  0,  0},
        {28,  0,  0,  8,  0,  10,  0,  2,  0,  3}}}},
    // A digital lead: hard, bright and a little metallic.
    {"Digital lead #1", 0, 4, {{
        {31,  0,  0,  9,  0,  26,  0,  7,  0,  0},
        {31,  0,  0,  9,  0,  22,  0,  3,  0,  0},
        {31,  0,  0,  9,  0,  20,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,   8,  0,  1,  0,  0}}}},
    // Two sines an octave apart: plain and hollow.
    {"Double sin wave", 7, 0, {{
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0},
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  10,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  14,  0,  2,  0,  0}}}},
    // An electric organ with bright drawbars.
    {"E.Organ 2 bright", 7, 2, {{
        {31,  0,  0, 10,  0,  14,  0,  1,  0,  0},
        {31,  0,  0, 10,  0,  16,  0,  2,  0,  0},
        {31,  0,  0, 10,  0,  18,  0,  4,  0,  0},
        {31,  0,  0, 10,  0,  20,  0,  8,  0,  0}}}},
    // An electric organ with a vocal, singing register.
    {"E.Organ 2 (voice)", 7, 0, {{
        {31,  0,  0, 10,  0,  11,  0,  1,  0,  1},
        {31,  0,  0, 10,  0,  15,  0,  2,  3,  0},
        {31,  0,  0, 10,  0,  19,  0,  3,  0,  1},
        {31,  0,  0, 10,  0,  29,  0,  5,  7,  0}}}},
    // An organ with a key click on every note.
    {"E.Organ 4 Click", 7, 0, {{
        {31,  0,  0, 10,  0,  10,  0,  1,  0,  0},
        {31,  0,  0, 10,  0,  16,  0,  2,  0,  0},
        {31, 24,  0, 10, 15,  12,  0, 12,  0,  0},
        {31,  0,  0, 10,  0,  20,  0,  3,  0,  0}}}},
    // A brighter organ with a sharper click.
    {"E.Organ 5 Click", 7, 1, {{
        {31,  0,  0, 10,  0,  12,  0,  1,  0,  0},
        {31,  0,  0, 10,  0,  14,  0,  3,  0,  0},
        {31, 22,  0, 10, 15,   8,  0, 15,  0,  0},
        {31,  0,  0, 10,  0,  16,  0,  4,  0,  0}}}},
    // A thin organ: 8' and 2' drawbars only.
    {"E.Organ 6", 7, 0, {{
        {31,  0,  0, 10,  0, 127,  0,  1,  0,  0},
        {31,  0,  0, 10,  0,  10,  0,  1,  0,  0},
        {31,  0,  0, 10,  0, 127,  0,  1,  0,  0},
        {31,  0,  0, 10,  0,  16,  0,  4,  0,  0}}}},
    // A church organ sound from an electric organ: full and slow.
    {"E.Organ 7 Church", 7, 2, {{
        {22,  0,  0,  6,  0,  15,  0,  0,  0,  0},
        {22,  0,  0,  6,  0,  13,  0,  1,  0,  0},
        {22,  0,  0,  6,  0,  19,  0,  2,  0,  0},
        {22,  0,  0,  6,  0,  23,  0,  3,  0,  0}}}},
    // A metallic lead: a clanging seventh-harmonic edge.
    {"Metal Lead", 4, 3, {{
        {31,  0,  0,  9,  0,  18,  0,  7,  0,  0},
        {31,  0,  0,  9,  0,   9,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  22,  0,  5,  0,  0},
        {31,  0,  0,  9,  0,  13,  0,  2,  0,  0}}}},
    // A harder metallic lead: the edge is sharper and stays.
    {"Metal Lead 3", 4, 5, {{
        {31,  0,  0,  9,  0,  12,  0,  9,  0,  0},
        {31,  0,  0,  9,  0,  10,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  16,  0,  3,  0,  0},
        {31,  0,  0,  9,  0,  14,  0,  1,  0,  0}}}},
    // A mono synth lead: a fat saw with a bit of square.
    {"MONO Lead", 4, 6, {{
        {31,  0,  0,  9,  0,  18,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  11,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  18,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,  13,  0,  1,  0,  0}}}},
    // An old home-computer chip tone: a square held long.
    {"PSG like PC88 (long)", 4, 0, {{
        {31,  0,  0,  6,  0,  10,  0,  2,  0,  0},
        {31,  0,  0,  6,  0,   7,  0,  1,  0,  0},
        {31,  0,  0,  6,  0, 127,  0,  1,  0,  0},
        {31,  0,  0,  6,  0, 127,  0,  1,  0,  0}}}},
    // A chip tone cut short: a square with a quick fall.
    {"PSG Cut 1", 4, 0, {{
        {31, 10,  0, 10,  6,  10,  0,  2,  0,  0},
        {31, 10,  6, 10,  6,   0,  0,  1,  0,  0},
        {31,  0,  0, 10,  0, 127,  0,  1,  0,  0},
        {31,  0,  0, 10,  0, 127,  0,  1,  0,  0}}}},
    // A synth with a hard attack spike.
    {"Attack Synth", 4, 5, {{
        {31, 14,  4,  9, 10,   8,  0,  3,  0,  0},
        {31,  6,  2,  9,  3,   6,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  20,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  10,  0,  1,  0,  0}}}},
    // A pure sine lead.
    {"Sin wave", 7, 0, {{
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0},
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0},
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,   8,  0,  1,  0,  0}}}},
    // A synth with a bell on top.
    {"Synth, Bell 2", 4, 2, {{
        {31,  8,  4,  7,  5,  22,  1,  7,  0,  0},
        {31,  7,  3,  7,  3,  11,  1,  2,  0,  0},
        {31,  0,  0,  8,  0,  20,  0,  1,  0,  0},
        {31,  0,  0,  8,  0,  11,  0,  1,  0,  0}}}},
    // A choir voice with a bell on its attack.
    {"Chorus #2(Voice)+bell", 4, 0, {{
        {31,  8,  4,  7,  5,  22,  1,  7,  0,  0},
        {31,  7,  3,  7,  3,   9,  1,  2,  0,  0},
        {18,  0,  0,  6,  0,  26,  0,  1,  3,  0},
        {18,  0,  0,  6,  0,   5,  0,  1,  3,  1}}}},
    // A synth at 8' and 4', cut short.
    {"Synth Cut 8-4", 5, 4, {{
        {31, 10,  0, 10,  6,  16,  0,  1,  0,  0},
        {31, 10,  5, 10,  6,   3,  0,  1,  0,  0},
        {31, 10,  5, 10,  6,   3,  0,  2,  0,  0},
        {31,  0,  0, 10,  0, 127,  0,  1,  0,  0}}}},
    // A synth at 8' and 4', held long.
    {"Synth long 8-4", 5, 4, {{
        {31,  0,  0,  7,  0,  18,  0,  1,  0,  0},
        {31,  0,  0,  7,  0,  11,  0,  1,  0,  0},
        {31,  0,  0,  7,  0,  15,  0,  2,  0,  0},
        {31,  0,  0,  7,  0, 127,  0,  1,  0,  0}}}},
    // A strummed chord-like tone: the note with its octave and twelfth, brighter.
    {"ACO_Code #2", 5, 3, {{
        {31,  9,  4,  7,  5,  26,  1,  1,  0,  0},
        {31,  8,  4,  7,  4,   3,  1,  1,  0,  0},
        {31,  8,  4,  7,  4,   6,  1,  2,  0,  0},
        {31,  9,  4,  7,  5,   8,  1,  3,  0,  0}}}},
    // A chord-like tone, darker and rounder.
    {"ACO_Code #3", 5, 1, {{
        {31, 11,  5,  7,  7,  32,  1,  1,  0,  0},
        {31,  9,  4,  7,  4,   3,  1,  1,  0,  0},
        {31,  9,  4,  7,  4,   3,  1,  2,  0,  0},
        {31, 10,  5,  7,  6,   8,  1,  4,  0,  0}}}},
    // A long feedback synth, buzzing at the fourth harmonic.
    {"Synth FB long 4", 2, 6, {{
        {31,  0,  0,  7,  0,  20,  0,  1,  0,  0},
        {31,  0,  0,  7,  0,  26,  0,  4,  0,  0},
        {31,  0,  0,  7,  0,  20,  0,  1,  0,  0},
        {31,  0,  0,  7,  0,   8,  0,  1,  0,  0}}}},
    // A long feedback synth, buzzing at the fifth harmonic.
    {"Synth FB long 5", 2, 7, {{
        {31,  0,  0,  7,  0,  36,  0,  1,  0,  0},
        {31,  0,  0,  7,  0,  24,  0,  5,  0,  0},
        {31,  0,  0,  7,  0,  20,  0,  1,  0,  0},
        {31,  0,  0,  7,  0,   8,  0,  1,  0,  0}}}},
    // A plain synth lead: a smooth saw.
    {"Synth Lead 0", 4, 5, {{
        {31,  0,  0,  9,  0,  18,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  12,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  22,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  14,  0,  1,  0,  0}}}},
    // A synth lead with a hollow square edge.
    {"Synth Lead 1", 4, 0, {{
        {31,  0,  0,  9,  0,  14,  0,  2,  2,  0},
        {31,  0,  0,  9,  0,  11,  0,  1,  2,  0},
        {31,  0,  0,  9,  0,  20,  0,  2,  6,  0},
        {31,  0,  0,  9,  0,  13,  0,  1,  6,  0}}}},
    // A synth lead, brighter, with a slight swell.
    {"Synth Lead 2", 3, 5, {{
        {28,  0,  0,  9,  0,  20,  0,  1,  0,  0},
        {28,  0,  0,  9,  0,  18,  0,  2,  0,  0},
        {24,  0,  0,  9,  0,  16,  0,  1,  0,  0},
        {30,  0,  0,  9,  0,   7,  0,  1,  0,  0}}}},
    // A synth lead with a vocal third harmonic.
    {"Synth Lead 3", 4, 2, {{
        {31,  0,  0,  9,  0,  22,  0,  3,  0,  0},
        {31,  0,  0,  9,  0,  11,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  22,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  13,  0,  2,  0,  0}}}},
    // A synth lead with a wavering tremolo.
    {"Synth Lead 4", 4, 4, {{
        {31,  0,  0,  9,  0,  16,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,   6,  0,  1,  0,  2},
        {31,  0,  0,  9,  0,  20,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,   8,  0,  1,  0,  2}}}},
    // A piercing synth lead: high harmonics up front.
    {"Synth Lead 5", 0, 5, {{
        {31,  0,  0,  9,  0,  24,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  22,  0,  3,  0,  0},
        {31,  0,  0,  9,  0,  20,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,   7,  0,  1,  0,  0}}}},
    // A thick synth lead: two detuned saws and a sub-harmonic.
    {"Synth Lead 6", 5, 6, {{
        {31,  0,  0,  9,  0,  18,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  13,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  17,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,  21,  0,  0,  0,  0}}}},
    // A soft feedback synth lead: gentle and round.
    {"Synth Lead 7 (Soft FB)", 4, 3, {{
        {28,  0,  0,  8,  0,  26,  0,  1,  0,  0},
        {28,  0,  0,  8,  0,  12,  0,  1,  0,  0},
        {28,  0,  0,  8,  0,  32,  0,  1,  0,  0},
        {28,  0,  0,  8,  0,  14,  0,  1,  0,  0}}}},
    // A chip-style synth: a square with a quick decay to a lower level.
    {"Synth PSG", 4, 0, {{
        {31,  0,  0,  9,  0,  12,  0,  2,  0,  0},
        {31,  8,  0,  9,  3,   3,  0,  1,  0,  0},
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0},
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0}}}},
    // A chip-style synth: a thin pulse.
    {"Synth PSG 2", 3, 3, {{
        {31,  0,  0,  9,  0,  22,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  26,  0,  4,  0,  0},
        {31,  0,  0,  9,  0,  14,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,   7,  0,  1,  0,  0}}}},
    // A chip-style synth: two squares an octave apart.
    {"Synth PSG 3", 4, 0, {{
        {31,  0,  0,  9,  0,  12,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,  12,  0,  1,  0,  0},
        {31,  0,  0,  9,  0,  12,  0,  4,  0,  0},
        {31,  0,  0,  9,  0,  16,  0,  2,  0,  0}}}},
    // A chip-style synth with a fast arpeggio-like flutter.
    {"Synth PSG 4", 4, 0, {{
        {31,  0,  0,  9,  0,  12,  0,  2,  0,  0},
        {31,  0,  0,  9,  0,   4,  0,  1,  0,  3},
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0},
        {31,  0,  0,  9,  0, 127,  0,  1,  0,  0}}}},
    // A chip-style synth: a bright buzzy pulse, short.
    {"Synth PSG 5", 3, 5, {{
        {31,  8,  0, 10,  4,  18,  0,  1,  0,  0},
        {31,  8,  0, 10,  4,  22,  0,  3,  0,  0},
        {31,  8,  0, 10,  4,  14,  0,  2,  0,  0},
        {31,  6,  4, 10,  4,   6,  0,  1,  0,  0}}}},
    // A watery sine synth: a pure tone rippling.
    {"Sin water synth", 4, 0, {{
        {28,  0,  0,  8,  0,  40,  0,  3,  0,  3},
        {28,  0,  0,  8,  0,   5,  0,  1,  0,  2},
        {28,  0,  0,  8,  0, 127,  0,  1,  0,  0},
        {28,  0,  0,  8,  0, 127,  0,  1,  0,  0}}}},
};
// clang-format on

}  // namespace

void addfmlead(std::vector<bankentry>& out) { addfm(out, "fm.lead.", 1, rows); }

}  // namespace synth::presets
