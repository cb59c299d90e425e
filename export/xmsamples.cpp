// Instrument samples: single notes rendered offline by the synthesizer through MML text,
// delta-coded as 16-bit points and tuned so that each plays back at the rendered rate.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "export/exportslot.h"
#include "export/trackermodulexm.h"
#include "synth/mmlplayer.h"
#include "synth/mmlvoice.h"
#include "synth/synthesizer.h"

namespace {

constexpr double tailseconds = 3.0;  // the longest a release may ring on after the note
constexpr int voicenumber = 0;       // the #OPN number the sample text defines and plays
constexpr int rendertone = 32767;    // full scale of a 16-bit point

// The rate at which a linear-table XM player plays a sample on C-4 (note 49) with no
// relative note or finetune, in points a second.
constexpr double c4rate = 8363.0;

void put16(std::vector<uint8_t>& out, int v) {
  const auto u = static_cast<uint16_t>(v);  // the low 16 bits of the difference
  out.push_back(static_cast<uint8_t>(u & 0xFF));
  out.push_back(static_cast<uint8_t>(u >> 8));
}

}  // namespace

std::string TrackerModuleXM::_mmlNoteFromTolvarNoteNumber(int n) {
  static constexpr const char* names[] = {"c", "c+", "d", "d+", "e", "f", "f+", "g", "g+", "a", "a+", "b"};
  n = std::clamp(n, 0, notevalues - 1);
  std::string text = "o";
  text += std::to_string(n / 12);
  text += names[n % 12];
  return text;
}

std::string TrackerModuleXM::_mmlNoteOfLength(int n, double seconds) {
  std::string text = _mmlNoteFromTolvarNoteNumber(n);
  if (!(seconds > defaultnoteseconds)) return text;  // the default length, a quarter
  const std::string name = text.substr(text.find_first_not_of("o0123456789"));
  // In 64ths, each 1/32 s at 120 bpm: whole notes, then the binary digits of the rest.
  const int count = static_cast<int>(std::ceil(std::min(seconds, maxnoteseconds) * 32.0 - 1e-9));
  bool first = true;
  const auto add = [&](int length) {
    if (!first) text += "&" + name;
    text += std::to_string(length);
    first = false;
  };
  for (int w = 0; w < count / 64; ++w) add(1);
  for (int bit = 32, length = 2; bit >= 1; bit /= 2, length *= 2) {
    if ((count % 64) & bit) add(length);
  }
  return text;
}

TrackerModuleXM::notetimes TrackerModuleXM::_secondsEachNoteIsHeld(const files::songrecord& song, int slot) {
  notetimes held{};
  if (slot < 0 || static_cast<std::size_t>(slot) >= song.instruments.size()) return held;
  const int steps = std::clamp(song.boxcount, 1, XMFormat::maxRows);
  const double step = 15.0 / std::max(1, song.bpm);
  for (const files::patternrecord& p : song.patterns) {
    if (p.instr != slot) continue;
    for (const noterecord& n : p.notes) {
      if (n.pitch < 0 || n.pitch >= notevalues || n.length < 1) continue;
      if (!exports::notesounds(n, song.instruments[static_cast<std::size_t>(slot)], steps)) continue;
      double& h = held[static_cast<std::size_t>(n.pitch)];
      h = std::max(h, n.length * step);
    }
  }
  return held;
}

std::vector<uint8_t> TrackerModuleXM::_playTolvarNoteTo16BitDeltaSamples(int note, const synth::voice& v,
                                                                         double seconds) {
  const synth::filtersetting& f = v.filter();
  const std::string text = synth::mmlvoicetext(v, voicenumber) + " %6," + std::to_string(voicenumber) + "@" +
                           std::to_string(voicenumber) + " @f" + std::to_string(f.cutoff) + "," +
                           std::to_string(f.resonance) + " " + _mmlNoteOfLength(note, seconds);
  synth::mmlrenderoptions options;
  options.tailseconds = tailseconds;
  // The text's definition is the voice's nearest FM form; the note plays the voice's own
  // preset, so chip and noise voices keep their sound.
  options.bindings = {{voicenumber, v.key()}};
  const synth::mmlrendered r = synth::rendermml(text, options);
  std::vector<uint8_t> out;
  if (!r.ok) return out;
  const std::vector<float> mono = r.mono();
  out.reserve(2 * mono.size());
  int previous = 0;
  for (float x : mono) {
    // Held to full scale: a louder point would wrap round to the opposite sign.
    const int point = static_cast<int>(std::clamp(x, -1.0f, 1.0f) * rendertone);
    put16(out, point - previous);
    previous = point;
  }
  return out;
}

void TrackerModuleXM::tunesample(XMSample& sample, int key) {
  // XM note k plays a sample at c4rate * 2^((k - 49 + relative + finetune / 128) / 12)
  // points a second; solve for the synthesizer's rate.
  const double offset =
      12.0 * std::log2(synth::synthesizer::samplerate / c4rate) - static_cast<double>(key - firstdrumkey);
  const long relative = std::clamp(std::lround(offset), -96L, 95L);
  const long fine = std::clamp(std::lround((offset - static_cast<double>(relative)) * 128.0), -128L, 127L);
  sample.relativeNoteNumber = static_cast<int8_t>(relative);
  sample.finetune = static_cast<uint8_t>(static_cast<int8_t>(fine));
}

XMSample TrackerModuleXM::_zavoInstrumentToXMSample(const files::instrumentrecord& slot,
                                                    const notetimes& held, const notemap& map) {
  // A note plays the sample 2^((pitch - 60) / 12) times as fast as it was rendered, so a
  // high note needs that much more of it.
  double seconds = defaultnoteseconds;
  for (int p = 0; p < notevalues; ++p) {
    seconds = std::max(seconds, held[static_cast<std::size_t>(p)] * std::exp2((p - samplepitch) / 12.0));
  }
  XMSample s;
  s.setName(exports::slotname(slot));
  s.volume = XMFormat::maxSampleVolume;
  s.bitsPerSample = 16;
  s.data = _playTolvarNoteTo16BitDeltaSamples(samplepitch, exports::slotvoice(slot), seconds);
  tunesample(s, map[samplepitch]);
  return s;
}

std::vector<XMSample> TrackerModuleXM::_zavoDrumkitToXMSamples(const drumkitclass& kit,
                                                               const std::vector<int>& used,
                                                               const files::instrumentrecord& slot,
                                                               const notetimes& held) {
  std::vector<XMSample> out;
  const int drums = exports::kitdrums(kit);
  const synth::voice slotsound = exports::slotvoice(slot);  // the kit plays with the slot's filter
  for (int d : used) {
    if (out.size() >= XMFormat::maxSamples) break;
    if (d < 0 || d >= drums) continue;
    const auto i = static_cast<std::size_t>(d);
    synth::voice v(kit.voicelist[i].key());
    v.setfilter(0, slotsound.filter().cutoff, slotsound.filter().resonance);
    XMSample s;
    s.setName(kit.voicename[i]);
    s.volume = XMFormat::maxSampleVolume;
    s.bitsPerSample = 16;
    s.data = _playTolvarNoteTo16BitDeltaSamples(kit.voicenote[i], v, d < notevalues ? held[i] : 0.0);
    tunesample(s, firstdrumkey + static_cast<int>(out.size()));
    out.push_back(std::move(s));
  }
  return out;
}
