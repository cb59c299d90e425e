/*
 * Checks how the three drum kits are filled and how their sound settings are updated.
 * createdrumkit() fills a kit's parallel lists, in which one drum number indexes the voice, label,
 * pitch and export note alike; the General MIDI kit also has a list of drum notes. Tests that only
 * read share one set of finished kits through kits(), while tests that change a kit build their
 * own. adddrumkitnote() is also called directly to show the rules for pitch, drum note and export
 * note.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/drumkitclass.h"

namespace {

// Kit numbers are zero-based here, so index 2 is the third kit, the General MIDI one.
std::array<drumkitclass, 3> makekits() {
  std::array<drumkitclass, 3> kits;
  for (int t = 0; t < 3; ++t) kits[t].createdrumkit(t);
  return kits;
}

const std::array<drumkitclass, 3>& kits() {
  // The static is built once, on the first call, and handed out as const, so no test can alter the
  // data another one reads.
  static const auto k = makekits();
  return k;
}

TEST(drumkit, kitshave8and38and61drums) {
  const int sizes[] = {8, 38, 61};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    const auto& k = kits()[t];
    EXPECT_EQ(k.size, sizes[t]);
    EXPECT_EQ(drumkitclass::kitsize(t), sizes[t]);
    EXPECT_EQ(k.voicelist.size(), static_cast<size_t>(sizes[t]));
    EXPECT_EQ(k.voicename.size(), static_cast<size_t>(sizes[t]));
    EXPECT_EQ(k.voicenote.size(), static_cast<size_t>(sizes[t]));
    EXPECT_EQ(k.exportnote.size(), static_cast<size_t>(sizes[t]));
    EXPECT_EQ(k.midivoice.size(), t == 2 ? 61u : 0u);  // only the General MIDI kit knows drum notes
  }
}

TEST(drumkit, createdrumkitignoresunknownkitsandrefills) {
  for (int t : {-1, 3, 7}) {
    SCOPED_TRACE(t);
    drumkitclass k;
    // An unknown kit number leaves the kit empty, and kitsize() answers 0 for it, so the two agree
    // for known and unknown numbers alike.
    k.createdrumkit(t);
    EXPECT_EQ(k.size, 0);
    EXPECT_EQ(drumkitclass::kitsize(t), 0);
  }
  // Sounding notes point at the drum voices, so a filled kit never grows again.
  drumkitclass k;
  k.createdrumkit(0);
  const synth::voice* first = &k.voicelist[0];
  k.createdrumkit(0);
  k.createdrumkit(1);
  EXPECT_EQ(k.size, 8);
  // Comparing the address catches a reallocation that an unchanged size would hide. After one,
  // pointers to the old voices would dangle.
  EXPECT_EQ(&k.voicelist[0], first);
}

// One expected drum: the same drum number is looked up in each of the kit's lists.
struct drumcase {
  int kit;  // 0, 1, 2 for kits 1, 2, 3
  int drum;
  const char* label;
  const char* key;
  int pitch;
  int exportnote;
};

constexpr drumcase sampledrums[] = {
    {0, 0, "Bass Drum 1", "fm.perc.1", 30, 35},
    {0, 1, "Bass Drum 2", "fm.perc.13", 32, 36},
    {0, 2, "Bass Drum 3", "fm.perc.3", 30, 66},
    {0, 3, "Snare Drum", "fm.perc.30", 20, 38},
    {0, 5, "Open Hi-Hat", "fm.perc.17", 60, 46},
    {0, 6, "Closed Hi-Hat", "fm.perc.23", 72, 42},
    {0, 7, "Crash Cymbal", "fm.perc.8", 48, 49},
    {1, 0, "Bass Drum 2", "fm.perc.1", 30, 35},
    {1, 1, "Bass Drum 3 o1f", "fm.perc.2", 60, 36},
    {1, 2, "ZORPIN BD o2c", "fm.perc.3", 30, 35},
    {1, 7, "Crash Cymbal (noise)", "fm.perc.8", 48, 49},
    {1, 12, "Heavy BD.", "fm.perc.13", 32, 35},
    {1, 15, "Hi-Hat close 5_", "fm.perc.16", 60, 42},
    {1, 17, "Hi-Hat close 5", "fm.perc.18", 60, 42},
    {1, 25, "Metal ride o4c or o5c", "fm.perc.26", 60, 51},
    {1, 26, "Rim Shot #1 o3c", "fm.perc.27", 60, 59},
    {1, 29, "Snare Drum 808 o2-o3", "fm.perc.30", 20, 38},
    {1, 36, "Synth -DX7- Tom #4", "fm.perc.37", 60, 76},
    {1, 37, "Triangle 1 o5c", "fm.perc.38", 60, 81},
    {2, 0, "Seq Click H", "gmdrum.24", 24, 42},
    {2, 4, "Brush Tap Swirl", "gmdrum.28", 28, 49},
    {2, 5, "Snare Roll", "gmdrum.29", 16, 38},
    {2, 6, "Castanet", "gmdrum.30", 16, 35},
    {2, 10, "Open Rim Shot", "gmdrum.34", 16, 46},
    {2, 11, "Bass Drum M", "gmdrum.35", 16, 35},
    {2, 15, "Hand Clap", "gmdrum.39", 16, 39},
    {2, 16, "Snare H", "gmdrum.40", 16, 40},
    {2, 57, "Triangle Open", "gmdrum.81", 16, 81},
    {2, 58, "Shaker", "gmdrum.82", 16, 70},
    {2, 59, "Jingle Bells", "gmdrum.83", 16, 81},
    {2, 60, "Bell Tree", "gmdrum.84", 16, 74},
};

TEST(drumkit, sampledrumscarrylabelpresetpitchandexportnote) {
  for (const auto& c : sampledrums) {
    // A failing row is named by its kit number counted from 1 and its drum number from 0, so
    // "3/57" is drum 57 of the third kit.
    SCOPED_TRACE(std::to_string(c.kit + 1) + "/" + std::to_string(c.drum));
    const auto& k = kits()[c.kit];
    EXPECT_EQ(k.voicename[c.drum], c.label);
    EXPECT_EQ(k.voicelist[c.drum].key(), c.key);
    EXPECT_EQ(k.voicenote[c.drum], c.pitch);
    EXPECT_EQ(k.exportnote[c.drum], c.exportnote);
    EXPECT_EQ(k.drumexportnote(c.drum), c.exportnote);
  }
}

TEST(drumkit, tolvardrumdplayspercussionpresetdplusone) {
  const auto& k = kits()[1];
  // Drum 0 plays fm.perc.1 and drum 37 plays fm.perc.38. The first kit does not follow this rule:
  // its drum 1 plays fm.perc.13.
  for (int d = 0; d < k.size; ++d) EXPECT_EQ(k.voicelist[d].key(), "fm.perc." + std::to_string(d + 1));
}

// Drum d is General MIDI note 24 + d; the first five sound at that note, the rest
// at 16; notes inside 35 to 81 export as themselves.
TEST(drumkit, midikitfollowsitsnoterule) {
  const auto& k = kits()[2];
  for (int d = 0; d < k.size; ++d) {
    SCOPED_TRACE(d);
    const int n = 24 + d;
    EXPECT_EQ(k.midivoice[d], n);
    EXPECT_EQ(k.voicelist[d].key(), "gmdrum." + std::to_string(n));
    EXPECT_EQ(k.voicenote[d], d < 5 ? n : 16);
    if (n >= 35 && n <= 81) {
      EXPECT_EQ(k.exportnote[d], n);
    }
  }
}

TEST(drumkit, adddrumkitnotepitchandnoterules) {
  drumkitclass midi;
  midi.adddrumkitnote(2, "a", "gmdrum.40");
  // In this kit a pitch of 60 counts as not given: the drum gets 16, just like the one before it
  // that passes no pitch. Another value, such as the 40 below, is kept.
  midi.adddrumkitnote(2, "b", "gmdrum.41", 60);
  midi.adddrumkitnote(2, "c", "gmdrum.90", 40);
  // The drum is still added when its key ends in no number, so the lists stay equally long. Only
  // its drum note becomes -1.
  midi.adddrumkitnote(2, "d", "gmdrum.x");
  ASSERT_EQ(midi.size, 4);
  EXPECT_EQ(midi.voicenote[0], 16);
  EXPECT_EQ(midi.voicenote[1], 16);
  EXPECT_EQ(midi.voicenote[2], 40);
  EXPECT_EQ(midi.midivoice[0], 40);
  EXPECT_EQ(midi.midivoice[2], 90);
  EXPECT_EQ(midi.midivoice[3], -1);  // a key without a note number
  EXPECT_EQ(midi.exportnote[0], 40);
  EXPECT_EQ(midi.exportnote[2], 35);  // outside 35 to 81 and no stand-in given
  EXPECT_EQ(midi.exportnote[3], 35);

  // Other kits keep pitch 60 and have no General MIDI drum notes.
  drumkitclass fm;
  // Without a pitch or export note the drum gets 60 and 35. The 60 is not turned into 16 as it is
  // in the General MIDI kit.
  fm.adddrumkitnote(0, "e", "fm.perc.5");
  fm.adddrumkitnote(1, "f", "fm.perc.6", 60, 44);
  EXPECT_EQ(fm.voicenote[0], 60);
  EXPECT_EQ(fm.voicenote[1], 60);
  EXPECT_TRUE(fm.midivoice.empty());
  EXPECT_EQ(fm.exportnote[0], 35);
  EXPECT_EQ(fm.exportnote[1], 44);
}

TEST(drumkit, drumnumbersoutsidethekit) {
  const auto& k = kits()[0];
  EXPECT_TRUE(k.hasdrum(0));
  EXPECT_TRUE(k.hasdrum(7));
  // 8 is the first number past this eight-drum kit. hasdrum() rejects such numbers, and
  // drumexportnote() falls back to 35 so that a caller still gets a usable note.
  for (int d : {-1, 8, 200}) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(k.hasdrum(d));
    EXPECT_EQ(k.drumexportnote(d), 35);
  }
}

TEST(drumkit, updatefiltersetseverydrumthatdiffers) {
  drumkitclass k;
  k.createdrumkit(0);
  // Drum 2 already holds the target values; a mode of 1 shows whether it was written again.
  k.voicelist[2].setfilter(1, 40, 5);
  // A write sets the mode to 0. Drum 2 already has cutoff 40 and resonance 5, so it has to be
  // skipped and keep its mode of 1.
  k.updatefilter(40, 5);
  for (int d = 0; d < k.size; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(k.voicelist[d].filter().cutoff, 40);
    EXPECT_EQ(k.voicelist[d].filter().resonance, 5);
    EXPECT_EQ(k.voicelist[d].filter().mode, d == 2 ? 1 : 0);
  }
}

TEST(drumkit, updatevolumesetseverydrumthatdiffers) {
  drumkitclass k;
  k.createdrumkit(1);
  // Passing false turns the volume-update switch off, and a write by updatevolume() turns it on.
  // Drum 3 already has velocity 100, so its switch must still be off afterwards.
  k.voicelist[3].setvelocity(100, false);
  k.updatevolume(100);
  for (int d = 0; d < k.size; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(k.voicelist[d].velocity(), 100);
    EXPECT_EQ(k.voicelist[d].volumeupdate(), d != 3);  // drum 3 was left alone
  }
}

}  // namespace
