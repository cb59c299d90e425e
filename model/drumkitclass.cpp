/*
 * Builds the three drum kits from fixed tables and keeps their voices' filter and volume up to
 * date. createdrumkit walks one table and passes each row to adddrumkitnote, which appends to the
 * parallel arrays, so one drum number indexes the voice, label, pitch and export note alike.
 * Patterns store these drum numbers, so reordering a table changes which sound existing notes
 * play. Kits are numbered from 0 in the code, though the tables are called kits 1 to 3.
 */
#include "model/drumkitclass.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string>

namespace {

// Set by hand, not taken from the tables: if a kit grows past 61 drums, this must grow with it, or
// the voices may move in memory while the kit is being filled.
constexpr int kitcapacity = 61;  // the largest kit

// Kit 1, "Simple Drumkit": FM percussion presets.
struct simpledrum {
  std::string_view label;
  int preset;      // FM percussion preset number
  int pitch;       // note the voice is started at
  int exportnote;  // General MIDI drum note
};
// The presets follow no order here, so each row names its own; in kit 2 the row's position gives
// the preset.
constexpr std::array<simpledrum, 8> kit1 = {{
    {"Bass Drum 1", 1, 30, 35},
    {"Bass Drum 2", 13, 32, 36},
    {"Bass Drum 3", 3, 30, 66},
    {"Snare Drum", 30, 20, 38},
    {"Snare Drum 2", 29, 48, 40},
    {"Open Hi-Hat", 17, 60, 46},
    {"Closed Hi-Hat", 23, 72, 42},
    {"Crash Cymbal", 8, 48, 49},
}};

// Kit 2, "Tolvar Drumkit": drum d plays FM percussion preset d + 1.
struct tolvardrum {
  std::string_view label;
  int pitch;
  int exportnote;
};
constexpr std::array<tolvardrum, 38> kit2 = {{
    {"Bass Drum 2", 30, 35},
    {"Bass Drum 3 o1f", 60, 36},
    {"ZORPIN BD o2c", 30, 35},
    {"B.D.(-vBend)", 60, 35},
    {"BD808_2(-vBend)", 60, 36},
    {"Cho cho 3 (o2e)", 60, 72},
    {"Cow-Bell 1", 60, 56},
    {"Crash Cymbal (noise)", 48, 49},
    {"Crash Noise", 60, 57},
    {"Crash Noise Short", 60, 51},
    {"ETHNIC Percus.0", 60, 40},
    {"ETHNIC Percus.1", 60, 40},
    {"Heavy BD.", 32, 35},
    {"Heavy BD2", 60, 36},
    {"Heavy SD1", 60, 38},
    {"Hi-Hat close 5_", 60, 42},
    {"Hi-Hat close 4", 60, 42},
    {"Hi-Hat close 5", 60, 42},
    {"Hi-Hat Close 6 -808-", 60, 42},
    {"Hi-hat #7 Metal o3-6", 60, 42},
    {"Hi-Hat Close #8 o4", 60, 42},
    {"Hi-hat Open o4e-g+", 60, 46},
    {"Open-hat2 Metal o4c-", 60, 46},
    {"Open-hat3 Metal", 60, 46},
    {"Hi-Hat Open #4 o4f", 60, 46},
    {"Metal ride o4c or o5c", 60, 51},
    {"Rim Shot #1 o3c", 60, 59},
    {"Snare Drum Light", 60, 38},
    {"Snare Drum Lighter", 60, 38},
    {"Snare Drum 808 o2-o3", 20, 38},
    {"Snare4 -808type- o2", 60, 38},
    {"Snare5 o1-2(Franger)", 60, 38},
    {"Tom (old)", 60, 45},
    {"Synth tom 2 algo 3", 60, 47},
    {"Synth (Noisy) Tom #3", 60, 48},
    {"Synth Tom #3", 60, 50},
    {"Synth -DX7- Tom #4", 60, 76},
    {"Triangle 1 o5c", 60, 81},
}};

// Kit 3, "Midi Drumkit": drum d is General MIDI drum note 24 + d. Notes outside
// 35 to 81 have no General MIDI meaning, so they export as the given stand-in;
// 0 where the note itself is exported.
struct mididrum {
  std::string_view label;
  int standin;
};
// Position fixes the note: row 11, "Bass Drum M", is 24 + 11 = 35, the first one exported as
// itself. A row inserted in the middle would shift the note of each drum after it.
constexpr std::array<mididrum, 61> kit3 = {{
    {"Seq Click H", 42},     {"Brush Tap", 55},      {"Brush Swirl", 59},   {"Brush Slap", 49},
    {"Brush Tap Swirl", 49}, {"Snare Roll", 38},     {"Castanet", 35},      {"Snare L", 40},
    {"Sticks", 37},          {"Bass Drum L", 36},    {"Open Rim Shot", 46}, {"Bass Drum M", 0},
    {"Bass Drum H", 0},      {"Closed Rim Shot", 0}, {"Snare M", 0},        {"Hand Clap", 0},
    {"Snare H", 0},          {"Floor Tom L", 0},     {"Hi-Hat Closed", 0},  {"Floor Tom H", 0},
    {"Hi-Hat Pedal", 0},     {"Low Tom", 0},         {"Hi-Hat Open", 0},    {"Mid Tom L", 0},
    {"Mid Tom H", 0},        {"Crash Cymbal 1", 0},  {"High Tom", 0},       {"Ride Cymbal 1", 0},
    {"Chinese Cymbal", 0},   {"Ride Cymbal Cup", 0}, {"Tambourine", 0},     {"Splash Cymbal", 0},
    {"Cowbell", 0},          {"Crash Cymbal 2", 0},  {"Vibraslap", 0},      {"Ride Cymbal 2", 0},
    {"Bongo H", 0},          {"Bongo L", 0},         {"Conga H Mute", 0},   {"Conga H Open", 0},
    {"Conga L", 0},          {"Timbale H", 0},       {"Timbale L", 0},      {"Agogo H", 0},
    {"Agogo L", 0},          {"Cabasa", 0},          {"Maracas", 0},        {"Samba Whistle H", 0},
    {"Samba Whistle L", 0},  {"Guiro Short", 0},     {"Guiro Long", 0},     {"Claves", 0},
    {"Wood Block H", 0},     {"Wood Block L", 0},    {"Cuica Mute", 0},     {"Cuica Open", 0},
    {"Triangle Mute", 0},    {"Triangle Open", 0},   {"Shaker", 70},        {"Jingle Bells", 81},
    {"Bell Tree", 74},
}};

constexpr int kit3firstnote = 24;
constexpr int kit3defaultpitch = 16;  // kit 3 drums from the sixth on
// Equals the default pitch of adddrumkitnote, so a kit 3 drum added without a pitch also gets the
// kit's default of 16.
constexpr int pitchunset = 60;

// The number after the last '.' of a preset key, or -1.
int keynumber(std::string_view key) {
  // "gmdrum.35" gives 35. A key without a dot gives -1.
  const auto dot = key.rfind('.');
  if (dot == std::string_view::npos) return -1;
  const std::string_view digits = key.substr(dot + 1);
  int n = -1;
  const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole tail must be a number: "gmdrum.35x" stops early at the x, and an empty tail fails to
  // parse, so both give -1.
  return err == std::errc() && end == digits.data() + digits.size() ? n : -1;
}

std::string fmperc(int preset) { return "fm.perc." + std::to_string(preset); }

}  // namespace

int drumkitclass::kitsize(int t) {
  switch (t) {
    case 0:
      return static_cast<int>(kit1.size());
    case 1:
      return static_cast<int>(kit2.size());
    case 2:
      return static_cast<int>(kit3.size());
    default:
      return 0;
  }
}

void drumkitclass::adddrumkitnote(int t, std::string_view label, std::string_view key, int note,
                                  int exportnotevalue) {
  // Kit 3 cannot hold a drum at pitch 60, since that value is read as "not given" and replaced by
  // 16.
  if (t == 2 && note == pitchunset) note = kit3defaultpitch;
  voicelist.emplace_back(key);
  voicename.emplace_back(label);
  voicenote.push_back(note);
  int gm = -1;
  // Only kit 3 fills midivoice, so for the other kits it stays empty and must not be indexed by
  // drum number.
  if (t == 2) {
    gm = keynumber(key);
    midivoice.push_back(gm);
  }
  // An explicit export note wins. Otherwise "gmdrum.35" exports 35, while a note outside 35 to 81,
  // or a drum of kits 1 and 2, where gm stays -1, falls back to the default.
  if (exportnotevalue == -1) exportnotevalue = gm >= 35 && gm <= 81 ? gm : defaultexportnote;
  exportnote.push_back(exportnotevalue);
  // Raised once per drum, after the arrays have their entry, because hasdrum trusts size as the
  // bound for indexing them.
  ++size;
}

void drumkitclass::createdrumkit(int t) {
  // A second call must not append the same drums again, which would double the kit. The kitsize
  // test turns away numbers other than 0, 1 and 2.
  if (size > 0 || kitsize(t) == 0) return;
  const auto n = static_cast<std::size_t>(kitsize(t));
  // Reserves the largest kit's count even for a small kit: kit 1 uses 8 of the 61 places, so drums
  // added later still fit without the vector moving its voices, which sounding notes point at.
  voicelist.reserve(kitcapacity);
  voicename.reserve(n);
  voicenote.reserve(n);
  exportnote.reserve(n);
  switch (t) {
    case 0:
      for (const auto& d : kit1) adddrumkitnote(t, d.label, fmperc(d.preset), d.pitch, d.exportnote);
      break;
    case 1:
      for (std::size_t d = 0; d < kit2.size(); ++d) {
        // Presets count from 1 and drums from 0: drum 0 plays "fm.perc.1" and drum 37 plays
        // "fm.perc.38".
        adddrumkitnote(t, kit2[d].label, fmperc(static_cast<int>(d) + 1), kit2[d].pitch, kit2[d].exportnote);
      }
      break;
    // Only kit number 2 gets this far, because the check at the top has returned for other values.
    default:
      midivoice.reserve(n);
      for (std::size_t d = 0; d < kit3.size(); ++d) {
        const int gm = kit3firstnote + static_cast<int>(d);
        // The first five drums sound at their own note; the rest at the kit's default pitch.
        const int pitch = d < 5 ? gm : pitchunset;
        adddrumkitnote(t, kit3[d].label, "gmdrum." + std::to_string(gm), pitch,
                       kit3[d].standin != 0 ? kit3[d].standin : -1);
      }
      break;
  }
}

void drumkitclass::updatefilter(int cutoff, int resonance) {
  // The filter belongs to the kit's voices, so slots that play the same kit share it and the last
  // one to set it decides the sound.
  for (auto& v : voicelist) {
    if (v.filter().cutoff != cutoff || v.filter().resonance != resonance) v.setfilter(0, cutoff, resonance);
  }
}

void drumkitclass::updatevolume(int volume) {
  for (auto& v : voicelist) {
    if (v.velocity() != volume) v.setvelocity(volume, true);
  }
}

int drumkitclass::drumexportnote(int d) const {
  // Kit 1 has drums 0 to 7, so asking for drum 8 gives 35 instead of reading past the array.
  return hasdrum(d) ? exportnote[static_cast<std::size_t>(d)] : defaultexportnote;
}
