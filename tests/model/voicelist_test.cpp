/*
 * These tests fix the contents and lookups of the voice catalogue, a table of 366 rows kept in
 * parallel arrays and addressed by row number. Names and categories are looked up to get a row,
 * and stepping then moves from row to row inside one category. A sublist is a separate copy of one
 * category's rows, refilled by each makesublist call. Row order matters throughout, since category
 * blocks, wrapping, preset numbers and kit numbers all depend on it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "model/voicelistclass.h"

namespace {

// One catalogue is built on first use and shared by the tests that only read it. It is const, so
// tests that call makesublist, add, create or fixlengths build their own and cannot disturb the
// others.
const voicelistclass& catalogue() {
  static const voicelistclass list;
  return list;
}

// Both bounds are inclusive, so a category holds last - first + 1 rows; DRUMKIT, 363 to 365, has
// 3.
struct categorycase {
  const char* cat;
  int first;
  int last;
};

constexpr categorycase categories[] = {
    {"MIDI", 0, 127},      {"CHIPTUNE", 128, 142}, {"BASS", 143, 196}, {"BRASS", 197, 216},
    {"BELL", 217, 234},    {"GUITAR", 235, 252},   {"LEAD", 253, 294}, {"PIANO", 295, 314},
    {"SPECIAL", 315, 322}, {"STRINGS", 323, 347},  {"WIND", 348, 355}, {"WORLD", 356, 362},
    {"DRUMKIT", 363, 365},
};

TEST(voicelist, holds366rowsinparallelarrays) {
  const auto& v = catalogue();
  EXPECT_EQ(v.listsize, 366);
  EXPECT_EQ(v.category.size(), 366u);
  EXPECT_EQ(v.name.size(), 366u);
  EXPECT_EQ(v.voice.size(), 366u);
  EXPECT_EQ(v.palette.size(), 366u);
  EXPECT_EQ(v.midimap.size(), 366u);
}

TEST(voicelist, categoriesarecontiguousblocksinfileorder) {
  const auto& v = catalogue();
  int covered = 0;
  for (const auto& c : categories) {
    SCOPED_TRACE(c.cat);
    EXPECT_EQ(v.getfirst(c.cat), c.first);
    EXPECT_EQ(v.getlast(c.cat), c.last);
    for (int r = c.first; r <= c.last; ++r) EXPECT_EQ(v.category[r], c.cat) << "row " << r;
    covered += c.last - c.first + 1;
  }
  // A row has just one category, so the blocks checked above cannot overlap. A total of 366
  // therefore means that they leave no row out.
  EXPECT_EQ(covered, 366);
}

// Matching is exact, including case and trailing spaces. A result of 0 from getfirst is ambiguous,
// because 0 is also the true first row of MIDI.
TEST(voicelist, unknowncategorygivesrowzero) {
  const auto& v = catalogue();
  for (const char* cat : {"", "midi", "DRUMS", "MIDI "}) {
    SCOPED_TRACE(cat);
    EXPECT_EQ(v.getfirst(cat), 0);
    EXPECT_EQ(v.getlast(cat), 0);
  }
}

// One expected row across the five parallel arrays. An insertion in only one array would shift it
// against the others and show up as a mismatch in the later rows.
struct rowcase {
  int row;
  const char* cat;
  const char* name;
  const char* key;
  int palette;
  int midi;
};

// Rows at the edges of each category and where a category's programs change rule.
constexpr rowcase samplerows[] = {
    {0, "MIDI", "Grand Piano", "gm.0", 0, 0},
    {12, "MIDI", "Marimba", "gm.12", 0, 12},
    {56, "MIDI", "Trumpet", "gm.56", 2, 56},
    {103, "MIDI", "Sci-Fi", "gm.103", 1, 103},
    {127, "MIDI", "Gunshot", "gm.127", 1, 127},
    {128, "CHIPTUNE", "Square Wave", "chip.square", 0, 6},
    {132, "CHIPTUNE", "Noise", "chip.noise", 20, 127},
    {135, "CHIPTUNE", "Triangle LO-FI", "chip.trianglelofi", 2, 72},
    {136, "CHIPTUNE", "Konami Wave", "chip.wavetable1", 4, 3},
    {139, "CHIPTUNE", "MA3 Wave", "chip.wavetable2", 4, 25},
    {142, "CHIPTUNE", "Noise (Hi-Hat)", "chip.noisehihat", 20, 126},
    {143, "BASS", "Analog Bass", "fm.bass.1", 2, 32},
    {151, "BASS", "Effect Bass 1", "fm.bass.9", 2, 32},
    {196, "BASS", "Wood Bass 3", "fm.bass.54", 2, 37},
    {197, "BRASS", "Brass strings", "fm.brass.1", 0, 56},
    {214, "BRASS", "Trumpet", "fm.brass.18", 5, 57},
    {216, "BRASS", "Twin Horn (or OL=25)", "fm.brass.20", 1, 59},
    {217, "BELL", "Calm Bell", "fm.bell.1", 1, 8},
    {225, "BELL", "Marimba", "fm.bell.9", 3, 8},
    {234, "BELL", "Bellend", "fm.bell.18", 0, 9},
    {235, "GUITAR", "Guitar VeloLow", "fm.guitar.1", 0, 24},
    {246, "GUITAR", "Dis.Guitar '94 Hard", "fm.guitar.12", 5, 27},
    {252, "GUITAR", "Soft Dis.Guitar", "fm.guitar.18", 5, 25},
    {253, "LEAD", "Aco code", "fm.lead.1", 0, 80},
    {259, "LEAD", "Double sin wave", "fm.lead.7", 0, 86},
    {260, "LEAD", "E.Organ 2 bright", "fm.lead.8", 1, 16},
    {265, "LEAD", "E.Organ 7 Church", "fm.lead.13", 0, 21},
    {266, "LEAD", "Metal Lead", "fm.lead.14", 1, 87},
    {267, "LEAD", "Metal Lead 3", "fm.lead.15", 2, 80},
    {274, "LEAD", "Chorus #2(Voice)+bell", "fm.lead.22", 3, 87},
    {275, "LEAD", "Synth Cut 8-4", "fm.lead.23", 4, 80},
    {294, "LEAD", "Sin water synth", "fm.lead.42", 5, 83},
    {295, "PIANO", "Aco Piano2 (Attack)", "fm.piano.1", 2, 0},
    {308, "PIANO", "Piano1 (ML1,10,05,01)", "fm.piano.14", 3, 5},
    {314, "PIANO", "Yam Harpci chord", "fm.piano.20", 3, 3},
    {315, "SPECIAL", "S.E.(Detune is needed o2c)", "fm.se.1", 4, 120},
    {317, "SPECIAL", "S.E. 3(Feedin /noise add.)", "fm.se.3", 0, 122},
    {318, "SPECIAL", "Digital 1", "fm.special.1", 1, 123},
    {322, "SPECIAL", "Digital 4 o4a", "fm.special.5", 5, 127},
    {323, "STRINGS", "Accordion1", "fm.strings.1", 0, 21},
    {325, "STRINGS", "Accordion3", "fm.strings.3", 2, 23},
    {326, "STRINGS", "Chorus #2(Voice)", "fm.strings.4", 3, 40},
    {334, "STRINGS", "sound truck modoki", "fm.strings.12", 5, 40},
    {347, "STRINGS", "Voice' o3-o5", "fm.strings.25", 0, 45},
    {348, "WIND", "Clarinet #1", "fm.wind.1", 1, 72},
    {355, "WIND", "Whistle 2", "fm.wind.8", 2, 79},
    {356, "WORLD", "Banjo (Harpci)", "fm.world.1", 3, 105},
    {359, "WORLD", "Sitar 1", "fm.world.4", 0, 104},
    {362, "WORLD", "Synth Shamisen", "fm.world.7", 3, 113},
    {363, "DRUMKIT", "Simple Drumkit", "drumkit.1", 20, 107},
    {364, "DRUMKIT", "Tolvar Drumkit", "drumkit.2", 20, 108},
    {365, "DRUMKIT", "Midi Drumkit", "drumkit.3", 20, 109},
};

TEST(voicelist, samplerowscarrytheirnamekeypaletteandprogram) {
  const auto& v = catalogue();
  for (const auto& c : samplerows) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(v.category[c.row], c.cat);
    EXPECT_EQ(v.name[c.row], c.name);
    EXPECT_EQ(v.voice[c.row], c.key);
    EXPECT_EQ(v.palette[c.row], c.palette);
    EXPECT_EQ(v.midimap[c.row], c.midi);
  }
}

// Names whose odd spelling, case or punctuation is the catalogue's own and
// must not be "corrected".
TEST(voicelist, namesarekeptcharacterforcharacter) {
  const auto& v = catalogue();
  struct namecase {
    int row;
    const char* name;
  };
  constexpr namecase cases[] = {
      {31, "Guitar harmonics"},
      {148, "Chopper bass 2 (CUT)"},
      {160, "TORMA006 Euro"},
      {168, "Low_bass x2"},
      {172, "e.n.bass 1"},
      {187, "sp.bass#6 rezz"},
      {198, "E.mute Trampet"},
      {232, "Viberaphone"},
      {233, "Twin Marinba"},
      {240, "Dra-spi-Dis.G."},
      {250, "Overdrive.G. (AL=013)"},
      {269, "PSG like PC88 (long)"},
      {273, "Synth, Bell 2"},
      {277, "ACO_Code #2"},
      {288, "Synth Lead 7 (Soft FB)"},
      {297, "Clav. coad"},
      {316, "S.E. 2 o0-1-2"},
      {320, "Digital[BAS] 3 o2-o3"},
      {333, "Pizzicate#1(KOTO2)"},
      {337, "Phaser synthe."},
      {346, "Voice o3-o5"},
      {349, "Clarinet #2 Brighter"},
      {357, "KOTO"},
  };
  for (const auto& c : cases) EXPECT_EQ(v.name[c.row], c.name) << "row " << c.row;
}

TEST(voicelist, everyrowhasauniquekeyandvalidcolourandprogram) {
  const auto& v = catalogue();
  std::set<std::string> keys;
  for (int r = 0; r < v.listsize; ++r) {
    SCOPED_TRACE(r);
    // insert reports false in second when the key is already in the set, so a repeated key fails
    // at its second row, and the message prints it.
    EXPECT_TRUE(keys.insert(v.voice[r]).second) << v.voice[r];
    EXPECT_TRUE((v.palette[r] >= 0 && v.palette[r] <= 5) || v.palette[r] == 20);
    EXPECT_GE(v.midimap[r], 0);
    EXPECT_LE(v.midimap[r], 127);
    EXPECT_FALSE(v.name[r].empty());
  }
}

// Within each preset group the numbers count up from 1 in row order, so the
// synthesizer's bank numbering and the catalogue order cannot drift apart.
TEST(voicelist, presetgroupsarenumberedinroworder) {
  const auto& v = catalogue();
  std::map<std::string, int> lastnumber;
  for (int r = 0; r < v.listsize; ++r) {
    const std::string& key = v.voice[r];
    // rfind with position 0 can match only at the start, so this is a prefix test. The chip keys
    // are skipped because they end in words, as in chip.square, and std::stoi would throw on them.
    if (key.rfind("fm.", 0) != 0 && key.rfind("gm.", 0) != 0 && key.rfind("drumkit.", 0) != 0) continue;
    const auto dot = key.rfind('.');
    // Splitting at the last dot keeps the bank in the group: "fm.bass.54" gives group "fm.bass"
    // and number 54, while "gm.12" gives "gm" and 12.
    const std::string group = key.substr(0, dot);
    const int n = std::stoi(key.substr(dot + 1));
    // The gm keys count from 0, in step with their row numbers; the other groups start at 1.
    const int first = group == "gm" ? 0 : 1;
    const auto it = lastnumber.find(group);
    EXPECT_EQ(n, it == lastnumber.end() ? first : it->second + 1) << key << " at row " << r;
    lastnumber[group] = n;
  }
  // These are the last numbers seen, not row counts: gm ends at 127 but has 128 rows. Comparing
  // whole maps also catches a group that is missing or unexpected.
  const std::map<std::string, int> sizes = {
      {"gm", 127},     {"fm.bass", 54},  {"fm.brass", 20}, {"fm.bell", 18},   {"fm.guitar", 18},
      {"fm.lead", 42}, {"fm.piano", 20}, {"fm.se", 3},     {"fm.special", 5}, {"fm.strings", 25},
      {"fm.wind", 8},  {"fm.world", 7},  {"drumkit", 3},
  };
  EXPECT_EQ(lastnumber, sizes);
}

// getvoice returns the lowest row with the name. "Marimba" is in rows 12 and 225 and gives 12, so
// a name alone cannot select the BELL row; code that means that row has to carry its number.
TEST(voicelist, duplicatenamesresolvetothemidirows) {
  const auto& v = catalogue();
  EXPECT_EQ(v.name[225], "Marimba");
  EXPECT_EQ(v.name[214], "Trumpet");
  EXPECT_EQ(v.getvoice("Marimba"), 12);
  EXPECT_EQ(v.getvoice("Trumpet"), 56);
  // Stepping goes by row number, so the BELL and BRASS rows keep their category.
  EXPECT_EQ(v.getnext(225), 226);
  EXPECT_EQ(v.getprevious(225), 224);
  EXPECT_EQ(v.getnext(214), 215);
  EXPECT_EQ(v.getprevious(214), 213);
}

// The whole name has to match: "Noise" gives row 132 and not "Noise (Hi-Hat)" at 142. A miss gives
// 0, which is also the row of Grand Piano, so the result alone does not tell the two apart.
TEST(voicelist, getvoicefindsexactnamesonly) {
  const auto& v = catalogue();
  EXPECT_EQ(v.getvoice("Simple Drumkit"), 363);
  EXPECT_EQ(v.getvoice("Midi Drumkit"), 365);
  EXPECT_EQ(v.getvoice("Noise"), 132);
  EXPECT_EQ(v.getvoice("Dis.Guitar '94 Hard"), 246);
  for (const char* missing : {"", "grand piano", "Noise ", "No such voice"}) {
    SCOPED_TRACE(missing);
    EXPECT_EQ(v.getvoice(missing), 0);
  }
}

TEST(voicelist, steppingwrapswithinthecategory) {
  const auto& v = catalogue();
  struct stepcase {
    int current, next, previous;
  };
  // Most cases sit on a category edge, where plain row + 1 or row - 1 would leave the block. From
  // 128, the first CHIPTUNE row, the previous one is 142 and not 127, which belongs to MIDI.
  constexpr stepcase cases[] = {
      {0, 1, 127},     {127, 0, 126},   {128, 129, 142}, {142, 128, 141}, {143, 144, 196}, {196, 143, 195},
      {294, 253, 293}, {315, 316, 322}, {322, 315, 321}, {363, 364, 365}, {365, 363, 364},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(v.getnext(c.current), c.next);
    EXPECT_EQ(v.getprevious(c.current), c.previous);
  }
}

TEST(voicelist, steppingvisitseveryrowofthecategoryonce) {
  const auto& v = catalogue();
  for (const auto& c : categories) {
    SCOPED_TRACE(c.cat);
    const int count = c.last - c.first + 1;
    int forward = c.first;
    int backward = c.first;
    // The walk takes exactly as many steps as the category has rows. For DRUMKIT, forward goes
    // 364, 365, 363 and backward 365, 364, 363, so both are back at the first row on the last
    // step, which is why that step is checked after the loop.
    for (int i = 1; i <= count; ++i) {
      forward = v.getnext(forward);
      backward = v.getprevious(backward);
      if (i < count) {
        EXPECT_EQ(forward, c.first + i);
        EXPECT_EQ(backward, c.last - i + 1);
      }
    }
    EXPECT_EQ(forward, c.first);
    EXPECT_EQ(backward, c.first);
  }
}

// Row 366 is the first index past the end, so the range check must come before any array is read.
TEST(voicelist, steppingfromarowoutsidethecataloguegivesrowzero) {
  const auto& v = catalogue();
  for (int r : {-1, 366, 1000}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(v.getnext(r), 0);
    EXPECT_EQ(v.getprevious(r), 0);
  }
}

// Kit numbers start at 1, which leaves 0 to mean that the row is no kit. They match the number at
// the end of the drumkit keys and the slot types expected by the startup tests. Row 142 shares
// palette 20 with the kits and still gives 0, so the palette cannot be used to recognise one.
TEST(voicelist, kitnumbercomesfromdrumkitrowsonly) {
  const auto& v = catalogue();
  EXPECT_EQ(v.kitnumber(363), 1);
  EXPECT_EQ(v.kitnumber(364), 2);
  EXPECT_EQ(v.kitnumber(365), 3);
  for (int r : {0, 140, 141, 142, 362, -1, 366}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(v.kitnumber(r), 0);
  }
}

TEST(voicelist, sublistholdsonecategoryinroworder) {
  voicelistclass v;
  v.makesublist("MIDI");
  EXPECT_EQ(v.sublistsize, 128);
  EXPECT_EQ(v.subname[127], "Gunshot");

  // A second call replaces the list: the size drops from 128 to 3 instead of growing to 131, and
  // the entries start again at position 0.
  v.makesublist("DRUMKIT");
  // This has to be an ASSERT, since the loop below reads three entries and means nothing if the
  // size is wrong.
  ASSERT_EQ(v.sublistsize, 3);
  const char* names[] = {"Simple Drumkit", "Tolvar Drumkit", "Midi Drumkit"};
  const char* keys[] = {"drumkit.1", "drumkit.2", "drumkit.3"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(v.subname[i], names[i]);
    EXPECT_EQ(v.subvoice[i], keys[i]);
    EXPECT_EQ(v.subpalette[i], 20);
    EXPECT_EQ(v.subrow[i], 363 + i);
  }

  // An unknown category gives an empty list, unlike getfirst and getlast, which fall back to row
  // 0.
  v.makesublist("NOPE");
  EXPECT_EQ(v.sublistsize, 0);
}

// A choice from the BELL list carries its own row, not the MIDI row of the same name.
TEST(voicelist, sublistentriesknowtheirrow) {
  voicelistclass v;
  v.makesublist("BELL");
  ASSERT_EQ(v.sublistsize, 18);
  EXPECT_EQ(v.subname[8], "Marimba");
  // BELL starts at row 217, so position 8 is row 217 + 8 = 225. Looking the name up with getvoice
  // would give 12 instead.
  EXPECT_EQ(v.subrow[8], 225);
  EXPECT_EQ(v.subpalette[8], 3);
}

TEST(voicelist, addstopsatthesublistcapacity) {
  voicelistclass v;
  // Adds 256 to 299 are dropped without an error. The last entry still reads "255", which shows
  // that the overflow neither overwrites a stored entry nor wraps round to the start.
  for (int i = 0; i < 300; ++i) v.add(std::to_string(i), "k", 1);
  EXPECT_EQ(v.sublistsize, 256);
  EXPECT_EQ(v.subname[255], "255");
}

// New rows go after the built-in 366, so these two become 366 and 367. With no program given, row
// 366 takes 366 % 128 = 110, which keeps the value inside the MIDI range of 0 to 127. The new
// category then works like the built-in ones: stepping on from 367 wraps to 366.
TEST(voicelist, createwithoutprogramtakesrowmod128) {
  voicelistclass v;
  v.create("EXTRA", "Extra", "gm.1", 3);
  v.create("EXTRA", "Extra 2", "gm.2", 3, 9);
  EXPECT_EQ(v.listsize, 368);
  EXPECT_EQ(v.midimap[366], 366 % 128);
  EXPECT_EQ(v.midimap[367], 9);
  EXPECT_EQ(v.getfirst("EXTRA"), 366);
  EXPECT_EQ(v.getnext(367), 366);
}

// Fake font: every character 10 pixels wide, so 19 characters fit in 190.
int tenperchar(std::string_view s) { return static_cast<int>(s.size()) * 10; }

TEST(voicelist, fixlengthscutsnameswiderthan190pixels) {
  voicelistclass v;
  v.fixlengths(tenperchar);
  EXPECT_EQ(v.name[308], "Piano1 (ML1,10,05,0");  // 21 characters
  EXPECT_EQ(v.name[315], "S.E.(Detune is need");  // 26 characters
  EXPECT_EQ(v.name[145], "Analog Bass #2 (q2)");  // exactly 190 pixels: whole
  EXPECT_EQ(v.name[0], "Grand Piano");
  for (int r = 0; r < v.listsize; ++r) EXPECT_LE(tenperchar(v.name[r]), 190) << r;

  // Lookups see the cut names; the uncut text no longer names any row.
  EXPECT_EQ(v.getvoice("Piano1 (ML1,10,05,0"), 308);
  EXPECT_EQ(v.getvoice("Piano1 (ML1,10,05,01)"), 0);
  // The list is filled after the cut and so takes the shortened name. PIANO starts at row 295,
  // which puts row 308 at position 13.
  v.makesublist("PIANO");
  EXPECT_EQ(v.subname[13], "Piano1 (ML1,10,05,0");
}

TEST(voicelist, fixlengthsmeasureswidthnotcharacters) {
  voicelistclass v;
  // Capitals are twice as wide as anything else.
  v.fixlengths([](std::string_view s) {
    int w = 0;
    for (char c : s) w += (c >= 'A' && c <= 'Z') ? 20 : 10;
    return w;
  });
  // The whole name measures 240 pixels here. Its first 15 characters, three of them capitals, come
  // to 12 * 10 + 3 * 20 = 180, and the following L would add 20. A limit counted in characters
  // would have kept more.
  EXPECT_EQ(v.name[216], "Twin Horn (or O");  // 180 pixels; one more character would be 200
  EXPECT_EQ(v.name[0], "Grand Piano");
}

// This measure reports 500 even for an empty string, so the width never comes down to 190. Cutting
// must therefore also stop once no characters are left. The rows stay in place with empty names,
// so row numbers remain valid.
TEST(voicelist, fixlengthsendsevenwhennothingfits) {
  voicelistclass v;
  v.fixlengths([](std::string_view) { return 500; });
  EXPECT_EQ(v.name[0], "");
  EXPECT_EQ(v.listsize, 366);
}

}  // namespace
