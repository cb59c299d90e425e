#include "synth/synthesizer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "synth/engine/denormalguard.h"
#include "synth/engine/fadetail.h"
#include "synth/engine/note.h"
#include "synth/engine/notepages.h"
#include "synth/engine/presetentry.h"
#include "synth/engine/stepclock.h"
#include "synth/engine/workerpool.h"

namespace synth {

namespace {

int validbuffersize(int frames) {
  return frames == 512 || frames == 1024 || frames == 2048 || frames == 4096 || frames == 8192 ? frames
                                                                                               : 2048;
}

// A held key's note: its length runs out only after years.
constexpr std::int64_t heldgate = std::int64_t(1) << 50;
int validmaxnotes(int n) { return n >= 1 && n <= 65536 ? n : synthesizer::defaultmaxnotes; }

void addto(float* __restrict to, const float* __restrict from, int frames) {
  for (int i = 0; i < frames; ++i) to[i] += from[i];
}

// addto into both sides, reading `from` once.
void addtoboth(float* __restrict left, float* __restrict right, const float* __restrict from, int frames) {
  for (int i = 0; i < frames; ++i) {
    left[i] += from[i];
    right[i] += from[i];
  }
}

static_assert(std::has_single_bit(unsigned(synthesizer::mixparts)),
              "the parts are the leaves of a binary tree");

// A part's buses, by kind, in the order they lie in its memory.
constexpr int monobus = 0, leftbus = 1, rightbus = 2, buskinds = 3;

// FM notes rendered grid line by grid line together at most (unless one part holds more).
constexpr std::size_t clusternotes = 128;

}  // namespace

// A group of notes with a bus of its own. Rendered by one thread at a time, touching
// nothing outside itself and its notes, so the parts of a stretch can render side by side.
struct alignas(64) synthesizer::mixpart {
  std::vector<int> chip;              // pool indices of sounding chip and noise notes, in start order
  std::vector<int> fm;                // the same for FM notes
  std::vector<int> ended;             // notes that ended in this stretch, for the free list
  std::unique_ptr<float[]> bus;       // mono, then left, then right: buffersize frames each
  bool mono = false, stereo = false;  // buses written in this buffer (cleared when first written)
  // The work the part holds, to place the next note (note::workestimate): summed over its
  // notes at the end of each stretch it renders, plus the guesses for notes started since.
  int load = 0;
  int batched = 0;  // of its FM notes, those whose feedback operator runs in batches, counted likewise
  bool empty() const { return chip.empty() && fm.empty(); }
};

// The parts one thread renders in a stretch, chunk by chunk together, so that the feedback
// operators of all their FM notes run in shared batches (a batch costs about the same for
// one note as for all its lanes). Parts go in whole units, subtrees of the mix tree, which
// the task sums at the end of a buffer while they are in its core's cache. Which parts go
// together never shows in the sound.
struct alignas(64) synthesizer::rendertask {
  int parts[mixparts] = {};
  int count = 0;
  int units[mixparts] = {};
  int unitcount = 0;
  int load = 0;                            // the units' summed load...
  int batched = 0;                         // ...and batched notes, to place the next unit
  std::unique_ptr<engine::note*[]> batch;  // scratch of preparechunks, maxnotes entries
};

synthesizer::synthesizer(int buffersize, int maxnotes)
    : buffersize_(validbuffersize(buffersize)),
      maxnotes_(validmaxnotes(maxnotes)),
      clock_(std::make_unique<engine::stepclock>()),
      pages_(std::make_unique<engine::notepages>(maxnotes_, mixparts)),
      pool_(std::size_t(pages_->slots())),
      parts_(std::make_unique<mixpart[]>(mixparts)),
      tasks_(std::make_unique<rendertask[]>(mixparts)),
      tail_(std::make_unique<engine::fadetail>()),
      left_(std::size_t(buffersize_)),
      right_(std::size_t(buffersize_)) {
  engine::warmpresets();
  for (int p = 0; p < mixparts; ++p) {
    mixpart& part = parts_[std::size_t(p)];
    part.chip.reserve(std::size_t(maxnotes_));
    part.fm.reserve(std::size_t(maxnotes_));
    part.ended.reserve(std::size_t(maxnotes_));
    part.bus.reset(new float[3 * std::size_t(buffersize_)]);
    tasks_[std::size_t(p)].batch.reset(new engine::note*[std::size_t(maxnotes_)]);
  }
}

synthesizer::~synthesizer() = default;

void synthesizer::setthreads(int threads) {
  threads = std::clamp(threads, 1, mixparts);
  // Units of the mix tree for the threads to take: as many as the threads, or the next
  // power of two.
  int units = 1;
  while (units < threads) units *= 2;
  threadunitparts_ = mixparts / units;
  if (threads == this->threads()) return;
  workers_.reset();
  if (threads > 1) workers_ = std::make_unique<engine::workerpool>(threads);
}

int synthesizer::threads() const { return workers_ ? workers_->threads() : 1; }

void synthesizer::start() {
  streaming_ = true;
  now_ = 0;
  laststep_ = 0;
  master_.restart();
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

void synthesizer::setmaster(bool on) {
  if (on && !masteron_) master_.reset();
  masteron_ = on;
}

void synthesizer::setbufferlistener(bufferfunction f, void* context) {
  bufferfn_ = f;
  buffercontext_ = context;
}

// Takes ownership and destroys the slot's previous effect. Null empties the slot; with a slot out
// of range, the passed effect is destroyed.
void synthesizer::seteffect(int slot, std::unique_ptr<effect> e) {
  if (slot < 0 || slot >= effectslots) return;
  effects_[slot] = std::move(e);
}

std::unique_ptr<effect> synthesizer::swapeffect(int slot, std::unique_ptr<effect> e) {
  if (slot < 0 || slot >= effectslots) return e;
  effects_[slot].swap(e);
  return e;
}

void synthesizer::cleareffect(int slot) { seteffect(slot, nullptr); }

effect* synthesizer::effectat(int slot) const {
  return slot >= 0 && slot < effectslots ? effects_[slot].get() : nullptr;
}

engine::note& synthesizer::takenote(const engine::presetentry& e) {
  if (sounding_ >= maxnotes_) {
    // Steal the quietest note; its sound fades out in the tail rather than stopping dead.
    std::vector<int>* from = nullptr;
    int fromp = 0;
    std::size_t quietest = 0;
    float least = 0.0f;
    for (int p = 0; p < mixparts; ++p)
      for (std::vector<int>* list : {&parts_[std::size_t(p)].chip, &parts_[std::size_t(p)].fm})
        for (std::size_t i = 0; i < list->size(); ++i) {
          const float l = pool_[std::size_t((*list)[i])].loudness();
          if (!from || l < least) {
            from = list;
            fromp = p;
            quietest = i;
            least = l;
          }
        }
    const int index = (*from)[quietest];
    mixpart& robbed = parts_[std::size_t(fromp)];
    robbed.load = std::max(0, robbed.load - pool_[std::size_t(index)].workestimate());
    if (pool_[std::size_t(index)].batchesfeedback()) robbed.batched = std::max(0, robbed.batched - 1);
    tail_->add(pool_[std::size_t(index)]);
    from->erase(from->begin() + std::ptrdiff_t(quietest));
    if (robbed.empty()) robbed.load = robbed.batched = 0;
    pages_->give(index);
    --sounding_;
  }
  // Down the mix tree, each time into the half with less work (the first of equals), so
  // every subtree stays even with its sibling for the threads that take whole subtrees
  // (feedback batches are shared by all the parts one thread renders, so they need not
  // gather in one part).
  const bool fm = e.p.kind == sourcekind::fm;
  int least = 0;
  for (int count = mixparts / 2; count >= 1; count /= 2)
    if (loadof(least + count, count) < loadof(least, count)) least += count;
  const int index = pages_->take(least);
  mixpart& part = parts_[std::size_t(least)];
  (fm ? part.fm : part.chip).push_back(index);
  part.load += engine::note::workestimate(e);
  if (engine::note::batchesfeedback(e)) ++part.batched;
  ++sounding_;
  return pool_[std::size_t(index)];
}

int synthesizer::loadof(int first, int count) const {
  int load = 0;
  for (int p = first; p < first + count; ++p) load += parts_[std::size_t(p)].load;
  return load;
}

void synthesizer::startnote(const voice& v, int pitch, int lengthsteps) {
  const engine::presetentry& e = engine::findentry(v.key());
  const std::int64_t gate = lengthsteps > 0 ? clock_->framesfor(lengthsteps) : 0;
  takenote(e).start(v, e, pitch, gate, ++noteserial_, elapsed_);
}

std::uint32_t synthesizer::startnoteframes(const voice& v, const ownpreset* p, int pitch,
                                           std::int64_t gateframes) {
  const engine::presetentry& e = p ? p->entry() : engine::findentry(v.key());
  takenote(e).start(v, e, pitch, std::max<std::int64_t>(0, gateframes), ++noteserial_, elapsed_);
  return noteserial_;
}

bool synthesizer::legato(std::uint32_t note, int pitch, std::int64_t gateframes) {
  engine::note* n = findnote(note);
  return n && n->legato(pitch, gateframes);
}

void synthesizer::allnotesoff() {
  for (int p = 0; p < mixparts; ++p) {
    mixpart& part = parts_[std::size_t(p)];
    for (std::vector<int>* list : {&part.chip, &part.fm}) {
      for (int index : *list) {
        tail_->add(pool_[std::size_t(index)]);
        pages_->give(index);
      }
      list->clear();
    }
    part.load = part.batched = 0;
  }
  sounding_ = 0;
}

void synthesizer::forgetvoice(const voice& v) {
  for (int p = 0; p < mixparts; ++p)
    for (const std::vector<int>* list : {&parts_[std::size_t(p)].chip, &parts_[std::size_t(p)].fm})
      for (int index : *list)
        if (pool_[std::size_t(index)].owner() == &v) pool_[std::size_t(index)].forgetvoice();
}

bool synthesizer::pushlive(int source, const liveevent& e) {
  if (source < 0 || source >= livesources || e.key < 0 || e.key >= livekeys) return false;
  return live_[source].push(e);
}

void synthesizer::setlivekey(int key, const voice* v, int pitch) {
  if (key >= 0 && key < livekeys) keymap_[std::size_t(key)] = {v, pitch};
}

void synthesizer::setlivelistener(livefunction f, void* context) {
  livefn_ = f;
  livecontext_ = context;
}

int synthesizer::heldkeys() const {
  int n = 0;
  for (const auto& source : held_)
    for (const std::uint32_t serial : source) n += serial != 0 ? 1 : 0;
  return n;
}

engine::note* synthesizer::findnote(std::uint32_t serial) {
  for (int p = 0; p < mixparts; ++p)
    for (const std::vector<int>* list : {&parts_[std::size_t(p)].chip, &parts_[std::size_t(p)].fm})
      for (int index : *list)
        if (pool_[std::size_t(index)].serial() == serial) return &pool_[std::size_t(index)];
  return nullptr;
}

void synthesizer::takelive() {
  const std::int64_t gap = clock_->next() - laststep_;
  const double phase =
      streaming_ && gap > 0 ? std::clamp(double(now_ - laststep_) / double(gap), 0.0, 1.0) : 0.0;
  for (int source = 0; source < livesources; source++) {
    liveevent e;
    while (live_[source].pop(e)) {
      std::uint32_t& held = held_[std::size_t(source)][std::size_t(e.key)];
      if (held != 0) {
        if (engine::note* n = findnote(held)) n->release();
        held = 0;
      }
      if (e.on) {
        const livekey k = e.v != nullptr ? livekey{e.v, e.pitch} : keymap_[std::size_t(e.key)];
        if (k.v != nullptr) {
          const engine::presetentry& p = engine::findentry(k.v->key());
          engine::note& n = takenote(p);
          n.start(*k.v, p, k.pitch, heldgate, ++noteserial_, elapsed_);
          n.setkeygain(float(std::clamp(e.velocity, 1, 127)) / 127.0f);
          held = noteserial_;
        }
      }
      if (livefn_) livefn_(livecontext_, source, e, phase);
    }
  }
}

void synthesizer::rendernotes(mixpart& part, std::vector<int>& list, int offset, int frames) {
  // Notes stay in the order they started (ended ones are squeezed out, the rest keep their
  // places), so the mix adds them in the same order however the rendering is split.
  const std::size_t b = std::size_t(buffersize_);
  const engine::mixbus bus{part.bus.get(), part.bus.get() + b, part.bus.get() + 2 * b};
  std::size_t kept = 0;
  for (const int index : list) {
    if (pool_[std::size_t(index)].render(bus, offset, frames)) {
      list[kept++] = index;
    } else {
      part.ended.push_back(index);
    }
  }
  list.resize(kept);
}

void synthesizer::preparechunks(rendertask& task, int from, int to) {
  int count = 0;
  for (int k = from; k < to; ++k)
    for (const int index : parts_[std::size_t(task.parts[k])].fm) {
      engine::note& n = pool_[std::size_t(index)];
      n.beginchunkifdue();
      if (n.wantsfeedbackbatch()) task.batch[std::size_t(count++)] = &n;
    }
  for (int i = 0; i < count; i += engine::note::batchlanes)
    engine::note::feedbackbatch(task.batch.get() + i, std::min(engine::note::batchlanes, count - i));
}

void synthesizer::clearbuses(mixpart& part) {
  // A bus is cleared over the whole buffer the first time a note of this part writes it.
  bool mono = false, stereo = false;
  for (const std::vector<int>* list : {&part.chip, &part.fm})
    for (const int index : *list) (pool_[std::size_t(index)].centred() ? mono : stereo) = true;
  const std::size_t b = std::size_t(buffersize_);
  if (mono && !part.mono) {
    std::fill_n(part.bus.get(), piece_, 0.0f);
    part.mono = true;
  }
  if (stereo && !part.stereo) {
    std::fill_n(part.bus.get() + b, piece_, 0.0f);
    std::fill_n(part.bus.get() + 2 * b, piece_, 0.0f);
    part.stereo = true;
  }
}

void synthesizer::rendertaskparts(rendertask& task, int offset, int frames) {
  const engine::denormalguard guard;  // on a worker thread as on the caller's
  // Chip and noise notes render the whole stretch note by note (each note's state stays in
  // the cache); FM notes go piece by piece, pieces never crossing a line of the chunk grid,
  // so at each line they begin their chunks together and their feedback operators run in
  // batches. Every sample of a part's bus thus adds its chip notes, then its FM notes, each
  // in start order.
  for (int k = 0; k < task.count; ++k) {
    mixpart& part = parts_[std::size_t(task.parts[k])];
    clearbuses(part);
    rendernotes(part, part.chip, offset, frames);
  }
  // The FM notes of a few parts at a time, so that what one grid line touches stays in the
  // core's cache (notes of many parts would share batches only to push each other out).
  for (int from = 0, to = 0; from < task.count; from = to) {
    std::size_t notes = parts_[std::size_t(task.parts[to++])].fm.size();
    while (to < task.count && notes + parts_[std::size_t(task.parts[to])].fm.size() <= clusternotes)
      notes += parts_[std::size_t(task.parts[to++])].fm.size();
    for (int at = offset, left = frames; left > 0;) {
      const int intogrid = int((elapsed_ + (at - offset)) % engine::chunkframes);
      if (intogrid == 0) preparechunks(task, from, to);
      const int piece = std::min(left, engine::chunkframes - intogrid);
      for (int k = from; k < to; ++k) {
        mixpart& part = parts_[std::size_t(task.parts[k])];
        rendernotes(part, part.fm, at, piece);
      }
      at += piece;
      left -= piece;
    }
  }
  if (lastsegment_)
    for (int k = 0; k < task.unitcount; ++k) sumunit(task.units[k]);
  for (int k = 0; k < task.count; ++k) {
    mixpart& part = parts_[std::size_t(task.parts[k])];
    part.load = part.batched = 0;
    for (const std::vector<int>* list : {&part.chip, &part.fm})
      for (const int index : *list) {
        const engine::note& n = pool_[std::size_t(index)];
        part.load += n.workestimate();
        if (n.batchesfeedback()) ++part.batched;
      }
  }
}

float* synthesizer::busof(int part, int kind) const {
  return parts_[std::size_t(part)].bus.get() + std::size_t(kind) * std::size_t(buffersize_);
}

int synthesizer::sumtree(int kind, int first, int count) {
  if (count == unitparts_ && unitdone_[first / unitparts_]) return unitsum_[kind][first / unitparts_];
  if (count == 1) {
    const mixpart& part = parts_[std::size_t(first)];
    return (kind == monobus ? part.mono : part.stereo) ? first : -1;
  }
  const int a = sumtree(kind, first, count / 2);
  const int b = sumtree(kind, first + count / 2, count / 2);
  if (a < 0) return b;
  if (b < 0) return a;
  addto(busof(a, kind), busof(b, kind), piece_);
  return a;
}

void synthesizer::sumunit(int unit) {
  for (int kind = 0; kind < buskinds; ++kind)
    unitsum_[kind][unit] = sumtree(kind, unit * unitparts_, unitparts_);
  unitdone_[unit] = true;
}

void synthesizer::mixbuses() {
  // The parts' buses summed by the mix tree, pair by pair up to the root, each subtree into
  // the first of its buses with sound (a subtree's threads have summed it already); the
  // centred sum goes into both sides. Each sample is added in the same order whoever sums.
  const int left = sumtree(leftbus, 0, mixparts), right = sumtree(rightbus, 0, mixparts);
  const int mono = sumtree(monobus, 0, mixparts);
  if (left >= 0) {
    addto(left_.data(), busof(left, leftbus), piece_);
    addto(right_.data(), busof(right, rightbus), piece_);
  }
  if (mono >= 0) addtoboth(left_.data(), right_.data(), busof(mono, monobus), piece_);
}

void synthesizer::chooseunits() {
  // Parts that each fill their feedback batches alone gain nothing from rendering together,
  // and many small tasks share out better than a few large ones.
  std::size_t fm = 0;
  int busy = 0;
  for (int p = 0; p < mixparts; ++p) {
    fm += parts_[std::size_t(p)].fm.size();
    busy += parts_[std::size_t(p)].empty() ? 0 : 1;
  }
  unitparts_ = fm >= std::size_t(busy) * engine::note::batchlanes ? 1 : threadunitparts_;
}

void synthesizer::parttask(void* self, int task) {
  auto* s = static_cast<synthesizer*>(self);
  s->rendertaskparts(s->tasks_[std::size_t(task)], s->segmentat_, s->segmentframes_);
}

void synthesizer::rendersegment(int offset, int frames) {
  // Units of the mix tree with notes, as many as the threads or the next power of two: the
  // heaviest first, each to the task with the least work so far (the order the parts render
  // in never changes the sound, only the one they are added in).
  const int units = mixparts / unitparts_;
  int busy = 0;
  int load[mixparts] = {}, batched[mixparts] = {};
  for (int u = 0; u < units; ++u) {
    bool notes = false;
    for (int p = u * unitparts_; p < (u + 1) * unitparts_; ++p) {
      notes = notes || !parts_[std::size_t(p)].empty();
      batched[u] += parts_[std::size_t(p)].batched;
    }
    if (!notes) continue;
    // At least 1: a part's estimate robbed down to 0 may still have notes.
    load[u] = std::max(1, loadof(u * unitparts_, unitparts_));
    busy_[busy++] = u;
  }
  for (int i = 1; i < busy; ++i)  // by insertion: std::stable_sort may allocate
    for (int j = i; j > 0 && load[busy_[j - 1]] < load[busy_[j]]; --j) std::swap(busy_[j - 1], busy_[j]);
  // Units of one part are tasks of their own, which the threads take as they come free.
  const int tasks = unitparts_ == 1 ? busy : std::min(busy, threads());
  for (int t = 0; t < tasks; ++t) {
    rendertask& task = tasks_[std::size_t(t)];
    task.count = task.unitcount = task.load = task.batched = 0;
  }
  const auto work = [](const rendertask& task) {
    const int batches = (task.batched + engine::note::batchlanes - 1) / engine::note::batchlanes;
    return task.load + batches * engine::note::batchwork;
  };
  for (int i = 0; i < busy; ++i) {
    const int u = busy_[i];
    int least = 0;
    for (int t = 1; t < tasks; ++t)
      if (work(tasks_[std::size_t(t)]) < work(tasks_[std::size_t(least)])) least = t;
    rendertask& task = tasks_[std::size_t(least)];
    task.units[task.unitcount++] = u;
    for (int p = u * unitparts_; p < (u + 1) * unitparts_; ++p) task.parts[task.count++] = p;
    task.load += load[u];
    task.batched += batched[u];
  }
  segmentat_ = offset;
  segmentframes_ = frames;
  lastsegment_ = offset + frames == piece_;
  if (workers_) {
    workers_->run(tasks, &synthesizer::parttask, this);
  } else {
    for (int i = 0; i < tasks; ++i) parttask(this, i);
  }
  for (int p = 0; p < mixparts; ++p) {
    std::vector<int>& ended = parts_[std::size_t(p)].ended;
    for (const int index : ended) pages_->give(index);
    sounding_ -= int(ended.size());
    ended.clear();
  }
  tail_->mix(left_.data() + offset, right_.data() + offset, frames);
  elapsed_ += frames;
}

void synthesizer::render(float* interleaved, int frames) {
  if (!interleaved || frames <= 0) return;
  const engine::denormalguard guard;
  while (frames > 0) {
    const int piece = std::min(frames, buffersize_);
    piece_ = piece;
    std::fill_n(left_.data(), piece, 0.0f);
    std::fill_n(right_.data(), piece, 0.0f);
    for (int p = 0; p < mixparts; ++p) parts_[std::size_t(p)].mono = parts_[std::size_t(p)].stereo = false;
    std::fill_n(unitdone_, mixparts, false);
    chooseunits();

    takelive();
    for (int pos = 0; pos < piece;) {
      if (streaming_) {
        while (streaming_ && clock_->next() <= now_) {
          // The next call is scheduled after this one returns, so an interval set inside it
          // governs the gap that follows.
          laststep_ = now_;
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

    mixbuses();
    for (auto& e : effects_)
      if (e) e->process(left_.data(), right_.data(), piece);
    if (masteron_) master_.process(left_.data(), right_.data(), piece);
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
