#pragma once
// What the exports need to know of an instrument slot of a song record: its name, the
// voice it plays and its drum kit, looked up in control's catalogue and kits (tables
// built at start-up and never changed after, so reading them needs no lock).
#include <string>

#include "files/songrecord.h"
#include "model/drumkitclass.h"
#include "synth/voice.h"

namespace exports {

// The slot's catalogue display name; empty for a row outside the catalogue.
std::string slotname(const files::instrumentrecord& slot);

// The voice a synthesizer-voice slot plays: its row's preset key, with the slot's
// volume as velocity and its filter (cutoff and resonance held to their ranges).
synth::voice slotvoice(const files::instrumentrecord& slot);

// The kit a drum kit slot plays (type 1 to 3); nullptr for a voice slot.
const drumkitclass* slotkit(const files::instrumentrecord& slot);

// The number of drums a kit can play: its size, held to the arrays it holds.
int kitdrums(const drumkitclass& kit);

// True when the sequencer plays note `n` of a pattern of `slot` in a bar of `steps`
// steps: it starts inside the bar and has a pitch (a drum number within the kit).
bool notesounds(const noterecord& n, const files::instrumentrecord& slot, int steps);

}  // namespace exports
