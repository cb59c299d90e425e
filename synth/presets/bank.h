#pragma once
// The preset bank: every voice the catalogue and the drum kits name, by key.
//   gm.0 .. gm.127        the General-MIDI-style programs, in program order
//   fm.<group>.N          the FM bank by group: bass, brass, bell, guitar, lead, piano, se,
//                         special, strings, wind, world
//   fm.perc.1 .. 38       FM percussion (drum kits 1 and 2)
//   gmdrum.24 .. 84       General-MIDI-style drums by drum note (drum kit 3)
// The chip voices (chip.*) are the engine's own (synth/chippresets.cpp).
// Each family's table lives in a file of its own and appends its presets here.
#include <vector>

#include "synth/presets/table.h"

namespace synth::presets {

// Every preset of the bank, families in the order above.
std::vector<bankentry> bank();

// General-MIDI-style programs, eight to a family.
void addgmpianos(std::vector<bankentry>& out);        // 0..7
void addgmchromatic(std::vector<bankentry>& out);     // 8..15
void addgmorgans(std::vector<bankentry>& out);        // 16..23
void addgmguitars(std::vector<bankentry>& out);       // 24..31
void addgmbasses(std::vector<bankentry>& out);        // 32..39
void addgmstrings(std::vector<bankentry>& out);       // 40..47
void addgmensembles(std::vector<bankentry>& out);     // 48..55
void addgmbrass(std::vector<bankentry>& out);         // 56..63
void addgmreeds(std::vector<bankentry>& out);         // 64..71
void addgmpipes(std::vector<bankentry>& out);         // 72..79
void addgmleads(std::vector<bankentry>& out);         // 80..87
void addgmpads(std::vector<bankentry>& out);          // 88..95
void addgmeffects(std::vector<bankentry>& out);       // 96..103
void addgmethnic(std::vector<bankentry>& out);        // 104..111
void addgmpercussive(std::vector<bankentry>& out);    // 112..119
void addgmsoundeffects(std::vector<bankentry>& out);  // 120..127

// The FM bank, one file per group.
void addfmbass(std::vector<bankentry>& out);     // fm.bass.1..54
void addfmbrass(std::vector<bankentry>& out);    // fm.brass.1..20
void addfmbell(std::vector<bankentry>& out);     // fm.bell.1..18
void addfmguitar(std::vector<bankentry>& out);   // fm.guitar.1..18
void addfmlead(std::vector<bankentry>& out);     // fm.lead.1..42
void addfmpiano(std::vector<bankentry>& out);    // fm.piano.1..20
void addfmspecial(std::vector<bankentry>& out);  // fm.se.1..3, fm.special.1..5
void addfmstrings(std::vector<bankentry>& out);  // fm.strings.1..25
void addfmwind(std::vector<bankentry>& out);     // fm.wind.1..8
void addfmworld(std::vector<bankentry>& out);    // fm.world.1..7

void addfmpercussion(std::vector<bankentry>& out);  // fm.perc.1..38
void addgmdrums(std::vector<bankentry>& out);       // gmdrum.24..84

}  // namespace synth::presets
