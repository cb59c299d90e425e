#include "sound/liveplay.h"

#include <algorithm>
#include <atomic>

#include "model/control.h"
#include "synth/livequeue.h"
#include "synth/synthesizer.h"

namespace liveplay {

namespace {

constexpr int computer = 0, midi = 1;  // the synthesizer's live sources

std::atomic<synth::synthesizer*> midisynth{nullptr};  // where MIDI keys go; set by keymap()
synth::spscring<playedkey, 512> played;               // audio thread to interface

// [audio] Inside the render, where the step callback runs too: looptime is the step after
// the one last called, so the key fell `phase` of the way into step looptime - 1.
void heard(void*, int source, const synth::liveevent& e, double phase) {
  playedkey k;
  k.source = source;
  k.on = e.on;
  k.key = e.key;
  k.velocity = e.velocity;
  k.write = source == computer ? static_cast<int>(e.stamp) : -1;
  k.step = control::looptime - 1 + phase;
  k.sample = control::musicsynth != nullptr ? control::musicsynth->position() : 0;
  k.playing = control::musicplaying && control::musicsynth != nullptr && control::musicsynth->streaming();
  played.push(k);
}

}  // namespace

void press(int key, const synth::voice& v, int pitch, int write, int velocity) {
  if (control::musicsynth == nullptr) return;
  control::musicsynth->pushlive(computer, {true, key, velocity, &v, pitch, write});
}

void lift(int key) {
  if (control::musicsynth == nullptr) return;
  control::musicsynth->pushlive(computer, {false, key, 0, nullptr, 0, 0});
}

void keymap() {
  synth::synthesizer* s = control::musicsynth;
  midisynth.store(s, std::memory_order_release);
  if (s == nullptr) return;
  s->setlivelistener(&heard, nullptr);
  int slot = control::currentinstrument;
  if (control::currentbox >= 0 && control::currentbox < control::numboxes &&
      control::currentbox < control::maxpatterns)
    slot = control::musicbox[static_cast<std::size_t>(control::currentbox)].instr;
  if (slot < 0 || slot >= control::maxinstruments) slot = 0;
  instrumentclass& i = control::instrument[static_cast<std::size_t>(slot)];
  drumkitclass* kit = i.type == 0 ? nullptr : i.kit(control::drumkit);
  for (int note = 0; note < synth::synthesizer::livekeys; note++) {
    if (kit == nullptr) {
      s->setlivekey(note, &i.voice, note);
      continue;
    }
    // The first drum the key's General MIDI note names, if any.
    const int drums = std::min(
        {kit->size, static_cast<int>(kit->voicelist.size()), static_cast<int>(kit->voicenote.size())});
    int found = -1;
    for (int d = 0; d < drums && found < 0; d++)
      if (kit->drumexportnote(d) == note) found = d;
    if (found < 0) {
      s->setlivekey(note, nullptr, 0);
    } else {
      const auto d = static_cast<std::size_t>(found);
      s->setlivekey(note, &kit->voicelist[d], kit->voicenote[d]);
    }
  }
}

void midikey(bool on, int note, int velocity) {
  synth::synthesizer* s = midisynth.load(std::memory_order_acquire);
  if (s == nullptr || note < 0 || note > 127) return;
  s->pushlive(midi, {on, note, std::clamp(velocity, 1, 127), nullptr, 0, 0});
}

void detach() { midisynth.store(nullptr, std::memory_order_release); }

bool nextplayed(playedkey& out) { return played.pop(out); }

}  // namespace liveplay
