#pragma once
// Connecting a synthesizer to the song: the live sound, the offline renderer and the tests
// all play the song through these, so every one of them schedules and starts notes the same
// way. At most one synthesizer is connected at a time (control::musicsynth).
#include "synth/synthesizer.h"

namespace songsynth {

// The synthesizer's step callback: runs control::_onTimerInterruption. Audio thread, inside
// the render. The context is unused.
void stepcall(void* context);
// The synthesizer's buffer event: hands each rendered buffer to control::onstreamhook.
void streamcall(void* context, const float* interleaved, int frames);

// Makes `s` the synthesizer the sequencer plays and starts it, in the order of the start-up:
// the step callback with an interval of 1 step, the effect
// from effecttype and effectvalue, the master stage with mastervolume, the buffer event, the tempo from bpm,
// then streaming, so the next render begins with a step call. The swing state starts over. Interface thread,
// with the audio lock held if another synthesizer is playing.
void connect(synth::synthesizer& s);
// Leaves the sequencer without a synthesizer when `s` is the one connected.
void disconnect(const synth::synthesizer& s);

}  // namespace songsynth
