// The sequencer (sound/sequencer.h), the live one behind control's step callback and
// swing, and control's transport.
//
// The step callback runs inside the synthesizer's render on the audio thread, so everything
// it reads is checked before use (arrangement cells, pattern and slot numbers, drum numbers
// and the bar length may come from a song file) and nothing here allocates.
#include "sound/sequencer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/control.h"
#include "sound/globaleffect.h"
#include "sound/soundlock.h"
#include "synth/synthesizer.h"

bool control::musicplaying = true;
int control::swingoff = 0;
int control::mutedchannels = 0;
int control::soloedchannels = 0;
synth::synthesizer* control::musicsynth = nullptr;
void (*control::onstreamhook)(const float*, int) = nullptr;
void (*control::savewavhook)() = nullptr;

namespace {

// Starts the notes of pattern p that begin on step `step`; `graphstep` indexes its graphs.
// Not `audible`: the slot's filter and volume follow the pattern, but no note starts.
void startvoicenotes(synth::synthesizer& out, const musicphraseclass& p, instrumentclass& slot, int step,
                     int graphstep, bool audible) {
  const int count = std::clamp(p.numnotes, 0, musicphraseclass::maxnotes);
  for (int i = 0; i < count; ++i) {
    const noterecord& n = p.notes[static_cast<std::size_t>(i)];
    if (n.position != step || n.pitch < 0) continue;
    slot.updatefilter();
    if (p.recordfilter == 1) {
      const auto g = static_cast<std::size_t>(graphstep);
      slot.changefilterto(p.cutoffgraph[g], p.resonancegraph[g], p.volumegraph[g]);
    }
    if (audible) out.startnote(slot.voice, n.pitch, n.length);
  }
}

// The same for a drum kit slot: the note's pitch is a drum number into the kit.
void startdrumnotes(synth::synthesizer& out, const musicphraseclass& p, const instrumentclass& slot,
                    drumkitclass& kit, int step, int graphstep, bool audible) {
  // A kit's arrays are filled at start-up and never change, but a drum number is checked
  // against all of them, so a kit that disagrees with its size cannot be read past.
  const int drums =
      std::min({kit.size, static_cast<int>(kit.voicelist.size()), static_cast<int>(kit.voicenote.size())});
  const int count = std::clamp(p.numnotes, 0, musicphraseclass::maxnotes);
  for (int i = 0; i < count; ++i) {
    const noterecord& n = p.notes[static_cast<std::size_t>(i)];
    if (n.position != step || n.pitch < 0 || n.pitch >= drums) continue;
    if (step == 0) {
      kit.updatefilter(slot.cutoff, slot.resonance);
      kit.updatevolume(slot.volume);
    }
    if (p.recordfilter == 1) {
      const auto g = static_cast<std::size_t>(graphstep);
      kit.updatefilter(p.cutoffgraph[g], p.resonancegraph[g]);
      kit.updatevolume(p.volumegraph[g]);
    }
    const auto d = static_cast<std::size_t>(n.pitch);
    if (audible) out.startnote(kit.voicelist[d], kit.voicenote[d], n.length);
  }
}

void livesongend() {
  if (control::savewavhook != nullptr) control::savewavhook();
}

}  // namespace

bool channelaudible(int muted, int soloed, int channel) {
  if (channel < 0 || channel >= barclass::channels) return false;
  const int bit = 1 << channel;
  if ((muted & bit) != 0) return false;
  return soloed == 0 || (soloed & bit) != 0;
}

songview liveview() {
  songview v;
  v.patterns = control::musicbox;
  v.patterncount = &control::numboxes;
  v.arrange = &control::arrange;
  v.slots = control::instrument;
  v.kits = control::drumkit;
  v.bpm = &control::bpm;
  v.swing = &control::swing;
  v.boxcount = &control::boxcount;
  v.effecttype = &control::effecttype;
  v.effectvalue = &control::effectvalue;
  v.mastervolume = &control::mastervolume;
  v.playing = &control::musicplaying;
  v.looptime = &control::looptime;
  v.swingoff = &control::swingoff;
  v.once = &control::nowexporting;
  v.muted = &control::mutedchannels;
  v.soloed = &control::soloedchannels;
  return v;
}

sequencer::sequencer(songview view) : view_(view) {}

sequencer::sequencer(songview view, synth::synthesizer** target) : view_(view), target_(target) {}

sequencer& sequencer::live() {
  static sequencer s = [] {
    sequencer made(liveview(), &control::musicsynth);
    made.atloopend = &livesongend;
    return made;
  }();
  return s;
}

void sequencer::stepcall(void* self) { static_cast<sequencer*>(self)->step(); }

void sequencer::connect(synth::synthesizer& s) {
  own_ = &s;
  s.setstepcallback(&stepcall, this);
  s.setstepinterval(1.0);
  *view_.swingoff = 0;
  std::unique_ptr<synth::effect> effect = globaleffect::make(*view_.effecttype, *view_.effectvalue);
  s.seteffect(0, std::move(effect));
  s.setmaster(true);
  s.master().setvolume(static_cast<float>(std::pow(10.0, *view_.mastervolume / 20.0)));
  s.settempo(*view_.bpm);
  s.start();
}

void sequencer::step() {
  songview& v = view_;
  if (!*v.playing) return;
  // boxcount is 1 to 32 wherever the program sets it; held there so a stray value can
  // neither divide by zero nor index the 32-step graphs past their end.
  const int barsteps = std::clamp(*v.boxcount, 1, control::maxboxcount);
  int& looptime = *v.looptime;
  arrangementclass& arrange = *v.arrange;
  const int used = std::clamp(*v.patterncount, 0, static_cast<int>(v.patterns.size()));

  if (looptime >= barsteps) {
    looptime -= barsteps;
    // After the pattern length was cut below the step reached, one subtraction can leave
    // looptime past the bar; the bar then starts over rather than racing through bars.
    if (looptime >= barsteps) looptime = 0;
    setswing();
    ++arrange.currentbar;
    bool ended = false;
    if (arrange.currentbar >= arrange.loopend) {
      arrange.currentbar = arrange.loopstart;
      if (v.once != nullptr && *v.once) {
        *v.playing = false;
        ended = true;
        if (atloopend != nullptr) atloopend();
      }
    }
    for (int i = 0; i < used; ++i) v.patterns[static_cast<std::size_t>(i)].isplayed = false;
    if (ended) return;
  }

  const int bar = arrange.currentbar;
  synth::synthesizer* out = synthesizer();
  if (out != nullptr && bar >= 0 && bar < arrangementclass::maxbars) {
    const int graphstep = looptime % barsteps;
    const barclass& cells = arrange.bar[static_cast<std::size_t>(bar)];
    const int slots = static_cast<int>(v.slots.size());
    for (int k = 0; k < barclass::channels; ++k) {
      const int cell = cells.channel[static_cast<std::size_t>(k)];
      if (cell < 0 || cell >= used) continue;
      musicphraseclass& p = v.patterns[static_cast<std::size_t>(cell)];
      p.isplayed = true;
      if (p.instr < 0 || p.instr >= slots) continue;
      instrumentclass& slot = v.slots[static_cast<std::size_t>(p.instr)];
      const bool audible = channelaudible(*v.muted, *v.soloed, k);
      if (slot.type == 0) {
        startvoicenotes(*out, p, slot, looptime, graphstep, audible);
      } else if (drumkitclass* kit = slot.kit(v.kits)) {
        startdrumnotes(*out, p, slot, *kit, looptime, graphstep, audible);
      }
    }
  }

  ++looptime;
  setswing();
}

void sequencer::setswing() {
  synth::synthesizer* out = synthesizer();
  if (out == nullptr) return;
  const int swing = *view_.swing;
  // s runs from 0.2 at swing -10 through 1 at 0 to 1.8 at 10: the gap after an odd step;
  // the gap after an even step is 2 - s, so each pair of steps still takes two steps.
  const double s = 0.2 + (swing + 10) * 1.6 / 20;
  if (swing == 0) {
    if (*view_.swingoff == 1) {
      out->setstepinterval(1.0);
      *view_.swingoff = 0;
    }
    return;
  }
  *view_.swingoff = 1;
  out->setstepinterval(*view_.looptime % 2 == 0 ? s : 2 - s);
}

void control::_onTimerInterruption() { sequencer::live().step(); }

void control::SetSwing() { sequencer::live().setswing(); }

void control::startmusic() {
  soundlock hold;
  if (!musicplaying && !nowexporting) musicplaying = true;
}

void control::pausemusic() {
  soundlock hold;
  if (musicplaying && !nowexporting) {
    notecut();
    musicplaying = false;
  }
}

void control::stopmusic() {
  soundlock hold;
  if (musicplaying && !nowexporting) {
    notecut();
    musicplaying = false;
    looptime = 0;
    arrange.currentbar = arrange.loopstart;
  }
}

void control::notecut() {}

void control::updatetempo() {
  soundlock hold;
  if (musicsynth != nullptr) musicsynth->settempo(bpm);
}

void control::restartstreaming() {
  if (musicsynth == nullptr) return;
  soundlock hold;
  musicsynth->stop();
  musicsynth->start();
}
