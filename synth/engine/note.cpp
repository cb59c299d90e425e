#include "synth/engine/note.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/engine/vectorclones.h"

namespace synth::engine {

namespace {

// The onset of an FM note, sample by sample: 0.5 - 0.5 cos over onsetframes + 1 steps, so it
// rises from near 0 to near 1 with no slope at either end.
const std::array<float, onsetframes> onsetcurve = [] {
  std::array<float, onsetframes> c{};
  for (int i = 0; i < onsetframes; ++i)
    c[std::size_t(i)] =
        float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i + 1) / double(onsetframes + 1)));
  return c;
}();

}  // namespace

void note::start(const voice& v, const presetentry& e, int pitch, std::int64_t gateframes, std::uint32_t seed,
                 std::int64_t startsample) {
  const preset& p = e.p;
  voice_ = &v;
  entry_ = &e;
  serial_ = seed;
  startsample_ = std::max<std::int64_t>(0, startsample);
  fbready_ = false;
  kind_ = p.kind;
  basenote_ = p.fixedpitch >= 0 ? double(p.fixedpitch) : double(pitch);
  const double pan = std::isfinite(p.pan) ? std::clamp(p.pan, -1.0, 1.0) : 0.0;
  centred_ = pan == 0.0;
  const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
  pangain_[0] = float(std::cos(angle) * std::numbers::sqrt2);
  pangain_[1] = float(std::sin(angle) * std::numbers::sqrt2);

  alive_ = true;
  released_ = false;
  endafterchunk_ = false;
  gate_ = std::max<std::int64_t>(0, gateframes);
  age_ = 0;
  clen_ = 0;
  cpos_ = 0;
  amp0_ = amp1_ = 0.0f;
  velocity_ = v.velocity();
  keygain_ = 1.0f;
  loudness_ = targetgain();  // a note not yet heard is not the quietest

  const bool sweeping = sweeps(p);
  sweep_ = sweeping ? std::clamp(p.pitchenv.start, -96.0, 96.0) : 0.0;
  sweepdecay_ = sweeping ? std::exp(-1.0 / (p.pitchenv.decay * samplerate)) : 1.0;

  const filtersetting& f = v.filter();
  filter_.set(f.cutoff, f.resonance);

  switch (kind_) {
    case sourcekind::fm:
      fmstart(pitch);
      break;
    case sourcekind::chip:
      chipstart();
      break;
    case sourcekind::noise:
      ampenv_.start(p.amp);
      noise_.start(seed * 2654435761u + 1u, p.noise == noisekind::periodic);
      break;
  }
}

float note::targetgain() const {
  const double g = entry_->p.gain;
  const float presetgain = std::isfinite(g) ? float(std::clamp(g, 0.0, 16.0)) : 1.0f;
  return notelevel * presetgain * keygain_ * float(std::clamp(velocity_, 0, 256)) / 256.0f;
}

void note::release() {
  if (released_ || !alive_) return;
  released_ = true;
  if (kind_ == sourcekind::fm) {
    for (fmop& o : op_) o.env.release();
  } else {
    ampenv_.release();
  }
}

bool note::legato(int pitch, std::int64_t gateframes) {
  if (!alive_ || released_) return false;
  if (entry_->p.fixedpitch < 0) {
    // The pitch now sounding becomes the start of a sweep down (or up) to the new note.
    const double target = double(pitch);
    // From note 60 to 64 with no sweep running this gives -4, so the pitch still starts at 60 and
    // rises as the offset decays. A gap above 96 semitones starts with a jump.
    sweep_ = std::clamp(basenote_ + sweep_ - target, -96.0, 96.0);
    basenote_ = target;
    sweepdecay_ = std::exp(-1.0 / (legatoglide * samplerate));
  }
  gate_ = std::max<std::int64_t>(0, gateframes);
  return true;
}

void note::beginchunk() {
  age_ += clen_;
  if (endafterchunk_) {
    alive_ = false;
    return;
  }
  if (!released_ && gate_ <= 0) release();
  fbready_ = false;
  const int grid = sweep_ != 0.0 ? sweepchunkframes : chunkframes;
  clen_ = grid - int((startsample_ + age_) % grid);
  if (!released_) clen_ = int(std::min<std::int64_t>(clen_, gate_));
  cpos_ = 0;

  if (voice_ && voice_->volumeupdate()) velocity_ = voice_->velocity();
  const float gain = targetgain();
  updatefrequency();
  amp0_ = amp1_;
  if (kind_ == sourcekind::fm) {
    // The rise over the first `onsetframes` samples is the onset curve's (render applies it),
    // so the note gain starts where it stands.
    amp1_ = gain;
    if (age_ == 0) amp0_ = gain;
    fmbegin();
  } else {
    const float env = ampenv_.advance(clen_);
    amp1_ = env * gain;
    loudness_ = amp1_;
    endafterchunk_ = ampenv_.done();
  }
  if (sweep_ != 0.0) {
    sweep_ *= std::pow(sweepdecay_, double(clen_));
    if (std::fabs(sweep_) < 0.005) sweep_ = 0.0;
  }
}

ZL_VECTORCLONES bool note::render(const mixbus& bus, int offset, int frames) {
  float buf[chunkframes];
  while (frames > 0 && alive_) {
    if (cpos_ == clen_) {
      beginchunk();
      if (!alive_) break;
    }
    const int n = std::min(frames, clen_ - cpos_);
    switch (kind_) {
      case sourcekind::fm:
        fmgenerate(buf, n);
        break;
      case sourcekind::chip:
        chipgenerate(buf, n);
        break;
      case sourcekind::noise:
        noisegenerate(buf, n);
        break;
    }
    // Note gain ramps across the chunk; sample j of the chunk has moved j + 1 samples on.
    // (Indexed from the chunk's start, so the values never depend on where a render call ends.)
    const float step = (amp1_ - amp0_) / float(clen_);
    const int first = cpos_ + 1;
    for (int i = 0; i < n; ++i) buf[i] *= amp0_ + step * float(first + i);
    if (kind_ == sourcekind::fm && age_ + cpos_ < onsetframes) {
      // An FM note rises along a raised cosine, level at both ends, so even operators at the
      // top attack rate start without a step or a corner.
      const int from = int(age_) + cpos_;
      const int upto = std::min(n, onsetframes - from);
      for (int i = 0; i < upto; ++i) buf[i] *= onsetcurve[std::size_t(from + i)];
    }
    if (filter_.active()) filter_.process(buf, n);
    if (centred_) {
      float* m = bus.mono + offset;
      for (int i = 0; i < n; ++i) m[i] += buf[i];
    } else {
      float* l = bus.left + offset;
      float* r = bus.right + offset;
      for (int i = 0; i < n; ++i) {
        l[i] += buf[i] * pangain_[0];
        r[i] += buf[i] * pangain_[1];
      }
    }
    cpos_ += n;
    offset += n;
    frames -= n;
    if (!released_) gate_ -= n;
  }
  return alive_;
}

void note::updatefrequency() {
  // Increments and tables change only with the pitch: once at the start, then while a sweep
  // or a legato glide moves it.
  const double pitch = basenote_ + sweep_;
  // The age_ test forces the first chunk through, since pitch_ may still hold the value of the
  // pooled object's previous note.
  if (pitch == pitch_ && age_ > 0) return;
  pitch_ = pitch;
  hz_ = notefrequency(pitch);
  switch (kind_) {
    case sourcekind::fm:
      for (fmop& o : op_) o.inc = phaseincrement(hz_ * o.ratio);
      break;
    case sourcekind::chip: {
      inc_[0] = phaseincrement(hz_ * detuneratio_[0]);
      inc_[1] = phaseincrement(hz_ * detuneratio_[1]);
      table_ = entry_->bank->tablefor(hz_ * std::max(detuneratio_[0], detuneratio_[1]));
      break;
    }
    case sourcekind::noise: {
      const double rate = entry_->p.noiserate;
      const double clock = std::isfinite(rate) && rate > 0.0 ? hz_ * rate : 0.0;
      // At 440 Hz a rate of 16 clocks the noise at 7040 Hz; a rate of 200 would exceed the sample
      // rate, so 0 selects a new value every sample.
      inc_[0] = clock > 0.0 && clock < samplerate ? phaseincrement(clock) : 0u;
      break;
    }
  }
}

int note::workestimate() const {
  if (!alive_) return 0;
  int work = 1 + (filter_.active() ? 1 : 0);
  if (kind_ == sourcekind::fm) {
    for (const fmop& o : op_) work += o.level0 != 0.0f || o.level1 != 0.0f ? 1 : 0;
    if (breath_ > 0.0f) ++work;
    if (sweep_ != 0.0) work += 3 + (feedback_ > 0.0f ? batchwork : 0);
  }
  return work;
}

void note::noisegenerate(float* out, int n) { noise_.generate(out, n, inc_[0]); }

}  // namespace synth::engine
