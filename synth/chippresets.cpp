// The built-in chip voices: basic waves, lo-fi wavetables and noise drums.
#include <initializer_list>

#include "synth/engine/presetentry.h"

namespace synth::engine {

namespace {

preset source(sourcekind kind, const char* name, double gain, ampenvelope amp) {
  preset p;
  p.kind = kind;
  p.name = name;
  p.gain = gain;
  p.amp = amp;
  return p;
}

preset chip(const char* name, chipwave w, double gain, ampenvelope amp) {
  preset p = source(sourcekind::chip, name, gain, amp);
  p.wave = w;
  return p;
}

preset table(const char* name, std::initializer_list<int> steps, double gain, ampenvelope amp) {
  preset p = chip(name, chipwave::wavetable, gain, amp);
  int n = 0;
  for (int s : steps)
    if (n < 32) p.table[n++] = std::uint8_t(s);
  p.tablelength = n;
  return p;
}

preset noise(const char* name, noisekind k, double rate, double gain, ampenvelope amp) {
  preset p = source(sourcekind::noise, name, gain, amp);
  p.noise = k;
  p.noiserate = rate;
  return p;
}

}  // namespace

std::vector<namedpreset> chippresets() {
  // Envelopes: {attack s, decay s per 60 dB, sustain level, release s per 60 dB}. Gains even out
  // loudness: a square carries more energy than a sine of the same peak.
  const ampenvelope held{0.002, 0.0, 1.0, 0.06};
  std::vector<namedpreset> out;
  out.push_back({"chip.square", chip("Square Wave", chipwave::square, 0.6, held)});
  out.push_back({"chip.saw", chip("Saw Wave", chipwave::saw, 0.7, held)});
  out.push_back({"chip.triangle", chip("Triangle Wave", chipwave::triangle, 1.0, held)});
  out.push_back({"chip.sine", chip("Sine Wave", chipwave::sine, 1.0, {0.003, 0.0, 1.0, 0.08})});

  // Pitched chip noise: the clock runs at eight times the note frequency, so low notes rumble
  // and high notes hiss.
  out.push_back({"chip.noise", noise("Noise", noisekind::white, 8.0, 0.5, {0.001, 0.0, 1.0, 0.05})});

  preset dualsquare = chip("Dual Square", chipwave::dualsquare, 0.55, held);
  dualsquare.detune = 14.0;
  out.push_back({"chip.dualsquare", dualsquare});
  preset dualsaw = chip("Dual Saw", chipwave::dualsaw, 0.65, held);
  dualsaw.detune = 16.0;
  out.push_back({"chip.dualsaw", dualsaw});

  out.push_back({"chip.trianglelofi", chip("Triangle LO-FI", chipwave::trianglelofi, 1.0, held)});
  // Two humps with a sharp edge: bright and reedy.
  out.push_back(
      {"chip.wavetable1", table("Wavetable 1", {8, 11, 13, 14, 15, 14, 13, 11, 9, 12, 14, 15, 14, 12, 9, 6,
                                                4, 2,  1,  0,  1,  3,  5,  7,  4, 2,  1,  0,  1,  2,  4, 6},
                                0.7, held)});
  // A rising ramp in 16 coarse steps: a grainy saw.
  out.push_back(
      {"chip.ramp", table("Ramp Wave", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0.7, held)});
  preset pulse = chip("Pulse Wave", chipwave::pulse, 0.7, held);
  pulse.pulsewidth = 0.125;
  out.push_back({"chip.pulse", pulse});
  // A sum of the first three harmonics in 4 bits: soft and vocal.
  out.push_back(
      {"chip.wavetable2", table("Wavetable 2", {9, 11, 13, 14, 14, 13, 12, 10, 10, 9, 9, 9, 10, 10, 10, 10,
                                                9, 8,  7,  6,  5,  5,  4,  4,  3,  2, 2, 1, 1,  2,  4,  6},
                                0.9, held)});

  // Bass drum: the 31-step loop clocked at the note's pitch gives a buzzy tone, swept down
  // three octaves in a few milliseconds, on a fixed low note.
  preset kick = noise("Noise (Bass)", noisekind::periodic, 31.0, 1.0, {0.0005, 0.2, 0.0, 0.04});
  kick.fixedpitch = 33;
  kick.pitchenv = {36.0, 0.018};
  out.push_back({"chip.noisebass", kick});
  // Snare: full-band noise with a quick fall.
  preset snare = noise("Noise (Snare)", noisekind::white, 0.0, 1.2, {0.0005, 0.16, 0.0, 0.05});
  out.push_back({"chip.noisesnare", snare});
  // Closed hi-hat: full-band noise, very short.
  out.push_back(
      {"chip.noisehihat", noise("Noise (Hi-Hat)", noisekind::white, 0.0, 3.3, {0.0003, 0.045, 0.0, 0.03})});
  return out;
}

}  // namespace synth::engine
