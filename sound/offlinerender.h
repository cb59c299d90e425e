#pragma once
// Offline rendering: a song played through the same sequencer and synthesizer as the live
// sound, pulled buffer by buffer as fast as the processor allows, with no audio device. The
// result depends only on the song, so tests, the command-line tool and exports get the same
// samples every time.
//
// Two kinds:
// - over the live song (offlinerender(buffersize)): the live sequencer plays control's song
//   and transport, so a render moves currentbar and looptime like playback does, and its
//   synthesizer stands in as control::musicsynth meanwhile. Not while the live sound plays.
//   Interface thread (or a tool's only thread).
// - over a song view (offlinerender(view, buffersize)), normally a songcopy's: a sequencer
//   and synthesizer of its own, nothing of control touched, so it runs on any thread while
//   the live song plays; one thread per render, and the copy outlives it.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "sound/sequencer.h"
#include "sound/songview.h"
#include "synth/synthesizer.h"

class offlinerender {
 public:
  // Called after every step call with the sample it fell on (tests watch the sequencer).
  using stepwatch = std::function<void(std::int64_t sample)>;

  // A synthesizer of its own (buffersize frames per buffer: 2048, 4096 or 8192), connected
  // to the sequencer as at start-up but with the song's own effect; playback is not changed.
  // The synthesizer that was connected before is connected again when this one goes.
  explicit offlinerender(int buffersize = 2048);
  // A synthesizer and sequencer of their own over `view`, connected as connect does
  // (with the view's effect and tempo); the view's transport is not changed.
  explicit offlinerender(songview view, int buffersize = 2048);
  ~offlinerender();
  offlinerender(const offlinerender&) = delete;
  offlinerender& operator=(const offlinerender&) = delete;

  // Threads the synthesizers of later offline renders render on (synthesizer::setthreads):
  // 0, the start, is one per processor core the process may run on (its affinity, as taskset
  // sets it). The output is the same whatever the count.
  static void setthreads(int threads) { threads_ = threads; }
  static int threads();  // the count now in force, 1 or more

  synth::synthesizer& synthesizer() { return *synth_; }
  sequencer& player() { return *seq_; }
  void watchsteps(stepwatch w) { watch_ = std::move(w); }

  // Renders `frames` frames and appends them (interleaved stereo) to `out`.
  void render(std::int64_t frames, std::vector<float>& out);
  // Plays on from the current position until `bars` bars have been played (a bar begun
  // part-way counts as one) and returns exactly that stretch, from the first sample to the
  // sample where the next bar would begin. The notes of that next bar are not started:
  // playback is left paused at the end of the last bar played. Nothing (an empty result)
  // while the music is not playing, or for bars < 1.
  std::vector<float> renderbars(int bars);
  // renderbars handing the stretch to `sink` block by block (interleaved stereo, at most a
  // buffer each) as it is rendered, so memory holds one block however long the stretch.
  // Returns the frames handed over.
  using blocksink = std::function<void(std::span<const float> interleaved)>;
  std::int64_t renderbars(int bars, const blocksink& sink);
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

  static inline int threads_ = 0;
  std::unique_ptr<synth::synthesizer> synth_;
  std::unique_ptr<sequencer> own_;  // over a view; null for the live song
  sequencer* seq_;                  // own_, or the live sequencer
  synth::synthesizer* previous_ = nullptr;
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
// rendersongonce block by block into `sink`; returns the frames handed over.
std::int64_t rendersongonce(int buffersize, const offlinerender::blocksink& sink);
// The same over a song view (a songcopy's), on any thread: the view's loop region and
// transport are changed as above, control is not touched.
std::vector<float> rendersongonce(songview view, int buffersize = 2048);
// rendersongonce's two ends, for a render that streams: the transport set to play the song
// once from its start (returns the bars to play), and stopped at step 0 of bar 0 after it.
int startsongonce();
void endsongonce();
// The same two ends over a song view (a songcopy's).
int startsongonce(const songview& v);
void endsongonce(const songview& v);
