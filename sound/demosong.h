#pragma once
// A busy song built in code: eight instruments (voices of several kinds and two drum kits)
// on all eight channels, each pattern 16 notes, for 32 bars. The offline render benchmark,
// the command-line render and the sound tests play it. Interface thread.

namespace demosong {

constexpr int bars = 32;
constexpr int channels = 8;
constexpr int notesperpattern = 16;

// Replaces the song in control with the demo (patterns 0 to 7, slots 0 to 7, bars 0 to 31
// in the loop region, 16 steps a bar at 128 bpm, no effect, no swing) and selects pattern 0.
// Slots 8 to 15 and the transport are left as they are.
void make();

}  // namespace demosong
