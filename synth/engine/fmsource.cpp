// The FM source of a note: four operators connected by one of the eight algorithms.
#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "synth/engine/fmalgorithms.h"
#include "synth/engine/note.h"
#include "synth/engine/sine.h"
#include "synth/engine/vectorclones.h"

namespace synth::engine {

namespace {

// Phase shift, in cycles, of a carrier driven by a modulator at full level: +-2 turns.
constexpr float modulationcycles = 2.0f;
// Float modulation to a 32-bit phase: cycles * 2^24 fits an int32 for |m| < 64, then << 8.
constexpr float modulationscale = modulationcycles * 16777216.0f;
constexpr float modulationlimit = 31.0f;  // the most any sum of three modulators can reach, with room

// Feedback 0..7: phase shift of operator 1, in cycles, per unit of its averaged last two outputs.
constexpr float feedbackcycles[8] = {0.0f,     1.0f / 64, 1.0f / 32, 1.0f / 16,
                                     1.0f / 8, 1.0f / 4,  1.0f / 2,  1.0f};
// Detune 0..7 in cents: 0..3 up, 4..7 down.
constexpr double detunecents[8] = {0.0, 2.0, 4.0, 6.0, 0.0, -2.0, -4.0, -6.0};
// Amplitude modulation sensitivity 0..3: LFO depth in dB.
constexpr float amsdepth[4] = {0.0f, 1.4f, 5.9f, 11.8f};

// Levels below this (dB of attenuation) are treated as silence: the operator is skipped.
constexpr float skipdb = 95.0f;

inline std::uint32_t modulationphase(float m) {
  // Selects rather than std::clamp, so the loops that call this vectorize.
  constexpr float limit = modulationlimit * modulationscale;
  float c = m * modulationscale;
  c = c < -limit ? -limit : c;
  c = c > limit ? limit : c;
  return std::uint32_t(std::int32_t(c)) << 8;
}

// One operator over n samples: y = sin(phase + mod) * level, the level ramping by `step` per
// sample from `level0` at chunk position 0; `first` is the chunk position of y[0], plus one.
[[gnu::always_inline]] inline void runoperator(float* __restrict y, const float* __restrict mod, int n,
                                               std::uint32_t& phase, std::uint32_t inc, float level0,
                                               float step, int first) {
  std::uint32_t p = phase;
  if (mod) {
    for (int i = 0; i < n; ++i) {
      y[i] = sinephase(p + modulationphase(mod[i])) * (level0 + step * float(first + i));
      p += inc;
    }
  } else {
    for (int i = 0; i < n; ++i) {
      y[i] = sinephase(p) * (level0 + step * float(first + i));
      p += inc;
    }
  }
  phase = p;
}

// Band-limiting. A carrier at fc modulated by an operator at fm with index I (radians of
// peak phase shift) has sidebands at fc + n fm that fall below -60 dB once n passes about
// I + 4; past half the sample rate they would fold back as inharmonic spurs. So each
// modulator gets at most the index whose sidebands fit below the fold, and high notes turn
// their modulation down the way a real instrument's upper harmonics thin out.
constexpr double foldhz = 0.5 * samplerate;
constexpr double sidebandmargin = 4.0;  // sidebands past the index that still count
constexpr double indexperlevel = 2.0 * std::numbers::pi * modulationcycles;  // radians at level 1
// Self-feedback of phase shift b radians makes harmonics that fall below -60 dB by about
// the (b / feedbackslope + 1)th: the feedback is held to what the harmonics below the fold allow.
constexpr double feedbackslope = 0.05;

// Extra attenuation in dB that keeps a modulator's index at or below `most`.
float indexlimitdb(double tldb, double most) {
  if (most <= 0.0) return skipdb;
  const double index = indexperlevel * std::pow(10.0, -tldb / 20.0);
  return index > most ? float(20.0 * std::log10(index / most)) : 0.0f;
}

}  // namespace

void note::fmbandlimit(double hz) {
  const fmalgorithm& a = fmalgorithms[algorithm_];
  // Operator 1's feedback first: its harmonics of f1 must fit below the fold, or, when it
  // modulates, below the fold less the frequency of what it modulates.
  const double f1 = hz * op_[0].ratio;
  double room = (a.carriers & 1u) ? foldhz : foldhz * 2.0;
  for (int t = 1; t < 4; ++t)
    if (a.modulators[t] & 1u) room = std::min(room, foldhz - hz * op_[t].ratio);
  const double mostshift = std::max(0.0, feedbackslope * (room / f1 - 1.0));  // radians
  feedback_ = std::min(feedback_, float(mostshift / indexperlevel));
  const bool spread = feedback_ > 0.0f;  // operator 1 is rich in harmonics itself

  for (int k = 0; k < 4; ++k) {
    fmop& o = op_[k];
    const double fk = hz * o.ratio;
    if ((a.carriers & (1u << k)) && fk >= foldhz) o.tldb += skipdb;  // a carrier past the fold
    for (int t = k + 1; t < 4; ++t) {
      if (!(a.modulators[t] & (1u << k))) continue;
      const double ft = hz * op_[t].ratio;
      double most = ((foldhz - ft) / fk - sidebandmargin) / 1.2;
      // Modulators of one operator add their indices; a modulated modulator, one that is
      // modulated itself or one with feedback spreads wider still: leave room for each.
      most /= std::popcount(unsigned(a.modulators[t]));
      if (!(a.carriers & (1u << t))) most *= 0.5;
      if (a.modulators[k] != 0 || (k == 0 && spread)) most *= 0.5;
      o.tldb += indexlimitdb(o.tldb, most);
    }
  }
}

void note::fmstart(int /*pitch*/) {
  const preset& p = entry_->p;
  const bool breathy = std::isfinite(p.breath) && p.breath > 0.0;
  breath_ = breathy ? float(std::min(p.breath, 1.0)) : 0.0f;
  const double breathhz = std::isfinite(p.breathhz) ? std::clamp(p.breathhz, 20.0, 20000.0) : 4000.0;
  breathpole_ = float(1.0 - std::exp(-2.0 * std::numbers::pi * breathhz / samplerate));
  breathlowpole_ = float(1.0 - std::exp(-2.0 * std::numbers::pi * breathhz / 4.0 / samplerate));
  breathstate_ = breathtop_ = breathlow_ = breath0_ = breath1_ = 0.0f;
  breathsteep_ = p.breathsteep;
  // Seeded by the pitch alone: a note's noise never depends on what played before it, so the
  // live output and an export of the same song give the same samples.
  if (breathy) noise_.start(std::uint32_t(int(basenote_ * 16.0)) * 2654435761u + 1u, false);
  algorithm_ = std::clamp(p.fm.algorithm, 0, 7);
  feedback_ = feedbackcycles[std::clamp(p.fm.feedback, 0, 7)] * 0.5f;  // halved: the average of two outputs
  fbhistory_[0] = fbhistory_[1] = 0.0f;
  lfophase_ = 0.0;
  lfostep_ = std::isfinite(p.lforate) ? std::clamp(p.lforate, 0.0, 100.0) / samplerate : 0.0;
  lfoheard_ = false;
  for (const fmoperator& s : p.fm.op) lfoheard_ = lfoheard_ || std::clamp(s.ams, 0, 3) > 0;
  const int keynote = int(std::clamp(basenote_, -1000.0, 1000.0));
  for (int k = 0; k < 4; ++k) {
    const fmoperator& s = p.fm.op[k];
    fmop& o = op_[k];
    const int ml = std::clamp(s.ml, 0, 15);
    o.ratio = (ml == 0 ? 0.5 : double(ml)) * std::exp2(detunecents[std::clamp(s.dt, 0, 7)] / 1200.0);
    o.tldb = 0.75f * float(std::clamp(s.tl, 0, 127));
    o.amsdb = amsdepth[std::clamp(s.ams, 0, 3)];
    o.env.start(s, keynote);
    o.phase = 0;
    o.level0 = o.level1 = 0.0f;
  }
  if (p.bandlimited) fmbandlimit(notefrequency(basenote_ + std::max(0.0, sweep_)));
}

void note::fmbegin() {
  const float am =
      lfoheard_ ? float(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * lfophase_)) : 0.0f;  // 0..1
  lfophase_ += lfostep_ * clen_;
  lfophase_ -= std::floor(lfophase_);
  const fmalgorithm& a = fmalgorithms[algorithm_];
  float peak = 0.0f;
  bool silent = true;
  for (int k = 0; k < 4; ++k) {
    fmop& o = op_[k];
    o.level0 = o.level1;
    o.env.advance(clen_);
    const float att = o.env.attenuation() + o.tldb + o.amsdb * am;
    o.level1 = att >= skipdb ? 0.0f : dbtoamplitude(att);
    // The first chunk holds its end level from the first sample: the onset curve shapes the
    // rise, and a ramp from silence across the chunk would bend where the chunk ends.
    if (age_ == 0) o.level0 = o.level1;
    if (a.carriers & (1u << k)) {
      peak = std::max(peak, o.level1);
      silent = silent && o.env.silent();
    }
  }
  breath0_ = breath1_;
  breath1_ = breath_ * peak;
  loudness_ = amp1_ * peak;
  endafterchunk_ = silent;
}

ZL_VECTORCLONES void note::fmgenerate(float* out, int n) {
  float ob[4][chunkframes];
  float sum[chunkframes];
  const fmalgorithm& a = fmalgorithms[algorithm_];
  unsigned heard = 0;  // operators with output in this chunk
  for (int k = 0; k < 4; ++k) {
    fmop& o = op_[k];
    float* y = ob[k];
    if (o.level0 == 0.0f && o.level1 == 0.0f) {
      o.phase += o.inc * std::uint32_t(n);
      if (k == 0) fbhistory_[0] = fbhistory_[1] = 0.0f;
      continue;
    }
    heard |= 1u << k;
    const float step = (o.level1 - o.level0) / float(clen_);
    const int first = cpos_ + 1;

    if (k == 0 && feedback_ > 0.0f) {
      // Self-feedback makes each sample depend on the last two: one sample at a time, so this
      // loop's latency bounds the cost of a feedback voice. The history is kept already scaled
      // to phase units (w = output * fbscale, the scale folded into the level off the chain),
      // and the sine is the shorter one. Levels are at most 1 and feedback_ at most half a
      // cycle, so the shift stays within one cycle (2^24 before the << 8) and needs no clamp.
      if (fbready_) {
        std::copy(fbout_ + cpos_, fbout_ + cpos_ + n, y);
        continue;
      }
      std::uint32_t p = o.phase;
      float h0 = fbhistory_[0], h1 = fbhistory_[1];
      const float fbscale = feedback_ * 16777216.0f;
      for (int i = 0; i < n; ++i) {
        const std::uint32_t shift = std::uint32_t(std::int32_t(h0 + h1)) << 8;
        const float level = o.level0 + step * float(first + i);
        const float sine = sinephaseshort(p + shift);
        h1 = h0;
        h0 = sine * (level * fbscale);
        y[i] = sine * level;
        p += o.inc;
      }
      o.phase = p;
      fbhistory_[0] = h0;
      fbhistory_[1] = h1;
      continue;
    }

    const unsigned mask = a.modulators[k] & heard;
    const float* mod = nullptr;
    if (mask) {
      const int first = std::countr_zero(mask);
      if (std::popcount(mask) == 1) {
        mod = ob[first];
      } else {
        for (int i = 0; i < n; ++i) sum[i] = ob[first][i];
        for (int j = first + 1; j < k; ++j)
          if (mask & (1u << j))
            for (int i = 0; i < n; ++i) sum[i] += ob[j][i];
        mod = sum;
      }
    }
    runoperator(y, mod, n, o.phase, o.inc, o.level0, step, first);
  }

  const unsigned carriers = a.carriers & heard;
  std::fill(out, out + n, 0.0f);
  for (int k = 0; k < 4; ++k)
    if (carriers & (1u << k))
      for (int i = 0; i < n; ++i) out[i] += ob[k][i];
  if (breath_ > 0.0f && (breath0_ > 0.0f || breath1_ > 0.0f)) {
    // The noise layer: white noise in a band up to breathhz, falling at 6 dB an octave above
    // it (12 when steep), what lies two octaves below it taken away, as air and bow noise has
    // little low rumble; ramped like the operators.
    float noise[chunkframes];
    noise_.generate(noise, n, 0);
    const float step = (breath1_ - breath0_) / float(clen_);
    float lp = breathstate_, lp2 = breathtop_, low = breathlow_;
    if (breathsteep_) {
      for (int i = 0; i < n; ++i) {
        low += breathlowpole_ * (noise[i] - low);
        lp += breathpole_ * (noise[i] - low - lp);
        lp2 += breathpole_ * (lp - lp2);
        out[i] += lp2 * (breath0_ + step * float(cpos_ + 1 + i));
      }
    } else {
      for (int i = 0; i < n; ++i) {
        low += breathlowpole_ * (noise[i] - low);
        lp += breathpole_ * (noise[i] - low - lp);
        out[i] += lp * (breath0_ + step * float(cpos_ + 1 + i));
      }
    }
    breathstate_ = lp;
    breathtop_ = lp2;
    breathlow_ = low;
  }
}

bool note::wantsfeedbackbatch() const {
  const fmop& o = op_[0];
  return alive_ && kind_ == sourcekind::fm && feedback_ > 0.0f && !fbready_ && cpos_ == 0 &&
         clen_ == chunkframes && !(o.level0 == 0.0f && o.level1 == 0.0f);
}

void note::feedbackbatch(note* const* notes, int count) {
  // The loop of fmgenerate, lane by lane: two groups of four notes, so two independent
  // chains run side by side. Lanes past `count` repeat the last note and are dropped.
  using f4 = float __attribute__((vector_size(16)));
  using i4 = std::int32_t __attribute__((vector_size(16)));
  using u4 = std::uint32_t __attribute__((vector_size(16)));
  constexpr int groups = batchlanes / 4;
  f4 h0[groups], h1[groups], level0[groups], step[groups], fbscale[groups];
  u4 p[groups], inc[groups];
  for (int j = 0; j < batchlanes; ++j) {
    const note& n = *notes[std::min(j, count - 1)];
    const fmop& o = n.op_[0];
    const int g = j / 4, l = j % 4;
    p[g][l] = o.phase;
    inc[g][l] = o.inc;
    level0[g][l] = o.level0;
    step[g][l] = (o.level1 - o.level0) / float(chunkframes);
    fbscale[g][l] = n.feedback_ * 16777216.0f;
    h0[g][l] = n.fbhistory_[0];
    h1[g][l] = n.fbhistory_[1];
  }
  f4 out[chunkframes][groups];
  for (int i = 0; i < chunkframes; ++i)
    for (int g = 0; g < groups; ++g) {
      const u4 shift = u4(__builtin_convertvector(h0[g] + h1[g], i4)) << 8;
      const f4 level = level0[g] + step[g] * float(1 + i);
      const f4 sine = sinephasefloatshort(__builtin_convertvector(i4(p[g] + shift), f4));
      h1[g] = h0[g];
      h0[g] = sine * (level * fbscale[g]);
      out[i][g] = sine * level;
      p[g] += inc[g];
    }
  for (int j = 0; j < count; ++j) {
    note& n = *notes[j];
    const int g = j / 4, l = j % 4;
    n.op_[0].phase = p[g][l];
    n.fbhistory_[0] = h0[g][l];
    n.fbhistory_[1] = h1[g][l];
    for (int i = 0; i < chunkframes; ++i) n.fbout_[i] = out[i][g][l];
    n.fbready_ = true;
  }
}

}  // namespace synth::engine
