#pragma once
// A preset: the description of one sound source, found by its key ("gm.0", "chip.square",
// "fm.bass.12", "fm.perc.3", "gmdrum.36"). Presets are plain data; the running state of a
// note lives in the engine (synth/engine/note.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "synth/fmpatch.h"

namespace synth {

namespace engine {
struct presetentry;
}

enum class sourcekind { fm, chip, noise };

// Chip waveforms. All are band-limited: every table holds only harmonics below half the
// sample rate at the note's frequency.
enum class chipwave {
  square,        // 50 % pulse
  pulse,         // pulse of width `pulsewidth`
  saw,           // falling sawtooth
  triangle,      // smooth triangle
  sine,          // pure sine
  trianglelofi,  // triangle in 32 steps of 4 bits
  wavetable,     // `table`: up to 32 steps of 4 bits, held flat between steps
  dualsquare,    // two squares `detune` cents apart
  dualsaw,       // two saws `detune` cents apart
};

enum class noisekind {
  white,     // a fresh random value at every noise clock tick
  periodic,  // a 31-step pseudo-random loop: a buzzy, pitched tone
};

// Amplitude envelope of chip and noise sources. FM sources use their operators' envelopes.
struct ampenvelope {
  double attack = 0.002;  // seconds from silence to full level, linear in amplitude
  double decay = 0.0;     // seconds per 60 dB of fall from full level toward sustain; 0: none
  double sustain = 1.0;   // level held while the note is on, 0..1 of full; 0: fades to silence
  double release = 0.05;  // seconds per 60 dB of fall after the note's length; at least 0.005
};

// Pitch sweep for drums: the offset falls exponentially toward the note's pitch.
struct pitchenvelope {
  double start = 0.0;  // semitones above (negative: below) the note at its start
  double decay = 0.0;  // seconds for the offset to fall to 1/e of its start; 0: no sweep
};

struct preset {
  sourcekind kind = sourcekind::chip;
  std::string name;  // for listings and tools; the engine does not read it

  fmpatch fm;            // kind fm
  double lforate = 5.0;  // Hz, amplitude LFO of FM operators whose ams > 0
  // Kind fm: modulation and feedback are turned down with pitch so that no sideband folds
  // over half the sample rate. Off for drums, whose noise is made of exactly such folds.
  bool bandlimited = true;
  // Kind fm: a layer of noise beside the operators, for breath, bow and pick: its level as a
  // share of the loudest carrier's (0: none; it follows that carrier's envelope), in a band from
  // two octaves below `breathhz` up to it. The MML dialect has no word for it: MML export leaves it out and
  // says so.
  double breath = 0.0;
  double breathhz = 4000.0;
  bool breathsteep = false;  // the noise falls at 12 dB an octave above breathhz, not 6: air in a pipe

  chipwave wave = chipwave::sine;        // kind chip
  double pulsewidth = 0.25;              // pulse: fraction of each cycle at the high level, 0.01..0.99
  std::array<std::uint8_t, 32> table{};  // wavetable: step values 0..15
  int tablelength = 0;                   // wavetable steps in use, 1..32 (0: plays a sine)
  double detune = 0.0;                   // dual waves: cents between the two oscillators

  noisekind noise = noisekind::white;  // kind noise
  double noiserate = 0.0;              // noise clock as a multiple of the note frequency; 0 or past the
                                       // sample rate: a new value every sample (full-band white noise)

  ampenvelope amp;         // chip and noise
  pitchenvelope pitchenv;  // every kind
  int fixedpitch = -1;     // note number every note of this preset plays at; -1: the note's own
  double gain = 1.0;       // linear output gain (1: a full-velocity note peaks near -12 dBFS)
  double pan = 0.0;        // -1 left .. 0 centre .. 1 right (constant power)
};

// Any thread. The preset under `key`, or defaultpreset() for a key never registered.
const preset& findpreset(std::string_view key);
// A plain sine with a short attack and release: what unknown keys and blank voices play.
const preset& defaultpreset();
bool haspreset(std::string_view key);
// Interface thread, at start-up before any note plays (the registry is not locked). A key
// registered twice keeps the later preset. Builds the band-limited tables of wavetables.
void registerpreset(std::string key, preset p);
// Every registered key, sorted.
std::vector<std::string> presetkeys();

// An FM preset playing `patch` (every other field at its default).
preset fmpreset(const fmpatch& patch, std::string name = {});

// A preset held by its user instead of the registry (the voices an MML text defines), with
// its tables built once here. Made on the interface thread; it must outlive the notes
// started with it.
class ownpreset {
 public:
  explicit ownpreset(preset p);
  ~ownpreset();
  ownpreset(ownpreset&&) noexcept;
  ownpreset& operator=(ownpreset&&) noexcept;
  const preset& get() const;
  const engine::presetentry& entry() const { return *entry_; }

 private:
  std::unique_ptr<engine::presetentry> entry_;
};

}  // namespace synth
