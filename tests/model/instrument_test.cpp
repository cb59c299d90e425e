/*
 * Checks an instrument slot, which plays either one voice or one of three drum kits. The slot
 * stores its own cutoff, resonance and volume; setfilter() and setvolume() change only these, and
 * updatefilter() hands them to the voice. changefilterto() and changevolumeto() write to the voice
 * directly and leave the stored values alone, so a later updatefilter() restores the sound.
 * settorow() points the slot at a catalogue row and applies the stored settings to the voice or
 * kit chosen.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "model/instrumentclass.h"

namespace {

class instrument : public ::testing::Test {
 protected:
  // The kits are built anew for each test because settorow() changes the filters of the kit it
  // selects.
  instrument() {
    for (int t = 0; t < 3; ++t) kits[t].createdrumkit(t);
  }
  // The catalogue is shared because these tests only read it. The stepping test shortens names, so
  // it makes its own.
  static const voicelistclass& list() {
    static const voicelistclass v;
    return v;
  }
  std::array<drumkitclass, 3> kits;
  instrumentclass slot;
};

TEST_F(instrument, clearsetsthedefaultsandkeepsthevoice) {
  slot.voice.setkey("fm.bass.3");
  // Row 363 is a drum kit, and choosing it leaves the slot's voice key alone. The key set above
  // therefore has to survive both this call and clear().
  slot.settorow(list(), kits, 363);
  slot.setfilter(10, 4);
  slot.setvolume(20);
  slot.clear();
  EXPECT_EQ(slot.category, "MIDI");
  EXPECT_EQ(slot.name, "Grand Piano");
  EXPECT_EQ(slot.type, 0);
  EXPECT_EQ(slot.index, 0);
  EXPECT_EQ(slot.palette, 0);
  EXPECT_EQ(slot.cutoff, 128);
  EXPECT_EQ(slot.resonance, 0);
  EXPECT_EQ(slot.volume, 256);
  EXPECT_EQ(slot.voice.key(), "fm.bass.3");
}

TEST_F(instrument, setfilterandsetvolumeonlystore) {
  slot.setfilter(64, 3);
  slot.setvolume(100);
  EXPECT_EQ(slot.cutoff, 64);
  EXPECT_EQ(slot.resonance, 3);
  EXPECT_EQ(slot.volume, 100);
  // The voice still has its starting velocity and filter: stored values reach it only when they
  // are applied.
  EXPECT_EQ(slot.voice.velocity(), 256);
  EXPECT_EQ(slot.voice.filter(), (synth::filtersetting{0, 128, 0}));
}

TEST_F(instrument, updatefilterhandsthestoredsettingstothevoice) {
  slot.setfilter(64, 3);
  slot.setvolume(100);
  // Despite its name this call passes on the volume as well as the filter.
  slot.updatefilter();
  EXPECT_EQ(slot.voice.velocity(), 100);
  EXPECT_TRUE(slot.voice.volumeupdate());
  EXPECT_EQ(slot.voice.filter(), (synth::filtersetting{0, 64, 3}));
}

// Values the voice already holds are not written again: the volume-update
// switch and a filter mode of 1 show whether a write happened.
TEST_F(instrument, updatefiltercomparesbeforewriting) {
  slot.voice.setvelocity(256, false);
  slot.voice.setfilter(1, 128, 0);
  // The stored defaults are cutoff 128, resonance 0 and volume 256, the same as the voice now
  // holds. The mode is not part of the comparison, or the 1 would count as a difference and be
  // overwritten.
  slot.updatefilter();
  EXPECT_FALSE(slot.voice.volumeupdate());
  EXPECT_EQ(slot.voice.filter().mode, 1);

  // Resonance alone differs: the filter is written, the velocity is not.
  slot.setfilter(128, 2);
  slot.updatefilter();
  EXPECT_FALSE(slot.voice.volumeupdate());
  EXPECT_EQ(slot.voice.filter(), (synth::filtersetting{0, 128, 2}));
}

TEST_F(instrument, changefiltertoleavesstoredvaluesalone) {
  slot.setfilter(100, 2);
  slot.setvolume(200);
  slot.updatefilter();
  // The arguments are cutoff, resonance and volume, in that order.
  slot.changefilterto(30, 7, 50);
  EXPECT_EQ(slot.voice.velocity(), 50);
  EXPECT_TRUE(slot.voice.volumeupdate());
  EXPECT_EQ(slot.voice.filter(), (synth::filtersetting{0, 30, 7}));
  EXPECT_EQ(slot.cutoff, 100);
  EXPECT_EQ(slot.resonance, 2);
  EXPECT_EQ(slot.volume, 200);

  // The voice no longer matches the stored 100, 2 and 200, so updatefilter() writes them back and
  // ends the temporary change.
  slot.updatefilter();
  EXPECT_EQ(slot.voice.velocity(), 200);
  EXPECT_EQ(slot.voice.filter(), (synth::filtersetting{0, 100, 2}));
}

TEST_F(instrument, automationalwayswrites) {
  slot.voice.setvelocity(256, false);
  slot.voice.setfilter(1, 128, 0);
  // The values equal what the voice holds, yet they are written: the switch goes on and the mode
  // returns to 0. Unlike updatefilter(), these calls do not compare first.
  slot.changefilterto(128, 0, 256);
  EXPECT_TRUE(slot.voice.volumeupdate());
  EXPECT_EQ(slot.voice.filter().mode, 0);

  slot.voice.setvelocity(80, false);
  slot.changevolumeto(80);
  EXPECT_TRUE(slot.voice.volumeupdate());
  slot.changevolumeto(90);
  EXPECT_EQ(slot.voice.velocity(), 90);
  EXPECT_EQ(slot.volume, 256);
}

TEST_F(instrument, settorowpointsatavoicerow) {
  slot.setfilter(90, 4);
  slot.setvolume(120);
  // The stored settings are applied as part of the row change, so no separate updatefilter() is
  // needed.
  slot.settorow(list(), kits, 214);
  EXPECT_EQ(slot.index, 214);
  EXPECT_EQ(slot.name, "Trumpet");
  EXPECT_EQ(slot.category, "BRASS");
  EXPECT_EQ(slot.palette, 5);
  EXPECT_EQ(slot.type, 0);
  EXPECT_EQ(slot.voice.key(), "fm.brass.18");
  EXPECT_EQ(slot.voice.velocity(), 120);
  EXPECT_EQ(slot.voice.filter(), (synth::filtersetting{0, 90, 4}));
  EXPECT_EQ(slot.kit(kits), nullptr);
}

TEST_F(instrument, settorowpointsatadrumkitrow) {
  struct kitcase {
    int row, type;
  };
  // Type 0 means a single voice, and types 1 to 3 select kits[type - 1]. Row 363 therefore gives
  // type 1 and the first kit.
  for (const auto& c : {kitcase{363, 1}, kitcase{364, 2}, kitcase{365, 3}}) {
    SCOPED_TRACE(c.row);
    instrumentclass s;
    s.voice.setkey("gm.5");
    s.setfilter(50, 6);
    s.settorow(list(), kits, c.row);
    EXPECT_EQ(s.type, c.type);
    EXPECT_EQ(s.index, c.row);
    EXPECT_EQ(s.category, "DRUMKIT");
    EXPECT_EQ(s.palette, 20);
    EXPECT_EQ(s.voice.key(), "gm.5");  // a kit slot keeps its own voice as it was
    ASSERT_EQ(s.kit(kits), &kits[c.type - 1]);
    // The stored filter goes to every voice of the chosen kit. As the kits belong to the caller,
    // another slot on the same kit would share the change.
    for (const auto& v : kits[c.type - 1].voicelist) {
      EXPECT_EQ(v.filter(), (synth::filtersetting{0, 50, 6}));
    }
  }
}

TEST_F(instrument, backfromakittoavoicekeepsthestoredsettings) {
  slot.settorow(list(), kits, 363);
  slot.setfilter(70, 1);
  slot.setvolume(180);
  // Settings made while the slot was on a kit carry over to the voice chosen next.
  slot.settorow(list(), kits, 130);
  EXPECT_EQ(slot.type, 0);
  EXPECT_EQ(slot.voice.key(), "chip.triangle");
  EXPECT_EQ(slot.cutoff, 70);
  EXPECT_EQ(slot.resonance, 1);
  EXPECT_EQ(slot.volume, 180);
  EXPECT_EQ(slot.voice.velocity(), 180);
  EXPECT_EQ(slot.voice.filter(), (synth::filtersetting{0, 70, 1}));
}

TEST_F(instrument, settorowkeepsthepresetwhenthekeyisthesame) {
  slot.settorow(list(), kits, 40);
  // The generation changes when another preset is loaded. Choosing the same row again must not
  // reload it, so the number has to stay the same.
  const unsigned generation = slot.voice.generation();
  slot.settorow(list(), kits, 40);
  EXPECT_EQ(slot.voice.generation(), generation);
  slot.settorow(list(), kits, 41);
  EXPECT_NE(slot.voice.generation(), generation);
}

// A row number read from a damaged song file must not index past the catalogue.
TEST_F(instrument, settorowtakesarowoutsidethecatalogueasrowzero) {
  for (int row : {-1, 366, 100000}) {
    SCOPED_TRACE(row);
    instrumentclass s;
    // Starting from row 300 makes the fallback visible. A new slot already reads as row 0, so a
    // call that did nothing would pass unnoticed.
    s.settorow(list(), kits, 300);
    s.settorow(list(), kits, row);
    EXPECT_EQ(s.index, 0);
    EXPECT_EQ(s.name, "Grand Piano");
    EXPECT_EQ(s.type, 0);
    EXPECT_EQ(s.voice.key(), "gm.0");
  }
}

TEST_F(instrument, kitignoresatypepastthetable) {
  slot.type = 4;
  EXPECT_EQ(slot.kit(kits), nullptr);
  slot.type = -1;
  EXPECT_EQ(slot.kit(kits), nullptr);
  slot.type = 3;
  EXPECT_EQ(slot.kit(kits), &kits[2]);
  // The upper limit is the length of the span passed in and not a fixed 3: type 3 has no kit in a
  // span of two.
  EXPECT_EQ(slot.kit(std::span<drumkitclass>(kits.data(), 2)), nullptr);
}

// Stepping goes from the slot's stored row, so a duplicate name or a name cut
// after the slot copied it cannot send the slot to another row.
TEST_F(instrument, steppingfromthestoredrow) {
  voicelistclass v;
  slot.settorow(v, kits, 225);  // "Marimba" of the BELL category
  slot.settorow(v, kits, v.getnext(slot.index));
  EXPECT_EQ(slot.index, 226);
  EXPECT_EQ(slot.category, "BELL");

  slot.settorow(v, kits, 308);  // copies the uncut name
  // Measuring ten units per character makes long names too wide, so the catalogue cuts them. The
  // assertion below confirms that row 308 was cut; otherwise stepping back from it would prove
  // nothing.
  v.fixlengths([](std::string_view s) { return static_cast<int>(s.size()) * 10; });
  ASSERT_NE(slot.name, v.name[308]);
  slot.settorow(v, kits, v.getprevious(slot.index));
  EXPECT_EQ(slot.index, 307);
  EXPECT_EQ(slot.category, "PIANO");
}

}  // namespace
