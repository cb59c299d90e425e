#include "synth/mmlplayer.h"

#include <algorithm>
#include <cmath>

#include "synth/mml/mmlparser.h"

namespace synth {

namespace {
constexpr int renderblock = 2048;  // frames per render call of rendermml
constexpr int voicenumbers = 256;  // #OPN@0 .. #OPN@255
// mmlscore::sampleat for many ticks: the same rounding, with the sample of each tempo
// change worked out once, so a text of many tempo changes and many notes costs
// (notes) x log(changes) rather than their product.
class samplemap {
 public:
  explicit samplemap(const mmlscore& score) : tempos_(score.tempos) {
    std::int64_t at = 0;
    for (std::size_t i = 0; i < tempos_.size(); ++i) {
      if (i > 0) at += rate(i - 1, tempos_[i].tick - tempos_[i - 1].tick);
      first_.push_back(at);
    }
  }
  std::int64_t operator()(std::int64_t tick) const {
    // The last change strictly before `tick` (a change at `tick` adds nothing yet).
    const auto it = std::lower_bound(tempos_.begin(), tempos_.end(), tick,
                                     [](const mmltempo& t, std::int64_t k) { return t.tick < k; });
    if (it == tempos_.begin()) return 0;
    const auto i = std::size_t(it - tempos_.begin()) - 1;
    return first_[i] + rate(i, tick - tempos_[i].tick);
  }

 private:
  std::int64_t rate(std::size_t i, std::int64_t ticks) const {
    return ticks * synthesizer::samplerate / (8 * std::int64_t{tempos_[i].bpm});
  }
  std::vector<mmltempo> tempos_;
  std::vector<std::int64_t> first_;  // sample of each change
};

}  // namespace

struct mmlplayer::event {
  std::int64_t start = 0;  // sample
  std::int64_t gate = 0;   // samples
  int pitch = 60;
  int track = 0;
  int preset = 0;  // index in presets_
  int velocity = 256;
  int cutoff = 128;
  int resonance = 0;
  bool legato = false;
};

struct mmlplayer::track {
  voice v;                     // carries the velocity and filter of the track's next note
  std::uint32_t lastnote = 0;  // the note a legato continues; 0: none yet
};

mmlplayer::mmlplayer(const mmlscore& score, const std::vector<mmlbinding>& bindings)
    : synth_(renderblock), presetfor_(voicenumbers, -1) {
  // presets_[0] is the engine's default sound, for notes of tracks that chose no voice.
  presets_.emplace_back(defaultpreset());
  for (const auto& entry : score.voices) {
    const int number = entry.first;
    if (number < 0 || number >= voicenumbers) continue;
    presetfor_[std::size_t(number)] = int(presets_.size());
    const auto bound = std::find_if(bindings.begin(), bindings.end(),
                                    [&](const mmlbinding& b) { return b.number == number; });
    presets_.emplace_back(bound != bindings.end() ? findpreset(bound->key) : fmpreset(entry.second));
  }

  const samplemap sampleat(score);
  tracks_.resize(score.tracks.size());
  std::size_t count = 0;
  for (const auto& t : score.tracks) count += t.notes.size();
  events_.reserve(count);
  for (std::size_t t = 0; t < score.tracks.size(); ++t)
    for (const mmlnote& n : score.tracks[t].notes) {
      event e;
      e.start = sampleat(n.start);
      e.gate = sampleat(n.start + n.length) - e.start;
      e.pitch = n.pitch;
      e.track = int(t);
      e.preset = n.voice >= 0 && n.voice < voicenumbers ? std::max(0, presetfor_[std::size_t(n.voice)]) : 0;
      e.velocity = std::clamp(n.volume, 0, 16) * 16;
      e.cutoff = n.cutoff;
      e.resonance = n.resonance;
      e.legato = n.legato;
      events_.push_back(e);
    }
  // Tracks are in time order each; a stable sort keeps text order among notes that start
  // together.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const event& a, const event& b) { return a.start < b.start; });
  end_ = score.sampleat(score.end(), synthesizer::samplerate);
}

mmlplayer::~mmlplayer() = default;

void mmlplayer::startevent(const event& e) {
  track& t = tracks_[std::size_t(e.track)];
  if (e.legato && t.lastnote != 0 && synth_.legato(t.lastnote, e.pitch, e.gate)) return;
  t.v.setvelocity(e.velocity, false);
  t.v.setfilter(0, e.cutoff, e.resonance);
  t.lastnote = synth_.startnoteframes(t.v, &presets_[std::size_t(e.preset)], e.pitch, e.gate);
}

void mmlplayer::render(float* interleaved, int frames) {
  while (frames > 0) {
    while (next_ < events_.size() && events_[next_].start <= position_) startevent(events_[next_++]);
    int piece = frames;
    if (next_ < events_.size()) piece = int(std::min<std::int64_t>(piece, events_[next_].start - position_));
    synth_.render(interleaved, piece);
    interleaved += 2 * piece;
    frames -= piece;
    position_ += piece;
  }
}

bool mmlplayer::finished() const {
  return next_ == events_.size() && position_ >= end_ && synth_.notecount() == 0;
}

std::vector<float> mmlrendered::mono() const {
  std::vector<float> out(stereo.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return out;
}

mmlrendered rendermml(std::string_view text, const mmlrenderoptions& options) {
  mmlrendered out;
  mmlresult parsed = parsemml(text);
  if (!parsed) {
    out.error = parsed.error();
    return out;
  }
  out.ok = true;
  mmlplayer player(parsed.score(), options.bindings);
  const auto frames = [](double seconds) {
    return std::isfinite(seconds) ? std::int64_t(std::clamp(seconds, 0.0, 1e7) * synthesizer::samplerate) : 0;
  };
  const std::int64_t limit = frames(options.maxseconds);
  const std::int64_t last = player.endsample() + frames(options.tailseconds);
  while (!player.finished() && player.position() < last) {
    if (player.position() >= limit) {
      out.cut = true;
      break;
    }
    const int piece =
        int(std::min<std::int64_t>({renderblock, limit - player.position(), last - player.position()}));
    const std::size_t at = out.stereo.size();
    out.stereo.resize(at + 2 * std::size_t(piece));
    player.render(out.stereo.data() + at, piece);
  }
  return out;
}

}  // namespace synth
