#pragma once
// Offline rendering: the song played through the same sequencer and synthesizer as the live
// sound, pulled buffer by buffer as fast as the processor allows, with no audio device. The
// result depends only on the song, so tests, the command-line tool and exports get the same
// samples every time.
//
// The sequencer plays control's one song and transport, so a render moves currentbar and
// looptime like playback does. Not while the live sound plays: one synthesizer at a time.
// Interface thread (or a tool's only thread).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "synth/synthesizer.h"

class offlinerender {
 public:
  // Called after every step call with the sample it fell on (tests watch the sequencer).
  using stepwatch = std::function<void(std::int64_t sample)>;

  // A synthesizer of its own (buffersize frames per buffer: 2048, 4096 or 8192), connected
  // to the sequencer as at start-up but with the song's own effect; playback is not changed.
  // The synthesizer that was connected before is connected again when this one goes.
  explicit offlinerender(int buffersize = 2048);
  ~offlinerender();
  offlinerender(const offlinerender&) = delete;
  offlinerender& operator=(const offlinerender&) = delete;

  synth::synthesizer& synthesizer() { return *synth_; }
  void watchsteps(stepwatch w) { watch_ = std::move(w); }

  // Renders `frames` frames and appends them (interleaved stereo) to `out`.
  void render(std::int64_t frames, std::vector<float>& out);
  // Plays on from the current position until `bars` bars have been played (a bar begun
  // part-way counts as one) and returns exactly that stretch, from the first sample to the
  // sample where the next bar would begin. The notes of that next bar are not started:
  // playback is left paused at the end of the last bar played. Nothing (an empty result)
  // while the music is not playing, or for bars < 1.
  std::vector<float> renderbars(int bars);
  // renderbars in pieces, for a caller that streams them: from the next render on, `bars` bars
  // are let through and the step call that would begin the bar after them pauses playback
  // instead. endedat() is then the sample (counted as position() counts) where that bar would
  // have begun; -1 until it comes. Whatever is rendered after it is the song's tail: notes
  // releasing and the effect ringing out, with no new notes.
  void beginbars(int bars);
  std::int64_t endedat() const { return endat_; }
  // The share of the bars let through that has been played, 0 to 1.
  double barsdone() const;

 private:
  static void step(void* self);

  std::unique_ptr<synth::synthesizer> synth_;
  synth::synthesizer* previous_;
  stepwatch watch_;
  int barsleft_ = -1;        // bar ends renderbars still lets through; -1: no limit
  int barsgiven_ = 0;        // bars the last beginbars let through
  bool firstcall_ = false;   // the next step call is renderbars' first
  std::int64_t endat_ = -1;  // sample where renderbars' stretch ended; -1: not yet
};

// Plays the song once from the start, as the WAV export does: the loop region becomes the
// whole song (bars 0 to lastbar - 1, at least one bar), playback starts at step 0 of bar 0,
// and it ends stopped at step 0 of bar 0 with the region left so. Interleaved stereo.
std::vector<float> rendersongonce(int buffersize = 2048);
// rendersongonce's two ends, for a render that streams: the transport set to play the song
// once from its start (returns the bars to play), and stopped at step 0 of bar 0 after it.
int startsongonce();
void endsongonce();
