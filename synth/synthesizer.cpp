#include "synth/synthesizer.h"

#include <algorithm>
#include <cstring>

#include "synth/engine/denormalguard.h"
#include "synth/engine/fadetail.h"
#include "synth/engine/note.h"
#include "synth/engine/presetentry.h"
#include "synth/engine/stepclock.h"

namespace synth {

namespace {

int validbuffersize(int frames) { return frames == 2048 || frames == 4096 || frames == 8192 ? frames : 2048; }
int validmaxnotes(int n) { return n >= 1 && n <= 65536 ? n : synthesizer::defaultmaxnotes; }

}  // namespace

synthesizer::synthesizer(int buffersize, int maxnotes)
    : buffersize_(validbuffersize(buffersize)),
      maxnotes_(validmaxnotes(maxnotes)),
      clock_(std::make_unique<engine::stepclock>()),
      pool_(std::size_t(maxnotes_)),
      tail_(std::make_unique<engine::fadetail>()),
      mono_(std::size_t(buffersize_)),
      left_(std::size_t(buffersize_)),
      right_(std::size_t(buffersize_)) {
  engine::warmpresets();
  active_.reserve(std::size_t(maxnotes_));
  free_.reserve(std::size_t(maxnotes_));
  for (int i = maxnotes_ - 1; i >= 0; --i) free_.push_back(i);
}

synthesizer::~synthesizer() = default;

void synthesizer::start() {
  streaming_ = true;
  now_ = 0;
  clock_->restart();
}

void synthesizer::stop() {
  streaming_ = false;
  allnotesoff();
}

void synthesizer::settempo(double bpm) { clock_->settempo(bpm); }
double synthesizer::tempo() const { return clock_->tempo(); }
void synthesizer::setstepinterval(double steps) { clock_->setinterval(steps); }
double synthesizer::stepinterval() const { return clock_->interval(); }

void synthesizer::setstepcallback(stepfunction f, void* context) {
  stepfn_ = f;
  stepcontext_ = context;
}

void synthesizer::setbufferlistener(bufferfunction f, void* context) {
  bufferfn_ = f;
  buffercontext_ = context;
}

void synthesizer::seteffect(int slot, std::unique_ptr<effect> e) {
  if (slot < 0 || slot >= effectslots) return;
  effects_[slot] = std::move(e);
}

void synthesizer::cleareffect(int slot) { seteffect(slot, nullptr); }

effect* synthesizer::effectat(int slot) const {
  return slot >= 0 && slot < effectslots ? effects_[slot].get() : nullptr;
}

engine::note& synthesizer::takenote() {
  if (free_.empty()) {
    // Steal the quietest note; its sound fades out in the tail rather than stopping dead.
    std::size_t quietest = 0;
    for (std::size_t i = 1; i < active_.size(); ++i)
      if (pool_[std::size_t(active_[i])].loudness() < pool_[std::size_t(active_[quietest])].loudness())
        quietest = i;
    const int index = active_[quietest];
    tail_->add(pool_[std::size_t(index)]);
    active_.erase(active_.begin() + std::ptrdiff_t(quietest));
    free_.push_back(index);
  }
  const int index = free_.back();
  free_.pop_back();
  active_.push_back(index);
  return pool_[std::size_t(index)];
}

void synthesizer::startnote(const voice& v, int pitch, int lengthsteps) {
  const engine::presetentry& e = engine::findentry(v.key());
  const std::int64_t gate = lengthsteps > 0 ? clock_->framesfor(lengthsteps) : 0;
  takenote().start(v, e, pitch, gate, ++noteserial_);
}

std::uint32_t synthesizer::startnoteframes(const voice& v, const ownpreset* p, int pitch,
                                           std::int64_t gateframes) {
  const engine::presetentry& e = p ? p->entry() : engine::findentry(v.key());
  takenote().start(v, e, pitch, std::max<std::int64_t>(0, gateframes), ++noteserial_);
  return noteserial_;
}

bool synthesizer::legato(std::uint32_t note, int pitch, std::int64_t gateframes) {
  for (int index : active_)
    if (pool_[std::size_t(index)].serial() == note)
      return pool_[std::size_t(index)].legato(pitch, gateframes);
  return false;
}

void synthesizer::allnotesoff() {
  for (int index : active_) {
    tail_->add(pool_[std::size_t(index)]);
    free_.push_back(index);
  }
  active_.clear();
}

void synthesizer::forgetvoice(const voice& v) {
  for (int index : active_)
    if (pool_[std::size_t(index)].owner() == &v) pool_[std::size_t(index)].forgetvoice();
}

void synthesizer::rendersegment(int offset, int frames) {
  const engine::mixbus bus{mono_.data(), left_.data(), right_.data()};
  // Notes stay in the order they started (ended ones are squeezed out, the rest keep their
  // places), so the mix adds them in the same order however the rendering is split.
  std::size_t kept = 0;
  for (const int index : active_) {
    if (pool_[std::size_t(index)].render(bus, offset, frames)) {
      active_[kept++] = index;
    } else {
      free_.push_back(index);
    }
  }
  active_.resize(kept);
  tail_->mix(left_.data() + offset, right_.data() + offset, frames);
}

void synthesizer::render(float* interleaved, int frames) {
  if (!interleaved || frames <= 0) return;
  const engine::denormalguard guard;
  while (frames > 0) {
    const int piece = std::min(frames, buffersize_);
    std::fill_n(mono_.data(), piece, 0.0f);
    std::fill_n(left_.data(), piece, 0.0f);
    std::fill_n(right_.data(), piece, 0.0f);

    for (int pos = 0; pos < piece;) {
      if (streaming_) {
        while (streaming_ && clock_->next() <= now_) {
          // The next call is scheduled after this one returns, so an interval set inside it
          // governs the gap that follows.
          if (stepfn_) stepfn_(stepcontext_);
          clock_->advance();
        }
      }
      int segment = piece - pos;
      if (streaming_) segment = int(std::min<std::int64_t>(segment, clock_->next() - now_));
      rendersegment(pos, segment);
      pos += segment;
      now_ += segment;
    }

    for (int i = 0; i < piece; ++i) {
      left_[std::size_t(i)] += mono_[std::size_t(i)];
      right_[std::size_t(i)] += mono_[std::size_t(i)];
    }
    for (auto& e : effects_)
      if (e) e->process(left_.data(), right_.data(), piece);
    for (int i = 0; i < piece; ++i) {
      interleaved[2 * i] = left_[std::size_t(i)];
      interleaved[2 * i + 1] = right_[std::size_t(i)];
    }
    if (bufferfn_) bufferfn_(buffercontext_, interleaved, piece);
    interleaved += 2 * piece;
    frames -= piece;
  }
}

}  // namespace synth
