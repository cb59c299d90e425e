#pragma once
// Running envelopes. The settings live in the preset (ampenvelope, fmoperator); these hold only
// the state of one note, advanced once per chunk.
#include <cstdint>

#include "synth/fmpatch.h"
#include "synth/preset.h"

namespace synth::engine {

// Linear amplitude of an attenuation in dB (0 = full level).
float dbtoamplitude(float attenuationdb);

// Envelope of chip and noise notes: linear attack, then falls in dB at fixed speeds.
class chipenvelope {
 public:
  void start(const ampenvelope& settings);
  void release();
  // Moves `frames` samples on; returns the amplitude (0..1) reached.
  float advance(int frames);
  float amplitude() const;
  bool done() const { return stage_ == stage::off; }

 private:
  enum class stage : std::uint8_t { attack, decay, sustain, release, off };
  stage stage_ = stage::off;
  float amp_ = 0.0f;          // attack: amplitude 0..1
  float db_ = 0.0f;           // later stages: level in dB, 0 = full, negative below
  float attackstep_ = 1.0f;   // amplitude gained per sample
  float decaystep_ = 0.0f;    // dB lost per sample while decaying (0: straight to sustain)
  float sustaindb_ = 0.0f;    // dB, -silentdb or below for none
  float releasestep_ = 0.0f;  // dB lost per sample after release
};

// Envelope of one FM operator, in the register-style rates of the patch: attack falls
// exponentially in dB toward full level, decay, sustain (second decay) and release rise
// linearly in dB. Rates are scaled by key: higher notes run faster by `ks`.
class fmenvelope {
 public:
  void start(const fmoperator& op, int note);
  void release();
  void advance(int frames);
  float attenuation() const { return att_; }  // dB below full level, 0..96
  bool silent() const { return stage_ == stage::off; }

  // Seconds an effective rate 0..63 takes for a full 96 dB fall (the attack takes an eighth).
  static double falltime(int rate);

 private:
  enum class stage : std::uint8_t { attack, decay, sustain, release, off };
  stage stage_ = stage::off;
  float att_ = 96.0f;         // dB below full
  float attacktau_ = 0.0f;    // samples per 1/e of the attack; 0: instant, negative: never
  float decaystep_ = 0.0f;    // dB per sample toward the sustain level
  float sustaindb_ = 0.0f;    // dB, the end of decay
  float sustainstep_ = 0.0f;  // dB per sample after the sustain level is reached
  float releasestep_ = 0.0f;  // dB per sample after release
};

}  // namespace synth::engine
