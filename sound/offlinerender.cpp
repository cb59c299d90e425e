/*
 * Renders a song to samples without an audio device by calling the synthesizer for one buffer
 * after another. Each render makes the synthesizer call back into offlinerender::step, which
 * counts bar ends and passes the call on to the sequencer, so notes start inside the render. When
 * the last bar granted by beginbars is over, step records the sample in endat_ and pauses
 * playback, and renderbars cuts its final block there. The song-once functions set the transport
 * first, then build the renderer, play, and rewind.
 */
#include "sound/offlinerender.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#include "model/control.h"
#include "sound/songsynth.h"
#include "sound/songview.h"

namespace {

// The longest a bar can take: 32 steps, swung pairs included, at 10 bpm. renderbars gives
// up past this many samples per bar rather than hang on a song that never ends a bar.
constexpr std::int64_t longestbar = 33LL * 2 * 66150;

// Clamps the bar length as sequencer::step does, so both agree on which call wraps to a new bar.
bool barending(const songview& v) {
  return *v.playing && *v.looptime >= std::clamp(*v.boxcount, 1, control::maxboxcount);
}

// A sink that keeps every block at the end of `out`.
offlinerender::blocksink collect(std::vector<float>& out) {
  // The sink holds a reference, so `out` must outlive it.
  return [&out](std::span<const float> block) { out.insert(out.end(), block.begin(), block.end()); };
}

}  // namespace

int offlinerender::threads() {
  if (threads_ > 0) return threads_;
#if defined(__linux__)
  // The cores this process may run on (taskset, a container's share), not all the machine
  // has: more threads than cores would spin against each other.
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  return std::max(1, int(std::thread::hardware_concurrency()));
}

offlinerender::offlinerender(int buffersize)
    : synth_(std::make_unique<synth::synthesizer>(buffersize)),
      seq_(&sequencer::live()),
      previous_(control::musicsynth) {
  synth_->setthreads(threads());
  songsynth::connect(*synth_);
  synth_->setstepcallback(&offlinerender::step, this);
}

offlinerender::offlinerender(songview view, int buffersize)
    : synth_(std::make_unique<synth::synthesizer>(buffersize)),
      own_(std::make_unique<sequencer>(view)),
      seq_(own_.get()) {
  synth_->setthreads(threads());
  own_->connect(*synth_);
  // Must follow connect, which installs the sequencer's own callback; left in place, that one
  // would bypass the bar count.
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
  // The order of the tests matters, as the count drops only at a real bar end. With 2 bars of 16
  // steps, the call at looptime 16 lowers barsleft_ to 1 and plays on; the next such call reaches
  // 0 and stops after 32 steps. A first call already at a bar's end begins the first bar, so it is
  // not counted.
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
  // At least 1, because step stops on reaching exactly 0, which a count starting at 0 would skip.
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
  // With 4 bars given, 3 left and looptime 8 of 16, this is (4 - 3 + 0.5) / 4 = 0.375.
  return std::clamp((barsgiven_ - barsleft_ + inbar) / barsgiven_, 0.0, 1.0);
}

std::vector<float> offlinerender::renderbars(int bars) {
  std::vector<float> out;
  renderbars(bars, collect(out));
  return out;
}

std::int64_t offlinerender::renderbars(int bars, const blocksink& sink) {
  const songview& v = seq_->view();
  if (bars < 1 || !*v.playing) return 0;
  beginbars(bars);
  const std::int64_t from = synth_->position();
  const std::int64_t limit = longestbar * bars;
  std::vector<float> block(2 * static_cast<std::size_t>(synth_->buffersize()));
  std::int64_t handed = 0;
  // Playback can also stop without endat_ being set, when the sequencer reaches the loop end with
  // its `once` flag on; that block is then kept whole.
  while (endat_ < 0 && *v.playing && synth_->position() - from < limit) {
    const std::int64_t at = synth_->position();
    synth_->render(block.data(), synth_->buffersize());
    // The block ends at the stretch's end when that came inside it.
    const std::int64_t keep =
        endat_ >= 0 ? std::clamp<std::int64_t>(endat_ - at, 0, synth_->buffersize()) : synth_->buffersize();
    sink(std::span<const float>(block.data(), 2 * static_cast<std::size_t>(keep)));
    handed += keep;
  }
  // Lifts the bar limit, so later renders play on unrestricted.
  barsleft_ = -1;
  return handed;
}

int startsongonce(const songview& v) {
  arrangementclass& a = *v.arrange;
  a.loopstart = 0;
  a.loopend = a.lastbar;
  // loopend is exclusive: lastbar 4 plays bars 0 to 3.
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

std::int64_t playonce(offlinerender& r, int bars, const offlinerender::blocksink& sink) {
  // step sets the swing only after playing a step, so the first interval is set here; at swing 5
  // it is 1.4 steps.
  r.player().setswing();
  const std::int64_t frames = r.renderbars(bars, sink);
  endsongonce(r.player().view());
  return frames;
}

}  // namespace

std::vector<float> rendersongonce(int buffersize) {
  std::vector<float> out;
  rendersongonce(buffersize, collect(out));
  return out;
}

std::int64_t rendersongonce(int buffersize, const offlinerender::blocksink& sink) {
  const int bars = startsongonce();
  offlinerender r(buffersize);
  return playonce(r, bars, sink);
}

std::vector<float> rendersongonce(songview view, int buffersize) {
  // The view is copied, but its pointers reach the same transport, so the renderer sees this
  // change.
  const int bars = startsongonce(view);
  offlinerender r(view, buffersize);
  std::vector<float> out;
  playonce(r, bars, collect(out));
  return out;
}
