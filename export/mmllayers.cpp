// A channel's notes spread over monophonic layers, and each layer written bar by bar.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "export/exportslot.h"
#include "export/mmlsong.h"

namespace {

constexpr int toppitch = 127;          // the dialect's highest note
constexpr std::size_t maxlayers = 32;  // notes a channel plays at once; more are left out

struct element {
  int pitch = -1;    // -1: a rest
  bool tie = false;  // the same note still sounds on the next step
};

using layer = std::vector<element>;  // one element per step of the song

// Puts each sounding note of the channel into a layer: a note keeps its layer from start
// to end (into later bars too, as the sequencer lets it ring); new notes, step by step and
// in list order within a step, take the lowest layer free at their start. Layers never
// overlap, so filling them costs at most maxlayers elements a step.
std::vector<layer> spread(const files::songrecord& song, int channel, int steps) {
  const auto bars = static_cast<std::int64_t>(song.bars.size());
  const std::int64_t total = bars * steps;
  std::vector<layer> layers;
  std::vector<std::int64_t> freefrom;  // per layer: the first step it is free again
  for (std::int64_t b = 0; b < bars; ++b) {
    const int cell = song.bars[static_cast<std::size_t>(b)][static_cast<std::size_t>(channel)];
    if (cell < 0 || static_cast<std::size_t>(cell) >= song.patterns.size()) continue;
    const files::patternrecord& p = song.patterns[static_cast<std::size_t>(cell)];
    if (p.instr < 0 || static_cast<std::size_t>(p.instr) >= song.instruments.size()) continue;
    const files::instrumentrecord& slot = song.instruments[static_cast<std::size_t>(p.instr)];
    for (int s = 0; s < steps; ++s) {
      for (const noterecord& n : p.notes) {
        if (n.position != s || n.length < 1 || n.pitch > toppitch || !exports::notesounds(n, slot, steps))
          continue;
        const std::int64_t start = b * steps + s;
        const std::int64_t end = std::min<std::int64_t>(start + n.length, total);
        std::size_t l = 0;
        while (l < layers.size() && freefrom[l] > start) ++l;
        if (l == maxlayers) continue;
        if (l == layers.size()) {
          layers.emplace_back(static_cast<std::size_t>(total));
          freefrom.push_back(0);
        }
        for (std::int64_t t = start; t < end; ++t)
          layers[l][static_cast<std::size_t>(t)] = {n.pitch, t + 1 < end};
        freefrom[l] = end;
      }
    }
  }
  return layers;
}

}  // namespace

std::vector<std::string> MMLSong::_mmlTracksForZavoChannel(const files::songrecord& song, int channel) {
  std::vector<std::string> out;
  if (channel < 0 || channel >= channels) return out;
  const int steps = std::clamp(song.boxcount, 1, musicphraseclass::graphsteps);
  std::string rests;
  for (int s = 0; s < steps; ++s) rests += restElement;
  const std::string emptybar = "\n// empty bar\n" + rests + "\n";

  for (const layer& l : spread(song, channel, steps)) {
    std::string text = "\n";
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
      const auto first = l.begin() + static_cast<std::ptrdiff_t>(b * static_cast<std::size_t>(steps));
      const auto last = first + steps;
      if (std::all_of(first, last, [](const element& e) { return e.pitch < 0; })) {
        text += emptybar;
        continue;
      }
      const int cell = song.bars[b][static_cast<std::size_t>(channel)];
      const int slot = cell >= 0 && static_cast<std::size_t>(cell) < song.patterns.size()
                           ? song.patterns[static_cast<std::size_t>(cell)].instr
                           : -1;
      if (slot >= 0 && static_cast<std::size_t>(slot) < song.instruments.size()) {
        text += "\n// pattern " + std::to_string(cell) + "\n" +
                _zavoInstrumentToMMLUse(song.instruments[static_cast<std::size_t>(slot)], slot) + "\n";
      } else {
        text += "\n// notes held over from the bar before\n";  // no new note, so no voice to choose
      }
      int octave = -1;  // each bar of a layer starts with an absolute octave
      for (auto e = first; e != last; ++e) {
        if (e->pitch < 0) {
          text += restElement;
          continue;
        }
        const int o = _octaveFromTolvarNoteNumber(e->pitch);
        text += _mmlTransitionFromOctaveToOctave(octave, o);
        text += _mmlNoteNameFromTolvarNoteNumber(e->pitch);
        text += e->tie ? "& " : "  ";
        octave = o;
      }
    }
    out.push_back(std::move(text));
  }
  return out;
}
