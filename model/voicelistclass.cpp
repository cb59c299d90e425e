/*
 * Builds the voice catalogue as parallel vectors and answers lookups on it by row number, category
 * or display name. The constructor runs init, which feeds the name tables through create one row
 * at a time, so the order of the tables and of the calls in init decides the row numbers. The
 * lookups then scan those vectors linearly and change nothing. makesublist copies one category
 * into fixed arrays through add, and each entry keeps its catalogue row so that a choice can be
 * traced back. fixlengths shortens the display names in place, which also changes what getvoice
 * can match.
 */
#include "model/voicelistclass.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// Display names per category, in row order. Row order is part of the song file
// format: never reorder, only append.

// MIDI, rows 0 to 127.
constexpr std::array<std::string_view, 128> midinames = {
    "Grand Piano",
    "Bright Piano",
    "Electric Grand",
    "Honky Tonk",
    "Electric Piano 1",
    "Electric Piano 2",
    "Harpsichord",
    "Clavi",
    "Celesta",
    "Glockenspiel",
    "Music Box",
    "Vibraphone",
    "Marimba",
    "Xylophone",
    "Tubular Bells",
    "Dulcimer",
    "Drawbar Organ",
    "Percussive Organ",
    "Rock Organ",
    "Church Organ",
    "Reed Organ",
    "Accordion",
    "Harmonica",
    "Tango Accordion",
    "Nylon Guitar",
    "Steel Guitar",
    "Jazz Guitar",
    "Electric Guitar",
    "Muted Guitar",
    "Overdrive Guitar",
    "Distorted Guitar",
    "Guitar harmonics",
    "Acoustic Bass",
    "Finger Bass",
    "Pick Bass",
    "Fretless Bass",
    "Slap Bass 1",
    "Slap Bass 2",
    "Synth Bass 1",
    "Synth Bass 2",
    "Violin",
    "Viola",
    "Cello",
    "Contrabass",
    "Tremolo Strings",
    "Pizzicato Strings",
    "Harp",
    "Timpani",
    "String Ensemble 1",
    "String Ensemble 2",
    "Synth Strings 1",
    "Synth Strings 2",
    "Choir Aahs",
    "Voice Oohs",
    "Synth Voice",
    "Orchestra Hit",
    "Trumpet",
    "Trombone",
    "Tuba",
    "Muted Trumpet",
    "French Horn",
    "Brass Section",
    "Synth Brass 1",
    "Synth Brass 2",
    "Soprano Sax",
    "Alto Sax",
    "Tenor Sax",
    "Baritone Sax",
    "Oboe",
    "English Horn",
    "Bassoon",
    "Clarinet",
    "Piccolo",
    "Flute",
    "Recorder",
    "Pan Flute",
    "Bottle",
    "Shakuhachi",
    "Whistle",
    "Ocarina",
    "Square Lead",
    "Saw Lead",
    "Calliope Lead",
    "Chiff Lead",
    "Charang Lead",
    "Voice Lead",
    "Fifths Lead",
    "Bass and Lead",
    "New Age Pad",
    "Warm Pad",
    "Polysynth Pad",
    "Choir Pad",
    "Bowed Pad",
    "Metallic Pad",
    "Halo Pad",
    "Sweep Pad",
    "Rain",
    "Soundtrack",
    "Crystal",
    "Atmosphere",
    "Bright",
    "Goblins",
    "Echoes",
    "Sci-Fi",
    "Sitar",
    "Banjo",
    "Shamisen",
    "Koto",
    "Kalimba",
    "Bagpipe",
    "Fiddle",
    "Shanai",
    "Tinkle Bell",
    "Agogo",
    "Steel Drums",
    "Wood Block",
    "Taiko Drum",
    "Melodic Tom",
    "Synth Drum",
    "Reverse Cymbal",
    "Fret Noise",
    "Breath Noise",
    "Seashore",
    "Tweet",
    "Telephone",
    "Helicopter",
    "Applause",
    "Gunshot",
};

// BASS, rows 143 to 196.
constexpr std::array<std::string_view, 54> bassnames = {
    "Analog Bass",         "Analog Bass #2",    "Analog Bass #2 (q2)",
    "Chopper Bass 0",      "Chopper Bass 1",    "Chopper bass 2 (CUT)",
    "Chopper bass 3",      "Elec.Chopper Bass", "Effect Bass 1",
    "Effect Bass 2 to UP", "Effect Bass 3",     "Mohaaa",
    "Effect FB Bass #5",   "Magical bass",      "E.Bass #6",
    "E.Bass #7",           "E.Bass 70",         "TORMA006 Euro",
    "E.Bass x2",           "E.Bass x4",         "Metal pick bass X5",
    "Groove Bass #1",      "Analog Groove #2",  "Harmonics #1",
    "Low Bass x1",         "Low_bass x2",       "Low Bass Rezzo",
    "Low Bass Picked",     "Metal Bass",        "e.n.bass 1",
    "psg bass 1",          "psg bass 2",        "rezonance bass",
    "slap bass",           "slap bass 1",       "slap bass 2 (1+)",
    "slap bass #3",        "slap bass pull",    "slap bass mute",
    "slap bass pick",      "super bass #2",     "sp_bass#3 soft",
    "sp_bass#4 soft*2",    "sp_bass#5 attack",  "sp.bass#6 rezz",
    "synth bass 1",        "synth bass 2 myon", "synth bass #3 cho!",
    "synth-wind-bass #4",  "synth bass #5 q2",  "old wood bass",
    "w.bass bright",       "w.bass x2 bow",     "Wood Bass 3",
};

// BRASS, rows 197 to 216.
constexpr std::array<std::string_view, 20> brassnames = {
    "Brass strings",
    "E.mute Trampet",
    "HORN 2",
    "Alpine Horn #3",
    "Lead brass",
    "Normal HORN",
    "Synth Oboe",
    "Oboe 2",
    "Attack Brass (q2)",
    "SAX",
    "Soft brass(lead)",
    "Synth Brass 1 OLD",
    "Synth Brass 2 OLD",
    "Synth Brass 3",
    "Synth Brass #4",
    "Syn.Brass 5(long)",
    "Synth Brass 6",
    "Trumpet",
    "Trumpet 2",
    "Twin Horn (or OL=25)",
};

// BELL, rows 217 to 234.
constexpr std::array<std::string_view, 18> bellnames = {
    "Calm Bell",     "China Bell Double", "Church Bell",  "Church Bell 2", "Glocken 1",    "Harp #1",
    "Harp #2",       "Kirakira",          "Marimba",      "Old Bell",      "Percus. Bell", "Pretty Bell",
    "Synth Bell #0", "Synth Bell #1 o5",  "Synth Bell 2", "Viberaphone",   "Twin Marinba", "Bellend",
};

// GUITAR, rows 235 to 252.
constexpr std::array<std::string_view, 18> guitarnames = {
    "Guitar VeloLow",
    "Guitar VeloHigh",
    "A.Guitar #3",
    "Cutting E.Guitar",
    "Dis. Synth (old)",
    "Dra-spi-Dis.G.",
    "Dis.Guitar 3-",
    "Dis.Guitar 3+",
    "Feed-back Guitar 1",
    "Hard Dis. Guitar 1",
    "Hard Dis.Guitar 3",
    "Dis.Guitar '94 Hard",
    "New Dis.Guitar 1",
    "New Dis.Guitar 2",
    "New Dis.Guitar 3",
    "Overdrive.G. (AL=013)",
    "METAL",
    "Soft Dis.Guitar",
};

// LEAD, rows 253 to 294.
constexpr std::array<std::string_view, 42> leadnames = {
    "Aco code",
    "Analog synthe 1",
    "Vorsk-lead",
    "Cosmo Lead",
    "Cosmo Lead 2",
    "Digital lead #1",
    "Double sin wave",
    "E.Organ 2 bright",
    "E.Organ 2 (voice)",
    "E.Organ 4 Click",
    "E.Organ 5 Click",
    "E.Organ 6",
    "E.Organ 7 Church",
    "Metal Lead",
    "Metal Lead 3",
    "MONO Lead",
    "PSG like PC88 (long)",
    "PSG Cut 1",
    "Attack Synth",
    "Sin wave",
    "Synth, Bell 2",
    "Chorus #2(Voice)+bell",
    "Synth Cut 8-4",
    "Synth long 8-4",
    "ACO_Code #2",
    "ACO_Code #3",
    "Synth FB long 4",
    "Synth FB long 5",
    "Synth Lead 0",
    "Synth Lead 1",
    "Synth Lead 2",
    "Synth Lead 3",
    "Synth Lead 4",
    "Synth Lead 5",
    "Synth Lead 6",
    "Synth Lead 7 (Soft FB)",
    "Synth PSG",
    "Synth PSG 2",
    "Synth PSG 3",
    "Synth PSG 4",
    "Synth PSG 5",
    "Sin water synth",
};

// PIANO, rows 295 to 314.
constexpr std::array<std::string_view, 20> pianonames = {
    "Aco Piano2 (Attack)",
    "Backing 1 (Clav.)",
    "Clav. coad",
    "Deep Piano 1",
    "Deep Piano 3",
    "E.piano #2",
    "E.piano #3",
    "E.piano #4(2+)",
    "E.(Bell)Piano #5",
    "E.Piano #6",
    "E.Piano #7",
    "Harpci chord 1",
    "Harpci 2",
    "Piano1 (ML1,10,05,01)",
    "Piano3",
    "Piano4",
    "Digital Piano #5",
    "Piano 6 High-tone",
    "Panning Harpci",
    "Yam Harpci chord",
};

// SPECIAL, rows 315 to 322.
constexpr std::array<std::string_view, 8> specialnames = {
    "S.E.(Detune is needed o2c)",
    "S.E. 2 o0-1-2",
    "S.E. 3(Feedin /noise add.)",
    "Digital 1",
    "Digital 2",
    "Digital[BAS] 3 o2-o3",
    "Digital[GTR] 3 o2-o3",
    "Digital 4 o4a",
};

// STRINGS, rows 323 to 347.
constexpr std::array<std::string_view, 25> stringsnames = {
    "Accordion1",        "Accordion2",        "Accordion3",         "Chorus #2(Voice)",
    "Chorus #3",         "Chorus #4",         "F.Strings 1",        "F.Strings 2",
    "F.Strings 3",       "F.Strings 4 (low)", "Pizzicate#1(KOTO2)", "sound truck modoki",
    "Strings",           "Synth Accordion",   "Phaser synthe.",     "FB Synth.",
    "Synth Strings MB",  "Synth Strings #2",  "Synth.Sweep Pad #1", "Twin synth. #1 Calm",
    "Twin synth. #2 FB", "Twin synth. #3 FB", "Vocoder voice1",     "Voice o3-o5",
    "Voice' o3-o5",
};

// WIND, rows 348 to 355.
constexpr std::array<std::string_view, 8> windnames = {
    "Clarinet #1", "Clarinet #2 Brighter", "E.Flute", "E.Flute 2", "Flute + Bell", "Old flute", "Whistle 1",
    "Whistle 2",
};

// WORLD, rows 356 to 362.
constexpr std::array<std::string_view, 7> worldnames = {
    "Banjo (Harpci)", "KOTO", "Koto 2", "Sitar 1", "Shamisen 2", "Shamisen 1", "Synth Shamisen",
};

// CHIPTUNE, rows 128 to 142: basic and chip waveforms; the last three are noise drums.
struct chiprow {
  std::string_view name;
  // Ends up in the voice vector; the name above is for display only.
  std::string_view key;
  int palette;
  // Given per row because the default of create would number these rows by position: row 128 would
  // get program 0, where the table gives Square Wave program 6.
  int midi;
};
// Entry i becomes row 128 + i, so Konami Wave at index 8 is row 136. The count is written out by
// hand: too many entries fail to compile, but too few would leave empty rows at the end, so count
// and entries change together.
constexpr std::array<chiprow, 15> chiprows = {{
    {"Square Wave", "chip.square", 0, 6},
    {"Saw Wave", "chip.saw", 1, 81},
    {"Triangle Wave", "chip.triangle", 2, 80},
    {"Sine Wave", "chip.sine", 3, 102},
    {"Noise", "chip.noise", 20, 127},
    {"Dual Square", "chip.dualsquare", 0, 4},
    {"Dual Saw", "chip.dualsaw", 1, 7},
    {"Triangle LO-FI", "chip.trianglelofi", 2, 72},
    {"Konami Wave", "chip.wavetable1", 4, 3},
    {"Ramp Wave", "chip.ramp", 4, 18},
    {"Pulse Wave", "chip.pulse", 4, 29},
    {"MA3 Wave", "chip.wavetable2", 4, 25},
    {"Noise (Bass)", "chip.noisebass", 20, 115},
    {"Noise (Snare)", "chip.noisesnare", 20, 118},
    {"Noise (Hi-Hat)", "chip.noisehihat", 20, 126},
}};

// Lies outside the 0 to 5 that the modulo formulas in init yield, so it cannot collide with them.
// The noise rows of the chip table write the same 20 as a literal.
constexpr int grey = 20;  // colour family of the noise voices and the drum kits

}  // namespace

// The member vectors are already empty and listsize is already 0 when this body runs, which is the
// state init relies on.
voicelistclass::voicelistclass() { init(); }

// Pushes one element onto every row vector, so that the same index means the same row in all five.
// t1 is the display name and t2 the synthesizer key; both are copied, so callers may pass
// temporaries.
void voicelistclass::create(std::string_view cat, std::string_view t1, std::string_view t2, int pal,
                            int midimapping) {
  category.emplace_back(cat);
  name.emplace_back(t1);
  voice.emplace_back(t2);
  palette.push_back(pal);
  // Until the increment below, listsize is the index of the row being added. Row 363 with the
  // default -1 therefore gets 363 % 128 = 107. Counting up first would shift every defaulted
  // program by one.
  midimap.push_back(midimapping == -1 ? listsize % 128 : midimapping);
  ++listsize;
}

// Nothing here resets listsize or clears the vectors, so a second call would append all the rows
// again behind the first set. Moving, inserting or dropping a call shifts every later row number,
// and with it what stored songs refer to.
void voicelistclass::init() {
  // Only capacity is set aside here; the sizes stay 0 and grow in create.
  category.reserve(catalogsize);
  name.reserve(catalogsize);
  voice.reserve(catalogsize);
  palette.reserve(catalogsize);
  midimap.reserve(catalogsize);

  // MIDI: program n is row n, so the MIDI program comes from the row index.
  for (std::size_t k = 0; k < midinames.size(); ++k) {
    // Equals k only because this loop runs first, on an empty catalogue. It feeds both the key and
    // the palette: row 13 gets "gm.13" and colour 13 % 6 = 1.
    const int row = listsize;
    create("MIDI", midinames[k], "gm." + std::to_string(row), row % 6);
  }

  for (const auto& c : chiprows) create("CHIPTUNE", c.name, c.key, c.palette, c.midi);

  // One FM bank group: key "fm.<group>.<k + 1>", palette and program by position k.
  auto bank = [this](std::string_view cat, const auto& names, std::string_view group, auto pal, auto midi) {
    // k counts from 0 within the bank, whatever row the bank starts at. The pal and midi functions
    // receive this position, not the catalogue row.
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
      // Keys count from 1: the first bass, row 143, is "fm.bass.1" and the last, row 196, is
      // "fm.bass.54".
      const std::string key = "fm." + std::string(group) + "." + std::to_string(k + 1);
      create(cat, names[static_cast<std::size_t>(k)], key, pal(k), midi(k));
    }
  };

  // One colour for the whole bank, while the programs cycle through 32 to 39: the last bass has k
  // = 53, and 53 % 8 = 5 gives 37.
  bank(
      "BASS", bassnames, "bass", [](int) { return 2; }, [](int k) { return 32 + k % 8; });
  bank(
      "BRASS", brassnames, "brass", [](int k) { return k % 6; }, [](int k) { return 56 + k % 8; });
  // The offset in the palette starts the bank at colour 1 instead of 0; the last bell, k = 17,
  // wraps to 18 % 6 = 0 and gets program 8 + 1 = 9.
  bank(
      "BELL", bellnames, "bell", [](int k) { return (k + 1) % 6; }, [](int k) { return 8 + k % 8; });
  bank(
      "GUITAR", guitarnames, "guitar", [](int k) { return k % 6; }, [](int k) { return 24 + k % 8; });
  // Leads: seven synth leads, six organs, one bass-and-lead, then the lead programs in turn.
  bank(
      "LEAD", leadnames, "lead", [](int k) { return k % 6; },
      [](int k) {
        // The tests depend on their order, each one covering what the earlier returns left over.
        // Here k = 0 to 6 gives 80 to 86.
        if (k < 7) return 80 + k;
        // The organ names sit at k = 7 to 12 and get 16 to 21. Inserting a name before them would
        // move these boundaries.
        if (k < 13) return 16 + (k - 7);
        if (k == 13) return 87;
        // Starts again at 80 for k = 14 and wraps after eight: k = 21 gives 87, k = 22 gives 80,
        // and the last lead, k = 41, gives 83.
        return 80 + (k - 14) % 8;
      });
  bank(
      "PIANO", pianonames, "piano", [](int k) { return (k + 2) % 6; }, [](int k) { return k % 8; });

  // SPECIAL: three sound-effect presets, then five special presets; palette and
  // program run on across both groups.
  for (int k = 0; k < static_cast<int>(specialnames.size()); ++k) {
    // The key group changes partway, which is why bank is not used. Both groups count from 1: k =
    // 2 gives "fm.se.3", k = 3 gives "fm.special.1" and k = 7 gives "fm.special.5".
    const std::string key = k < 3 ? "fm.se." + std::to_string(k + 1) : "fm.special." + std::to_string(k - 2);
    // The eight rows use up programs 120 to 127 exactly; a ninth would reach 128, beyond the range
    // midimap keeps.
    create("SPECIAL", specialnames[static_cast<std::size_t>(k)], key, (k + 4) % 6, 120 + k);
  }

  // Strings: three accordions first, then the string programs in turn.
  bank(
      "STRINGS", stringsnames, "strings", [](int k) { return k % 6; },
      [](int k) { return k < 3 ? 21 + k : 40 + (k - 3) % 8; });
  // No modulo is needed on the program, since eight names give 72 to 79.
  bank(
      "WIND", windnames, "wind", [](int k) { return (k + 1) % 6; }, [](int k) { return 72 + k; });
  // Looked up by position in worldnames, so the two arrays must keep the same length and order:
  // KOTO at k = 1 gets 107.
  constexpr std::array<int, 7> worldprograms = {105, 107, 108, 104, 111, 112, 113};
  bank(
      "WORLD", worldnames, "world", [](int k) { return (k + 3) % 6; },
      [&](int k) { return worldprograms[static_cast<std::size_t>(k)]; });

  // Drum kits take their row index mod 128 as program (107 to 109); MIDI export
  // writes their notes on the percussion channel instead.
  create("DRUMKIT", "Simple Drumkit", "drumkit.1", grey);
  // The digit that ends the key is what kitnumber reads back. No program is passed, so create
  // derives it from the row.
  create("DRUMKIT", "Tolvar Drumkit", "drumkit.2", grey);
  create("DRUMKIT", "Midi Drumkit", "drumkit.3", grey);
}

// Takes n by value, so the cutting happens on a private copy that is also the result. width is
// called again after each cut, and the test for empty ends the loop even if width still reports
// more than most for an empty string.
std::string voicelistclass::cuttowidth(std::string n, int most,
                                       const std::function<int(std::string_view)>& width) {
  while (!n.empty() && width(n) > most) n.pop_back();
  return n;
}

void voicelistclass::fixlengths(const std::function<int(std::string_view)>& width) {
  // Each name is moved out, cut and assigned back to its own slot, so row numbers and keys stay as
  // they were. With the same measure a second run changes nothing.
  for (auto& n : name) n = cuttowidth(std::move(n), maxnamewidth, width);
}

// Entries from an earlier category are overwritten, not cleared: after MIDI, a call for WIND sets
// sublistsize to 8 while slots 8 to 127 still hold MIDI names. Readers must stop at sublistsize.
void voicelistclass::makesublist(std::string_view cat) {
  sublistsize = 0;
  for (int i = 0; i < listsize; ++i) {
    const auto r = static_cast<std::size_t>(i);
    // Passes i as the row, so entry 0 of WIND leads back to catalogue row 348.
    if (category[r] == cat) add(name[r], voice[r], palette[r], i);
  }
}

void voicelistclass::add(std::string_view t1, std::string_view t2, int pal, int row) {
  // Keeps the writes below inside the fixed arrays; a surplus entry is dropped without a signal to
  // the caller.
  if (sublistsize >= sublistcapacity) return;
  const auto s = static_cast<std::size_t>(sublistsize);
  subname[s] = t1;
  subvoice[s] = t2;
  subpalette[s] = pal;
  // Holds -1 when the caller gave no row, so such an entry has no catalogue row to go back to.
  subrow[s] = row;
  ++sublistsize;
}

int voicelistclass::getfirst(std::string_view cat) const {
  for (int i = 0; i < listsize; ++i) {
    if (category[static_cast<std::size_t>(i)] == cat) return i;
  }
  // Row 0 is also the true first row of MIDI, so the result alone does not tell a missing category
  // from that one.
  return 0;
}

int voicelistclass::getlast(std::string_view cat) const {
  // Scans down from the top, so the first hit is the highest row. The counter is signed, which
  // lets the test i >= 0 end the loop.
  for (int i = listsize - 1; i >= 0; --i) {
    if (category[static_cast<std::size_t>(i)] == cat) return i;
  }
  return 0;
}

int voicelistclass::getvoice(std::string_view n) const {
  // Compares with the names as they are now. Once fixlengths has shortened a name, only the
  // shortened form finds its row.
  const auto it = std::find(name.begin(), name.end(), n);
  return it == name.end() ? 0 : static_cast<int>(it - name.begin());
}

int voicelistclass::getnext(int current) const {
  // Must come before the category is read, since current indexes the vector directly.
  if (!isrow(current)) return 0;
  const std::string& cat = category[static_cast<std::size_t>(current)];
  for (int i = current + 1; i < listsize; ++i) {
    if (category[static_cast<std::size_t>(i)] == cat) return i;
  }
  // Reached from the last row of a category: getnext(142) finds no further CHIPTUNE row and
  // returns 128. The row itself belongs to cat, so getfirst finds a match here, and a category
  // with a single row returns that row.
  return getfirst(cat);
}

int voicelistclass::getprevious(int current) const {
  if (!isrow(current)) return 0;
  const std::string& cat = category[static_cast<std::size_t>(current)];
  for (int i = current - 1; i >= 0; --i) {
    if (category[static_cast<std::size_t>(i)] == cat) return i;
  }
  // The mirror case: getprevious(128) meets only MIDI rows below and wraps to 142.
  return getlast(cat);
}

int voicelistclass::kitnumber(int row) const {
  if (!isrow(row)) return 0;
  const std::string& key = voice[static_cast<std::size_t>(row)];
  // The length test guarantees a character after the seven of "drumkit", so the last character
  // read below is not part of the word itself.
  if (key.size() < 8 || key.compare(0, 7, "drumkit") != 0) return 0;
  const char last = key.back();
  // Subtracting '0' turns the digit into its number, so "drumkit.2" gives 2. A key ending in any
  // other character gives 0, so a further kit would need this range widened as well as a new row.
  return last >= '1' && last <= '3' ? last - '0' : 0;
}
