#include "gui/patterneditor/liverecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gui/patterneditor/patternview.h"
#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "model/noteedits.h"
#include "render/gfx.h"
#include "sound/liveplay.h"
#include "synth/synthesizer.h"

namespace {

struct pending {
  bool down = false;
  int step = 0;             // where the note goes
  int pitch = -1;           // what it writes, -1 nothing
  std::int64_t sample = 0;  // when it went down
};

bool recording = false;
bool toldoffscale = false;                       // the off-scale message was shown in this recording
std::array<std::array<pending, 128>, 2> keys{};  // by source and key

// Samples in one step at the song's tempo (a swung pair of steps takes two steps).
double stepframes() { return synth::synthesizer::samplerate * 15.0 / std::max(control::bpm, 1); }

}  // namespace

bool liverecord::on() { return recording; }

void liverecord::toggle() {
  recording = !recording;
  toldoffscale = false;
  for (auto& source : keys) source.fill({});
  control::showmessage(recording ? "RECORDING: PLAY WHILE THE SONG PLAYS" : "RECORDING OFF");
  guiclass::changetab(control::currenttab);
  gfx::updatebackground = 5;
}

void liverecord::reset() {
  recording = false;
  toldoffscale = false;
  for (auto& source : keys) source.fill({});
}

int liverecord::roundstep(double at, int boxcount) {
  const int n = std::max(boxcount, 1);
  const long long s = static_cast<long long>(std::floor(at + 0.5));
  return static_cast<int>(((s % n) + n) % n);
}

int liverecord::patternpitch(int note, bool& moved) {
  moved = false;
  const patternview v = patternview::current();
  if (v.pattern == nullptr) return -1;
  if (v.kit != nullptr) {
    for (int d = 0; d < v.kit->size; d++)
      if (v.kit->drumexportnote(d) == note) return d;
    return -1;
  }
  if (control::rowofpitch(note) >= 0) return note;
  int best = -1;
  for (int r = 0; r < control::pianorollsize && r < control::rolltablesize; r++) {
    const int p = control::pianoroll[static_cast<std::size_t>(r)];
    if (best < 0 || std::abs(p - note) < std::abs(best - note)) best = p;
  }
  moved = best >= 0;
  return best;
}

void liverecord::step() {
  liveplay::playedkey k;
  while (liveplay::nextplayed(k)) {
    if (k.source < 0 || k.source > 1 || k.key < 0 || k.key > 127) continue;
    pending& p = keys[static_cast<std::size_t>(k.source)][static_cast<std::size_t>(k.key)];
    if (k.on) {
      p = {};
      if (!recording || !k.playing || patternview::current().pattern == nullptr) continue;
      bool moved = false;
      const int pitch = k.source == 0 ? k.write : patternpitch(k.key, moved);
      if (pitch < 0) continue;
      if (moved && !toldoffscale) {
        toldoffscale = true;
        control::showmessage("NOTES OFF THE SCALE GO TO ITS NEAREST ROW");
      }
      p = {true, roundstep(k.step, control::boxcount), pitch, k.sample};
      continue;
    }
    if (!p.down) continue;
    p.down = false;
    const long long length = std::llround(static_cast<double>(k.sample - p.sample) / stepframes());
    songedit::recordnote(control::currentbox, p.step, p.pitch,
                         static_cast<int>(std::clamp(length, 1LL, 1000LL)));
    gfx::updatebackground = 5;
  }
}
