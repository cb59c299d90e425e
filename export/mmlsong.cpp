// The MML text's parts: voice definitions, selection commands, note elements, and the
// whole text in order.
#include "export/mmlsong.h"

#include <algorithm>
#include <cstddef>

#include "export/exportslot.h"
#include "files/songcontrol.h"
#include "synth/mmlvoice.h"

namespace {
constexpr int maxbpm = 1000;  // the dialect's highest tempo
constexpr int maxoctave = 10;
}  // namespace

void MMLSong::loadFromLiveZavoLirrumModel() { loadFromSong(files::capturesong()); }

// Slot index i numbers both the definition and the selection command, so the two lists must grow
// together. Clearing them first lets one object be loaded again.
void MMLSong::loadFromSong(const files::songrecord& song) {
  // Clamping comes before the cast, so a negative tempo becomes 1 instead of wrapping to a huge
  // unsigned number.
  bpm = static_cast<unsigned>(std::clamp(song.bpm, 1, maxbpm));
  lengthOfPattern = static_cast<unsigned>(std::clamp(song.boxcount, 1, musicphraseclass::graphsteps));
  instrumentDefinitions.clear();
  mmlToUseInstrument.clear();
  for (std::size_t i = 0; i < song.instruments.size(); ++i) {
    const files::instrumentrecord& slot = song.instruments[i];
    const int n = static_cast<int>(i);
    // A kit slot still gets a definition under its own number, which the selection command built
    // for the same slot refers to.
    instrumentDefinitions.push_back(exports::slotkit(slot) != nullptr ? _drumkitPlaceholderMML(n)
                                                                      : _zavoInstrumentToMML(slot, n));
    mmlToUseInstrument.push_back(_zavoInstrumentToMMLUse(slot, n));
  }
  for (int c = 0; c < channels; ++c) {
    monophonicTracksForZavoTrack[static_cast<std::size_t>(c)] = _mmlTracksForZavoChannel(song, c);
  }
}

void MMLSong::writeToStream(std::string& stream) const {
  stream += "/** Music Macro Language (MML) exported from Zavo Lirrum */\n";
  for (const std::string& d : instrumentDefinitions) {
    stream += d;
    stream += '\n';
  }
  // Repeated in front of each layer, since each is a track of its own ended by a semicolon. With
  // l16 a note written without a length lasts one sixteenth, which is one step.
  std::string timing = "t";
  timing += std::to_string(bpm);
  timing += " l16 // timing (tempo and note length)\n";
  for (const auto& layers : monophonicTracksForZavoTrack) {
    if (layers.empty()) continue;
    stream += "\n\n// === Zavo Lirrum track with up to ";
    stream += std::to_string(layers.size());
    stream += " notes played at a time\n";
    for (const std::string& layer : layers) {
      stream += "\n// ---- track\n\n";
      stream += timing;
      stream += layer;
      stream += ";\n";
    }
  }
}

std::string MMLSong::_zavoInstrumentToMML(const files::instrumentrecord& slot, int channel) {
  // A line break in the name would end the comment early and leave the rest of the name to be read
  // as MML.
  std::string name = exports::slotname(slot);
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');  // one comment line
  const synth::voice v = exports::slotvoice(slot);
  const std::string leftout = synth::mmlleftout(synth::findpreset(v.key()));
  return "// instrument \"" + name + "\"\n" + (leftout.empty() ? "" : leftout + "\n") +
         synth::mmlvoicetext(v, channel) + "\n";
}

std::string MMLSong::_drumkitPlaceholderMML(int channel) {
  return "#OPN@" + std::to_string(channel) +
         " { //drum kit placeholder\n"
         "4,6,\n"
         "31,15, 0, 9, 1, 0, 0,15, 0, 0\n"
         "31,20, 5,14, 5, 3, 0, 4, 0, 0\n"
         "31,10, 9, 9, 1, 0, 0,10, 0, 0\n"
         "31,22, 5,14, 5, 0, 1, 7, 0, 0};\n";
}

std::string MMLSong::_zavoInstrumentToMMLUse(const files::instrumentrecord& slot, int channel) {
  // The division drops the remainder: volume 47 gives v2, and 1 to 15 give v0.
  const int volume = std::clamp(slot.volume, 0, instrumentclass::defaultvolume) / 16;
  return "%6@" + std::to_string(channel) + " v" + std::to_string(volume) + " @f" +
         std::to_string(std::clamp(slot.cutoff, 0, 128)) + "," +
         std::to_string(std::clamp(slot.resonance, 0, 9));
}

std::string MMLSong::_mmlNoteNameFromTolvarNoteNumber(int n) {
  static constexpr const char* names[] = {"c ", "c+", "d ", "d+", "e ", "f ",
                                          "f+", "g ", "g+", "a ", "a+", "b "};
  // C++ remainders keep the sign, so 12 is added before the second modulo: -1 becomes 11, "b ".
  // Natural notes carry a trailing space to keep the name two characters wide.
  return names[((n % 12) + 12) % 12];
}

// Pitch 60 gives octave 5; negative pitches end at 0.
int MMLSong::_octaveFromTolvarNoteNumber(int n) { return std::clamp(n / 12, 0, maxoctave); }

std::string MMLSong::_mmlTransitionFromOctaveToOctave(int from, int to) {
  // Without this guard, going from -1 to octave 0 would look like one step up and give "< ", with
  // no earlier note for it to be relative to.
  if (from >= 0) {
    if (to == from) return "  ";
    if (to == from + 1) return "< ";
    if (to == from - 1) return "> ";
  }
  std::string mark = "o";
  mark += std::to_string(to);
  return mark;
}
