// The sequencer of control: the step callback, swing and the transport.
//
// The step callback runs inside the synthesizer's render on the audio thread, so everything
// it reads is checked before use (arrangement cells, pattern and slot numbers, drum numbers
// and the bar length may come from a song file) and nothing here allocates.
#include <algorithm>

#include "model/control.h"
#include "synth/synthesizer.h"

bool control::musicplaying = true;
int control::swingoff = 0;
int control::mutedchannels = 0;
synth::synthesizer* control::musicsynth = nullptr;
void (*control::onstreamhook)(const float*, int) = nullptr;
void (*control::savewavhook)() = nullptr;

namespace {

constexpr int channels = 8;  // cells per bar

// Starts the notes of pattern p that begin on step `step`; `graphstep` indexes its graphs.
// Not `audible`: the slot's filter and volume follow the pattern, but no note starts.
void startvoicenotes(const musicphraseclass& p, instrumentclass& slot, int step, int graphstep,
                     bool audible) {
  const int count = std::clamp(p.numnotes, 0, musicphraseclass::maxnotes);
  for (int i = 0; i < count; ++i) {
    const noterecord& n = p.notes[static_cast<std::size_t>(i)];
    if (n.position != step || n.pitch < 0) continue;
    slot.updatefilter();
    if (p.recordfilter == 1) {
      const auto g = static_cast<std::size_t>(graphstep);
      slot.changefilterto(p.cutoffgraph[g], p.resonancegraph[g], p.volumegraph[g]);
    }
    if (audible) control::musicsynth->startnote(slot.voice, n.pitch, n.length);
  }
}

// The same for a drum kit slot: the note's pitch is a drum number into the kit.
void startdrumnotes(const musicphraseclass& p, const instrumentclass& slot, drumkitclass& kit, int step,
                    int graphstep, bool audible) {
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
    if (audible) control::musicsynth->startnote(kit.voicelist[d], kit.voicenote[d], n.length);
  }
}

}  // namespace

void control::_onTimerInterruption() {
  if (!musicplaying) return;
  // boxcount is 1 to 32 wherever the program sets it; held there so a stray value can
  // neither divide by zero nor index the 32-step graphs past their end.
  const int barsteps = std::clamp(boxcount, 1, maxboxcount);

  if (looptime >= barsteps) {
    looptime -= barsteps;
    // After the pattern length was cut below the step reached, one subtraction can leave
    // looptime past the bar; the bar then starts over rather than racing through bars.
    if (looptime >= barsteps) looptime = 0;
    SetSwing();
    ++arrange.currentbar;
    bool captureended = false;
    if (arrange.currentbar >= arrange.loopend) {
      arrange.currentbar = arrange.loopstart;
      if (nowexporting) {
        musicplaying = false;
        captureended = true;
        if (savewavhook != nullptr) savewavhook();
      }
    }
    const int used = std::clamp(numboxes, 0, maxpatterns);
    for (int i = 0; i < used; ++i) musicbox[static_cast<std::size_t>(i)].isplayed = false;
    if (captureended) return;
  }

  const int bar = arrange.currentbar;
  if (musicsynth != nullptr && bar >= 0 && bar < arrangementclass::maxbars) {
    const int graphstep = looptime % barsteps;
    const barclass& cells = arrange.bar[static_cast<std::size_t>(bar)];
    for (int k = 0; k < channels; ++k) {
      const int cell = cells.channel[static_cast<std::size_t>(k)];
      if (cell < 0 || cell >= numboxes || cell >= maxpatterns) continue;
      musicphraseclass& p = musicbox[static_cast<std::size_t>(cell)];
      p.isplayed = true;
      if (p.instr < 0 || p.instr >= maxinstruments) continue;
      instrumentclass& slot = instrument[static_cast<std::size_t>(p.instr)];
      const bool audible = (mutedchannels & (1 << k)) == 0;
      if (slot.type == 0) {
        startvoicenotes(p, slot, looptime, graphstep, audible);
      } else if (drumkitclass* kit = slot.kit(drumkit)) {
        startdrumnotes(p, slot, *kit, looptime, graphstep, audible);
      }
    }
  }

  ++looptime;
  SetSwing();
}

void control::SetSwing() {
  if (musicsynth == nullptr) return;
  // s runs from 0.2 at swing -10 through 1 at 0 to 1.8 at 10: the gap after an odd step;
  // the gap after an even step is 2 - s, so each pair of steps still takes two steps.
  const double s = 0.2 + (swing + 10) * 1.6 / 20;
  if (swing == 0) {
    if (swingoff == 1) {
      musicsynth->setstepinterval(1.0);
      swingoff = 0;
    }
    return;
  }
  swingoff = 1;
  musicsynth->setstepinterval(looptime % 2 == 0 ? s : 2 - s);
}

void control::startmusic() {
  if (!musicplaying && !nowexporting) musicplaying = true;
}

void control::pausemusic() {
  if (musicplaying && !nowexporting) {
    notecut();
    musicplaying = false;
  }
}

void control::stopmusic() {
  if (musicplaying && !nowexporting) {
    notecut();
    musicplaying = false;
    looptime = 0;
    arrange.currentbar = arrange.loopstart;
  }
}

void control::notecut() {}

void control::updatetempo() {
  if (musicsynth != nullptr) musicsynth->settempo(bpm);
}

void control::restartstreaming() {
  if (musicsynth == nullptr) return;
  musicsynth->stop();
  musicsynth->start();
}
