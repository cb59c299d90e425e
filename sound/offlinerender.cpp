#include "sound/offlinerender.h"

#include <algorithm>

#include "model/control.h"
#include "sound/songsynth.h"
#include "sound/songview.h"

namespace {

// The longest a bar can take: 32 steps, swung pairs included, at 10 bpm. renderbars gives
// up past this many samples per bar rather than hang on a song that never ends a bar.
constexpr std::int64_t longestbar = 33LL * 2 * 66150;

bool barending(const songview& v) {
  return *v.playing && *v.looptime >= std::clamp(*v.boxcount, 1, control::maxboxcount);
}

}  // namespace

offlinerender::offlinerender(int buffersize)
    : synth_(std::make_unique<synth::synthesizer>(buffersize)),
      seq_(&sequencer::live()),
      previous_(control::musicsynth) {
  songsynth::connect(*synth_);
  synth_->setstepcallback(&offlinerender::step, this);
}

offlinerender::offlinerender(songview view, int buffersize)
    : synth_(std::make_unique<synth::synthesizer>(buffersize)),
      own_(std::make_unique<sequencer>(view)),
      seq_(own_.get()) {
  own_->connect(*synth_);
  synth_->setstepcallback(&offlinerender::step, this);
}

offlinerender::~offlinerender() {
  if (own_) return;
  songsynth::disconnect(*synth_);
  control::musicsynth = previous_;
}

void offlinerender::step(void* self) {
  auto* r = static_cast<offlinerender*>(self);
  songview& v = r->seq_->view();
  if (r->barsleft_ >= 0 && barending(v) && !r->firstcall_ && --r->barsleft_ == 0) {
    r->endat_ = r->synth_->position();
    *v.playing = false;
    return;
  }
  r->firstcall_ = false;
  r->seq_->step();
  if (r->watch_) r->watch_(r->synth_->position());
}

void offlinerender::render(std::int64_t frames, std::vector<float>& out) {
  while (frames > 0) {
    const int piece = static_cast<int>(std::min<std::int64_t>(frames, synth_->buffersize()));
    const std::size_t at = out.size();
    out.resize(at + 2 * static_cast<std::size_t>(piece));
    synth_->render(out.data() + at, piece);
    frames -= piece;
  }
}

void offlinerender::beginbars(int bars) {
  barsleft_ = std::max(bars, 1);
  barsgiven_ = barsleft_;
  firstcall_ = true;
  endat_ = -1;
}

double offlinerender::barsdone() const {
  if (endat_ >= 0 || barsgiven_ <= 0) return 1;
  if (barsleft_ < 0) return 0;
  const songview& v = seq_->view();
  const double steps = std::clamp(*v.boxcount, 1, control::maxboxcount);
  const double inbar = std::clamp(*v.looptime / steps, 0.0, 1.0);
  return std::clamp((barsgiven_ - barsleft_ + inbar) / barsgiven_, 0.0, 1.0);
}

std::vector<float> offlinerender::renderbars(int bars) {
  std::vector<float> out;
  const songview& v = seq_->view();
  if (bars < 1 || !*v.playing) return out;
  beginbars(bars);
  const std::int64_t from = synth_->position();
  const std::int64_t limit = longestbar * bars;
  while (endat_ < 0 && *v.playing && synth_->position() - from < limit) render(synth_->buffersize(), out);
  barsleft_ = -1;
  if (endat_ >= 0) out.resize(2 * static_cast<std::size_t>(endat_ - from));
  return out;
}

int startsongonce(const songview& v) {
  arrangementclass& a = *v.arrange;
  a.loopstart = 0;
  a.loopend = a.lastbar;
  if (a.loopend <= a.loopstart) a.loopend = a.loopstart + 1;  // lastbar 0 still plays bar 0
  a.currentbar = 0;
  *v.looptime = 0;
  *v.playing = true;
  return std::max(1, a.lastbar);
}

void endsongonce(const songview& v) {
  *v.playing = false;
  *v.looptime = 0;
  v.arrange->currentbar = v.arrange->loopstart;
}

int startsongonce() { return startsongonce(liveview()); }

void endsongonce() { endsongonce(liveview()); }

namespace {

std::vector<float> playonce(offlinerender& r, int bars) {
  r.player().setswing();
  std::vector<float> out = r.renderbars(bars);
  endsongonce(r.player().view());
  return out;
}

}  // namespace

std::vector<float> rendersongonce(int buffersize) {
  const int bars = startsongonce();
  offlinerender r(buffersize);
  return playonce(r, bars);
}

std::vector<float> rendersongonce(songview view, int buffersize) {
  const int bars = startsongonce(view);
  offlinerender r(view, buffersize);
  return playonce(r, bars);
}
