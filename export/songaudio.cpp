/*
 * Plays a song block by block and passes its samples to an audio file, or only counts them when
 * there is no file. The writing loop first takes the song part, splitting the block in which the
 * song ends, then goes on with that block's remainder as the start of the tail. A fixed length, an
 * exact end or the quiet gate decides how much tail follows. Failure and cancelling both leave
 * through one path that discards the file.
 */
#include "export/songaudio.h"

#include <algorithm>
#include <cmath>

#include "sound/offlinerender.h"
#include "sound/songcopy.h"
#include "synth/synthesizer.h"

namespace audioexport {

namespace {

constexpr auto rate = synth::synthesizer::samplerate;
const std::int64_t tailframes = std::int64_t(tailseconds * rate);
const std::int64_t quietframes = std::int64_t(quietseconds * rate);

}  // namespace

copysource::copysource(std::unique_ptr<songcopy> copy, int muted, int buffersize) : copy_(std::move(copy)) {
  copy_->mutedchannels = muted;
  const songview view = copy_->view();
  const int bars = startsongonce(view);
  render_ = std::make_unique<offlinerender>(view, buffersize);
  render_->player().setswing();
  render_->beginbars(bars);
}

// The renderer was built on a view of the copy, so it goes first; ending playback still needs the
// copy, which the members' own destruction releases afterwards.
copysource::~copysource() {
  render_.reset();
  endsongonce(copy_->view());
}

void copysource::render(std::vector<float>& out) {
  render_->render(render_->synthesizer().buffersize(), out);
}

std::int64_t copysource::songframes() const { return render_->endedat(); }

double copysource::done() const { return render_->barsdone(); }

bool tailgate::take(std::span<const float> x, const std::function<void(std::span<const float>)>& keep) {
  std::int64_t frames = std::int64_t(x.size() / 2);
  // Frames past the longest tail are cut off here, even in the middle of a block.
  frames = std::min(frames, tailframes - seen_);
  if (frames <= 0) return false;
  seen_ += frames;
  std::int64_t lastloud = -1;
  // Searches backwards for the last frame with either channel at the level or above; -1 means the
  // whole block is quiet.
  for (std::int64_t i = frames - 1; i >= 0 && lastloud < 0; --i)
    if (std::abs(x[std::size_t(2 * i)]) >= quietlevel || std::abs(x[std::size_t(2 * i + 1)]) >= quietlevel)
      lastloud = i;
  // Held frames are older than this block, so they go out first. A quiet gap between two loud
  // passages thus stays in the file at full length.
  if (lastloud >= 0) {
    if (!held_.empty()) keep(held_);
    held_.clear();
    keep(x.first(std::size_t(2 * (lastloud + 1))));
  }
  held_.insert(held_.end(), x.begin() + std::ptrdiff_t(2 * (lastloud + 1)),
               x.begin() + std::ptrdiff_t(2 * frames));
  // Checked once per block: with silent blocks of 2048 frames, ten hold 20480 and the tail goes
  // on, the eleventh makes 22528 and ends it. Frames still held then are never handed over.
  return std::int64_t(held_.size() / 2) < quietframes && seen_ < tailframes;
}

songwritten writesong(songsource& source, audiofile* out, const songsettings& settings,
                      const progressfunction& progress) {
  songwritten w;
  const auto put = [&](std::span<const float> x) {
    if (!w.result.ok() || x.empty()) return;
    if (out != nullptr) w.result = out->write(x);
    w.frames += std::int64_t(x.size() / 2);
  };
  const auto failed = [&] {
    if (out != nullptr) out->discard();
    return w;
  };
  const auto cancelled = [&] {
    w.cancelled = true;
    w.result = {platform::fileerror::ioerror, "EXPORT CANCELLED"};
    return failed();
  };
  // A fixed length cuts the song too (a stem of a mix that was exported exact).
  const auto room = [&](std::span<const float> x) {
    // With length 1000 and 900 frames written, a block of 2048 is cut to 100 frames, or 200
    // samples.
    if (settings.length < 0) return x;
    return x.first(
        std::size_t(2 * std::clamp<std::int64_t>(settings.length - w.frames, 0, std::int64_t(x.size() / 2))));
  };

  std::vector<float> block;
  std::int64_t rendered = 0;     // frames rendered before `block`
  std::span<const float> after;  // the first tail samples, in the block the song ended in
  for (;;) {
    if (progress && !progress(source.done())) return cancelled();
    block.clear();
    source.render(block);
    const std::int64_t n = std::int64_t(block.size() / 2);
    const std::int64_t end = source.songframes();
    // The end counts from the song's start, the block from `rendered`: with 4096 rendered before
    // and the end at 5000, 904 frames are song and the rest is tail.
    const std::int64_t songpart = end < 0 ? n : std::clamp<std::int64_t>(end - rendered, 0, n);
    rendered += n;
    const std::span<const float> all(block);
    put(room(all.first(std::size_t(2 * songpart))));
    if (!w.result.ok()) return failed();
    if (end >= 0) {
      // Only a view into `block`, so it must be used before the block is cleared or rendered into
      // again.
      after = all.subspan(std::size_t(2 * songpart));
      break;
    }
  }

  if (settings.length >= 0) {
    while (w.frames < settings.length) {
      put(room(after));
      if (!w.result.ok()) return failed();
      if (w.frames >= settings.length) break;
      if (progress && !progress(1.0)) return cancelled();
      block.clear();
      source.render(block);
      after = block;
    }
  } else if (!settings.exact) {
    tailgate gate;
    bool more = gate.take(after, put);
    while (more && w.result.ok()) {
      if (progress && !progress(1.0)) return cancelled();
      block.clear();
      source.render(block);
      more = gate.take(block, put);
    }
    if (!w.result.ok()) return failed();
  }
  if (progress && !progress(1.0)) return cancelled();
  if (out != nullptr) w.result = out->finish();
  if (!w.result.ok()) return failed();
  return w;
}

}  // namespace audioexport
