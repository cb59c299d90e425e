#pragma once
// The sequencer: plays a song view into a synthesizer, one step per step call, starting
// the notes of each step on the channels the view's mix lets sound, ending bars, wrapping
// the loop region and swinging the step interval.
//
// The live program has one over the live song (livesequencer, playing control::musicsynth;
// control::_onTimerInterruption and control::SetSwing forward to it). Offline renders make
// their own over a songcopy and may run on any thread while the live song plays.
//
// Threads. step and setswing run inside the synthesizer's render (the step callback), and
// never allocate, lock or log; everything else runs on the thread that owns the view (for
// the live sequencer: the interface thread, under the audio lock while the live sound plays).
#include "sound/songview.h"
#include "synth/synthesizer.h"

class sequencer {
 public:
  // A sequencer over `view` that plays the synthesizer it is connected to.
  explicit sequencer(songview view);
  // The live one: plays whatever control::musicsynth points at.
  static sequencer& live();

  songview& view() { return view_; }
  synth::synthesizer* synthesizer() const { return target_ != nullptr ? *target_ : own_; }

  // Makes `s` the synthesizer this sequencer plays, in the order of the start-up: the step
  // callback (this sequencer's step) with an interval of 1 step, the view's effect, the
  // master stage at the view's master volume, the tempo from the view's bpm, then streaming, so the next
  // render begins with a step call. The swing state starts over. Not for the live sequencer
  // (songsynth::connect).
  void connect(synth::synthesizer& s);

  // Called at the loop region's end when the view plays it once, after playing stopped;
  // set by whoever makes the sequencer (the live one: control::savewavhook, the capture).
  // Inside the render, on the thread that renders: it may only take note. nullptr: none.
  void (*atloopend)() = nullptr;

  // One step: ends the bar when it is over (wrapping the loop), starts this step's notes
  // on every channel the mix lets sound, advances looptime, sets the next interval.
  void step();
  // The time until the next step call, from the view's swing and looptime.
  void setswing();
  // The synthesizer step callback for a sequencer passed as its context.
  static void stepcall(void* self);

 private:
  sequencer(songview view, synth::synthesizer** target);

  songview view_;
  synth::synthesizer** target_ = nullptr;  // the live sequencer's: &control::musicsynth
  synth::synthesizer* own_ = nullptr;      // set by connect
};
