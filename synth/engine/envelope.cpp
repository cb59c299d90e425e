/*
 * Moves a note's level through attack, decay, sustain and release, a block of frames at a time. In
 * both envelopes start() turns settings into per-sample steps, advance() applies them, and
 * release() carries on from the level already reached. The chip envelope rises in linear amplitude
 * and then tracks a level in dB falling from 0, while the FM envelope tracks attenuation, where 0
 * is full level and 96 is silence.
 */
#include "synth/engine/envelope.h"

#include <algorithm>
#include <cmath>

#include "synth/engine/constants.h"

namespace synth::engine {

float dbtoamplitude(float attenuationdb) {
  // 10^(-dB/20) = 2^(-dB * log2(10) / 20)
  return std::exp2(-attenuationdb * 0.16609640474f);
}

// --- chip envelope ---

void chipenvelope::start(const ampenvelope& s) {
  const double attack = std::isfinite(s.attack) ? std::max(0.0, s.attack) : 0.0;
  const double decay = std::isfinite(s.decay) ? std::max(0.0, s.decay) : 0.0;
  const double release = std::isfinite(s.release) ? std::max(0.005, s.release) : 0.05;
  const double sustain = std::isfinite(s.sustain) ? std::clamp(s.sustain, 0.0, 1.0) : 1.0;
  // With no attack time, a step of 2 passes full level within the first sample, so advance() goes
  // on to decay in the same call.
  attackstep_ = attack > 0.0 ? float(1.0 / (attack * samplerate)) : 2.0f;
  // Decay and release times are for a 60 dB fall, not for reaching the target: a sustain of 0.5
  // (-6 dB) is reached after a tenth of the decay time.
  decaystep_ = decay > 0.0 ? float(60.0 / (decay * samplerate)) : 0.0f;
  sustaindb_ = sustain > 1e-5 ? float(20.0 * std::log10(sustain)) : -silentdb;
  releasestep_ = float(60.0 / (release * samplerate));
  stage_ = stage::attack;
  amp_ = 0.0f;
  db_ = 0.0f;
}

void chipenvelope::release() {
  if (stage_ == stage::off || stage_ == stage::release) return;
  if (stage_ == stage::attack) {
    if (amp_ <= 1e-5f) {
      stage_ = stage::off;
      return;
    }
    // The attack runs in amplitude but release falls in dB, so the level is converted here to
    // avoid a jump. The check above keeps log10 away from zero.
    db_ = 20.0f * std::log10(amp_);
  }
  stage_ = stage::release;
}

float chipenvelope::amplitude() const {
  switch (stage_) {
    case stage::attack:
      return amp_;
    case stage::off:
      return 0.0f;
    default:
      return dbtoamplitude(-db_);
  }
}

float chipenvelope::advance(int frames) {
  float left = float(frames);
  while (left > 0.0f) {
    switch (stage_) {
      case stage::attack:
        amp_ += attackstep_ * left;
        left = 0.0f;
        if (amp_ >= 1.0f) {
          // The overshoot divided by the step gives the samples not needed, which the loop hands
          // to decay: from 0.8 with a step of 0.1, 4 samples reach 1.2, so 2 are left.
          left = (amp_ - 1.0f) / attackstep_;
          amp_ = 1.0f;
          db_ = 0.0f;
          stage_ = stage::decay;
        }
        break;
      case stage::decay:
        if (decaystep_ <= 0.0f) {
          db_ = sustaindb_;
        } else {
          db_ -= decaystep_ * left;
          left = 0.0f;
          if (db_ > sustaindb_) break;
          left = (sustaindb_ - db_) / decaystep_;
          db_ = sustaindb_;
        }
        // A sustain at or below -96 dB ends the note here, without waiting for release().
        stage_ = db_ <= -silentdb ? stage::off : stage::sustain;
        break;
      case stage::sustain:
        left = 0.0f;
        break;
      case stage::release:
        db_ -= releasestep_ * left;
        left = 0.0f;
        if (db_ <= -silentdb) stage_ = stage::off;
        break;
      case stage::off:
        left = 0.0f;
        break;
    }
  }
  return amplitude();
}

// --- FM operator envelope ---

double fmenvelope::falltime(int rate) {
  // Rate 60 falls 96 dB in 5.5 ms; every 4 rate steps fewer take twice as long.
  return 0.0055 * std::exp2((60.0 - rate) / 4.0);
}

namespace {

// Effective rate 0..63 of a register rate (already doubled where the scale calls for it),
// raised for high notes by the key scaling ks 0..3. Rate 0 stays 0: no movement at all.
int effectiverate(int rate, int note, int ks) {
  if (rate <= 0) return 0;
  // One key code covers three semitones: note 69 gives 19, which adds 19 to the rate at ks 3 but
  // only 2 at ks 0.
  const int keycode = std::clamp((note - 12) / 3, 0, 31);
  return std::clamp(rate + (keycode >> (3 - std::clamp(ks, 0, 3))), 0, 63);
}

float stepfor(int rate) {
  if (rate <= 0) return 0.0f;
  return float(96.0 / (fmenvelope::falltime(rate) * samplerate));
}

}  // namespace

void fmenvelope::start(const fmoperator& op, int note) {
  const int ar = effectiverate(2 * std::clamp(op.ar, 0, 31), note, op.ks);
  const int dr = effectiverate(2 * std::clamp(op.dr, 0, 31), note, op.ks);
  const int sr = effectiverate(2 * std::clamp(op.sr, 0, 31), note, op.ks);
  // The + 2 keeps the rate above zero, so a released operator always reaches silence, even with rr
  // = 0.
  const int rr = effectiverate(4 * std::clamp(op.rr, 0, 15) + 2, note, op.ks);
  if (ar == 0)
    attacktau_ = -1.0f;
  else if (ar >= 62)
    attacktau_ = 0.0f;
  else
    attacktau_ = float(falltime(ar) / 8.0 / 6.9 * samplerate);  // 96 dB to 0.1 dB is 6.9 tau
  decaystep_ = stepfor(dr);
  sustaindb_ = 3.0f * float(std::clamp(op.sl, 0, 15));
  sustainstep_ = stepfor(sr);
  releasestep_ = stepfor(rr);
  att_ = 96.0f;
  stage_ = stage::attack;
  if (attacktau_ == 0.0f) {
    att_ = 0.0f;
    stage_ = stage::decay;
  }
}

void fmenvelope::release() {
  if (stage_ != stage::off) stage_ = stage::release;
}

void fmenvelope::advance(int frames) {
  const float n = float(frames);
  switch (stage_) {
    case stage::attack:
      if (attacktau_ < 0.0f) return;
      // Multiplying never brings the attenuation to exactly 0, so below 0.1 dB it is snapped to
      // full level and decay starts with the next call.
      att_ *= std::exp(-n / attacktau_);
      if (att_ < 0.1f) {
        att_ = 0.0f;
        stage_ = stage::decay;
      }
      return;
    case stage::decay:
      att_ += decaystep_ * n;
      if (att_ >= sustaindb_) {
        att_ = sustaindb_;
        stage_ = stage::sustain;
      }
      return;
    case stage::sustain:
      // A zero step holds this level until release().
      att_ += sustainstep_ * n;
      if (att_ >= 96.0f) {
        att_ = 96.0f;
        stage_ = stage::off;
      }
      return;
    case stage::release:
      att_ += releasestep_ * n;
      if (att_ >= 96.0f) {
        att_ = 96.0f;
        stage_ = stage::off;
      }
      return;
    case stage::off:
      return;
  }
}

}  // namespace synth::engine
