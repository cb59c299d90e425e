#pragma once
// The software synthesizer: stereo float output at 44100 Hz, pulled block by block by the
// caller (the audio device callback, a file writer, a test).
//
// Threads. `render` runs on the audio thread and never allocates, locks, logs or touches
// files. Everything else is called from the interface thread while the audio device lock is
// held (so never during a render), or from inside the step callback, which runs within render
// on the audio thread; tests and tools call everything from one thread. Each declaration
// below says which of these applies:
//   [audio]      the audio thread only (render itself);
//   [locked]     the interface thread with the audio lock held, or inside the step callback;
//   [interface]  the interface thread with the audio lock held (never from a callback).
//
// Voices. A note keeps a pointer to the voice it was started with, to follow its velocity
// while the voice's volume update is on. A voice must therefore outlive its notes (instrument
// slots and drum kits live for the whole run) or be handed to forgetvoice() before it goes.
//
// Exactness. Output depends only on what was started when, never on how the caller splits
// its render calls nor on how many threads render: notes update their envelopes and gains on
// a grid of 32 samples counted from this synthesizer's first sample. The `mixparts` parts are
// the leaves of a binary tree; each note joins one as it starts, going down the tree into
// the half with less work each time (the first of equals). A part adds its chip and noise
// notes, then its FM notes, each in the order they started, into a bus of its own, and the
// buses are summed by the tree, pair by pair up to the root. Two synthesizers fed the same
// calls at the same samples give the same bits, whatever their thread counts.
//
// Parallel rendering. With setthreads(n > 1) each stretch between two step calls renders on
// n threads at once (render's caller is one of them), each thread taking whole subtrees of
// parts (n of them, or the next power of two) and summing them at the end of a buffer; step
// calls, the top of the tree, effects, the master stage and the buffer listener stay on the
// caller's thread. Meant for offline renders; the live output keeps one thread, and sounds
// the same.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "synth/effect.h"
#include "synth/livequeue.h"
#include "synth/master.h"
#include "synth/preset.h"
#include "synth/voice.h"

namespace synth {

namespace engine {
class note;
struct presetentry;
class notepages;
class fadetail;
class stepclock;
class workerpool;
}  // namespace engine

class synthesizer {
 public:
  static constexpr int samplerate = 44100;      // Hz
  static constexpr int channels = 2;            // left, right interleaved
  static constexpr int defaultmaxnotes = 4096;  // notes sounding at once before stealing
  static constexpr int effectslots = 4;         // slot 0 is the song's global effect
  static constexpr int mixparts = 16;           // note groups rendered and summed apart

  // Called at the sample where each step falls.
  using stepfunction = void (*)(void* context);
  // Called with each rendered block after the effects: `frames` frames of interleaved stereo.
  using bufferfunction = void (*)(void* context, const float* interleaved, int frames);

  // [interface] buffersize: frames per output buffer, 512, 1024, 2048, 4096 or 8192; any other value
  // gives 2048. maxnotes: hard cap on sounding notes (1..65536; others give the default).
  // All buffers are allocated here. The synthesizer starts stopped: no step calls until start().
  explicit synthesizer(int buffersize, int maxnotes = defaultmaxnotes);
  ~synthesizer();
  synthesizer(const synthesizer&) = delete;
  synthesizer& operator=(const synthesizer&) = delete;

  int buffersize() const { return buffersize_; }  // [any] frames per output buffer
  int maxnotes() const { return maxnotes_; }      // [any]
  // [interface] Renders on `threads` threads in all, render's caller included (1..mixparts;
  // other values are held to that range). Starts or ends worker threads; 1 at construction.
  void setthreads(int threads);
  int threads() const;  // [any]

  // [audio] Renders `frames` frames of interleaved stereo into `interleaved`. Blocks longer
  // than buffersize() are rendered, passed through the effects and reported to the buffer
  // listener in pieces of at most buffersize() frames.
  void render(float* interleaved, int frames);

  // --- streaming and the step clock
  // [interface] Starts streaming: resets the step clock and position, so the first step call
  // falls on the first sample of the next render, and the master stage's gain.
  void start();
  // [interface] Stops streaming: no more step calls; sounding notes fade out within 3 ms.
  // Rendering goes on (silence, effect tails) and reaches the buffer listener as before.
  void stop();
  bool streaming() const { return streaming_; }  // [locked]
  // [locked] Tempo in beats per minute (a step is a sixteenth note, 15 / bpm seconds); kept
  // within 1..1000 to 1/1000 bpm. Applies to the steps scheduled after the call.
  void settempo(double bpm);
  double tempo() const;  // [locked]
  // [interface] The step callback and its context (nullptr: none).
  void setstepcallback(stepfunction f, void* context);
  // [locked] Gap between step calls in steps (1 = one sixteenth; 0.001..1000, to a millionth
  // of a step). Set inside a call, it governs the time until the following call; set outside,
  // it applies from the gap after the next call.
  void setstepinterval(double steps);
  double stepinterval() const;  // [locked]
  // [locked] Samples since start(). Inside a step call: the sample the call falls on.
  std::int64_t position() const { return now_; }

  // --- notes
  // [locked] Starts a note of `v`'s preset at `pitch` (a note number: 60 middle C, 69 = A4 =
  // 440 Hz; any int, the frequency is kept within 4 Hz..16 kHz). Inside a step call it starts
  // at that call's sample; outside, at the start of the next render. It sounds for exactly
  // lengthsteps * 15 / bpm seconds (rounded to the sample; 0 or less: no time), then releases.
  // Preset, velocity and filter are taken from `v` now; with `v`'s volume update on, the note
  // follows later velocity changes of `v`. Past maxnotes() the quietest note is stolen.
  void startnote(const voice& v, int pitch, int lengthsteps);
  // [locked] For players that keep their own time (the MML player): as startnote, but the
  // note sounds for `gateframes` samples, and with `p` (which must outlive the note) in place
  // of the preset of v's key when p is not null. Returns a number naming the note for legato.
  std::uint32_t startnoteframes(const voice& v, const ownpreset* p, int pitch, std::int64_t gateframes);
  // [locked] Moves the note named `note` (from startnoteframes) on to `pitch` without a new
  // attack, gliding there, and keeps it sounding `gateframes` samples more. False when that
  // note has ended or been released: start a new one then.
  bool legato(std::uint32_t note, int pitch, std::int64_t gateframes);
  int notecount() const { return sounding_; }  // [locked] notes sounding
  // [locked] Cuts every note with a 3 ms fade.
  void allnotesoff();
  // [locked] Notes of `v` stop reading it (they keep their velocity); call before `v` goes.
  void forgetvoice(const voice& v);

  // --- live keys: notes held for as long as a key is down
  static constexpr int livesources = 2;  // 0: the interface thread's keys, 1: the MIDI input thread's
  static constexpr int livekeys = 128;   // keys 0..127 per source
  // [the source's own thread, one thread per source] Queues a key going down or up. The audio
  // thread takes it at the start of the next block it renders: a key down starts its note there
  // (a key already down is released first), held until the key comes up, at the voice's level
  // times velocity / 127. False, and nothing happens, when the queue is full or the source or
  // key is out of range.
  bool pushlive(int source, const liveevent& e);
  // [locked] What `key` plays when its event names no voice: `v` at `pitch`; v nullptr: nothing.
  void setlivekey(int key, const voice* v, int pitch);
  // Called inside render for every live event as it takes effect, with how far into the
  // current step (0 to 1) it falls; 0 while not streaming. Runs on the audio thread.
  using livefunction = void (*)(void* context, int source, const liveevent& e, double stepphase);
  void setlivelistener(livefunction f, void* context);  // [interface]
  int heldkeys() const;                                 // [locked] live keys holding a note

  // --- effects and the output
  // [interface] Puts `e` in `slot` (0..effectslots-1; others are ignored), replacing and
  // destroying what was there. Effects run in slot order on the mixed stereo output. An
  // empty chain leaves the output bit-identical to the dry mix.
  void seteffect(int slot, std::unique_ptr<effect> e);
  // [interface] As seteffect, but hands back what was there instead of destroying it, so a
  // caller holding the audio lock for the swap frees the old effect after letting it go.
  std::unique_ptr<effect> swapeffect(int slot, std::unique_ptr<effect> e);
  void cleareffect(int slot);        // [interface]
  effect* effectat(int slot) const;  // [locked] nullptr when empty or out of range
  // [interface] The buffer listener and its context (nullptr: none). It is called once for
  // every rendered piece, in playing order, from inside render.
  void setbufferlistener(bufferfunction f, void* context);
  // [interface] Turns the master stage (synth/master.h) on or off; it runs after the effects
  // and before the buffer listener. Off at construction, so the output is the mix itself; on,
  // the output is delayed by masterstage::lookahead frames. Turning it on resets it.
  void setmaster(bool on);
  bool masteron() const { return masteron_; }  // [locked]
  // [locked] The stage, for its volume and its meter.
  masterstage& master() { return master_; }

 private:
  struct mixpart;
  struct rendertask;
  // A free pool slot for a note of `e` in the part down the tree's halves with less work,
  // stealing the quietest note when full.
  engine::note& takenote(const engine::presetentry& e);
  void rendersegment(int offset, int frames);
  // On any thread, touching the task's parts alone.
  void rendertaskparts(rendertask& task, int offset, int frames);
  void clearbuses(mixpart& part);  // the part's buses that its notes write, when first written
  void rendernotes(mixpart& part, std::vector<int>& list, int offset, int frames);
  // At a chunk grid line, for the task's parts from..to-1: chunks begin, feedback operators batched.
  void preparechunks(rendertask& task, int from, int to);
  static void parttask(void* self, int task);
  void mixbuses();  // the parts' buses summed into the output, by the mix tree
  // Sums the `kind` buses (mono, left, right) of parts first..first+count-1, a subtree of the
  // mix tree, into the first of them with sound; returns that part, or -1 for none.
  int sumtree(int kind, int first, int count);
  void chooseunits();      // [audio] at the start of a buffer: the units for its tasks
  void sumunit(int unit);  // the unit's subtree, all three kinds, kept for mixbuses
  float* busof(int part, int kind) const;
  int loadof(int first, int count) const;  // the summed load of parts first..first+count-1
  void takelive();                         // [audio] the queued live keys, at the start of a block
  engine::note* findnote(std::uint32_t serial);

  int buffersize_;
  int maxnotes_;
  bool streaming_ = false;
  std::int64_t now_ = 0;      // samples since start()
  std::int64_t elapsed_ = 0;  // samples since construction: places the notes' chunk grid
  std::uint32_t noteserial_ = 0;

  std::unique_ptr<engine::stepclock> clock_;
  stepfunction stepfn_ = nullptr;
  void* stepcontext_ = nullptr;
  bufferfunction bufferfn_ = nullptr;
  void* buffercontext_ = nullptr;

  std::unique_ptr<engine::notepages> pages_;  // which pool slots are in use, and by which part
  std::vector<engine::note> pool_;            // pages_->slots() notes, never resized
  std::unique_ptr<mixpart[]> parts_;
  std::unique_ptr<rendertask[]> tasks_;  // mixparts of them; as many in use as threads, at most
  int sounding_ = 0;                     // notes in all the parts
  int piece_ = 0;                        // frames of the buffer being rendered
  int segmentat_ = 0;                    // the stretch the parts render now: first frame
  int segmentframes_ = 0;                // and its length
  int busy_[mixparts] = {};              // units with notes in this stretch, heaviest first
  int threadunitparts_ = mixparts;       // parts in a unit for the thread count: a unit per thread or so
  int unitparts_ = mixparts;             // parts in a unit of the mix tree that one task takes whole
  bool lastsegment_ = false;             // the stretch ends the buffer: tasks sum their units
  bool unitdone_[mixparts] = {};         // per unit: summed in this buffer, into...
  int unitsum_[3][mixparts] = {};        // ...this part's bus of each kind (-1: none)
  std::unique_ptr<engine::workerpool> workers_;  // none: one thread
  std::unique_ptr<engine::fadetail> tail_;

  std::vector<float> left_, right_;  // buffersize_ frames each: the sum of the parts
  std::unique_ptr<effect> effects_[effectslots];

  struct livekey {
    const voice* v = nullptr;
    int pitch = 0;
  };
  spscring<liveevent, 256> live_[livesources];
  std::array<std::array<std::uint32_t, livekeys>, livesources> held_{};  // serial of a key's note, 0: none
  std::array<livekey, livekeys> keymap_{};
  livefunction livefn_ = nullptr;
  void* livecontext_ = nullptr;
  std::int64_t laststep_ = 0;  // sample of the latest step call
  masterstage master_;
  bool masteron_ = false;
};

}  // namespace synth
