/*
 * Checks that an instrument slot agrees with its row in the voice catalogue, and that patterns,
 * drum kits and the current selection follow the slot. A row reaches a slot by name, by number, by
 * stepping or through its stored index. Type 0 is a single voice, while type n plays
 * control::drumkit[n - 1]. Slots, patterns and kits are shared state in control, so each test
 * first builds the song it needs. The later groups delete slots, then send filter and volume
 * changes to slots, voices, kits and pattern graphs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "songstate_fixture.h"

namespace {

class instruments : public songstate {
 protected:
  // The row goes into the slot first because setinstrumenttoindex takes only the slot number and
  // reads the row from there. This sets up any slot without making it the current one.
  static void pointslot(int t, int row) {
    slot(t).index = row;
    control::setinstrumenttoindex(t);
  }
};

TEST_F(instruments, choosingadrumkitbynamesetstheslotandrecoloursitspatterns) {
  usepatterns(3);
  // Pattern 1 is given to slot 2, so choosing a kit for slot 0 must recolour patterns 0 and 2 and
  // pass over this one.
  pattern(1).instr = 2;
  pattern(1).palette = 4;
  control::changeinstrumentvoice("Simple Drumkit");

  EXPECT_EQ(slot(0).type, 1);
  EXPECT_EQ(slot(0).index, 363);
  EXPECT_EQ(slot(0).palette, 20);
  EXPECT_EQ(slot(0).category, "DRUMKIT");
  EXPECT_EQ(slot(0).name, "Simple Drumkit");
  EXPECT_EQ(control::voicelist.index, 363);
  EXPECT_EQ(pattern(0).palette, 20);
  EXPECT_EQ(pattern(2).palette, 20);
  EXPECT_EQ(pattern(1).palette, 4);  // another slot's pattern
}

TEST_F(instruments, achosenkitbringsthecurrentpatternsviewbackwithinthekit) {
  // Row 7 is the kit's last drum, so that view stays, while 8 and 40 lie past the kit and go back
  // to 0. In the last case the pattern plays slot 1, so slot 0's new kit must not move its view
  // from 40.
  struct viewcase {
    int patternslot, start, after;
  };
  // The simple kit has 8 drums, rows 0 to 7.
  const viewcase cases[] = {{0, 7, 7}, {0, 8, 0}, {0, 40, 0}, {1, 40, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.patternslot) + " from " + std::to_string(c.start));
    control::reset();
    pattern(0).instr = c.patternslot;
    pattern(0).start = c.start;
    control::changeinstrumentvoice("Simple Drumkit");
    EXPECT_EQ(pattern(0).start, c.after);
  }
}

TEST_F(instruments, backfromakittoavoicekeepsandappliesthefilterandvolume) {
  control::changeinstrumentvoice(364);
  // Both values are set while the slot plays a kit. The saw wave chosen next must find them still
  // in the slot and also carry them in its own voice.
  slot(0).setfilter(40, 3);
  slot(0).setvolume(100);
  control::changeinstrumentvoice("Saw Wave");

  EXPECT_EQ(slot(0).type, 0);
  EXPECT_EQ(slot(0).index, 129);
  EXPECT_EQ(slot(0).voice.key(), control::voicelist.voice[129]);
  EXPECT_EQ(slot(0).cutoff, 40);
  EXPECT_EQ(slot(0).resonance, 3);
  EXPECT_EQ(slot(0).volume, 100);
  EXPECT_EQ(slot(0).voice.filter(), (synth::filtersetting{0, 40, 3}));
  EXPECT_EQ(slot(0).voice.velocity(), 100);
}

TEST_F(instruments, achosenkittakestheslotsfilter) {
  slot(0).setfilter(50, 7);
  control::changeinstrumentvoice("Tolvar Drumkit");
  // The drums are voices held in control::drumkit, not in the slot, so the slot's filter has to be
  // copied to every one of them. Row 364 has type 2, which is drumkit[1].
  for (const auto& v : control::drumkit[1].voicelist) EXPECT_EQ(v.filter(), (synth::filtersetting{0, 50, 7}));
}

TEST_F(instruments, steppinggoesbytheslotsrowwithinitscategory) {
  // Two rows can share a name, so the slot's name can't tell where to step from. "Trumpet"
  // resolves to row 56, and a step from there would give 57 instead of the 215 expected from row
  // 214.
  struct stepcase {
    int from;
    bool next;
    int to;
  };
  const stepcase cases[] = {
      {142, true, 128},   // last CHIPTUNE row wraps to the first
      {363, false, 365},  // first DRUMKIT row wraps to the last
      {365, true, 363},  {127, true, 0},
      {0, false, 127},   {214, true, 215},   // BRASS "Trumpet", not the MIDI row of that name
      {214, false, 213}, {225, false, 224},  // BELL "Marimba"
      {225, true, 226},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
    pointslot(0, c.from);
    if (c.next) {
      control::nextinstrument();
    } else {
      control::previousinstrument();
    }
    EXPECT_EQ(slot(0).index, c.to);
    EXPECT_EQ(slot(0).name, control::voicelist.name[static_cast<std::size_t>(c.to)]);
    // The catalogue keeps an index of its own, which has to move along with the slot that was
    // stepped.
    EXPECT_EQ(control::voicelist.index, c.to);
  }
}

TEST_F(instruments, steppingasecondslotleavesslotzeroalone) {
  control::numinstrument = 3;
  control::currentinstrument = 2;
  // Row 142 ends its category, so the step wraps to 128. Slot 0 staying on row 0 shows that the
  // step used currentinstrument and not a fixed slot.
  pointslot(2, 142);
  control::nextinstrument();
  EXPECT_EQ(slot(2).index, 128);
  EXPECT_EQ(slot(0).index, 0);
}

TEST_F(instruments, namesresolvetotheirfirstrowandunknownnamestorowzero) {
  // Rows 56 and 214 are both called "Trumpet", and the lower one wins.
  control::changeinstrumentvoice("Trumpet");
  EXPECT_EQ(slot(0).index, 56);
  // A kit is chosen first so that the fallback can be seen: the unknown name has to take the slot
  // from row 363 and type 1 to row 0 and type 0.
  control::changeinstrumentvoice("Simple Drumkit");
  control::changeinstrumentvoice("No Such Voice");
  EXPECT_EQ(slot(0).index, 0);
  EXPECT_EQ(slot(0).type, 0);
  EXPECT_EQ(slot(0).name, "Grand Piano");
}

// Slots are set up before the font exists; once the names are cut, a slot
// shows its row's cut name and still steps and chooses by its row.
TEST_F(instruments, cutnamesreachtheslots) {
  pointslot(2, 308);  // "Piano1 (ML1,10,05,01)", 21 characters
  pointslot(3, 225);  // the BELL "Marimba", short enough to stay whole
  // The callback stands in for the font and measures 10 units a character. The 21 characters of
  // row 308 come to 210 and are cut to 19, or 190, while "Marimba" at 70 is left alone.
  control::fixlengths([](std::string_view s) { return static_cast<int>(s.size()) * 10; });
  EXPECT_EQ(control::voicelist.name[308], "Piano1 (ML1,10,05,0");
  EXPECT_EQ(slot(2).name, "Piano1 (ML1,10,05,0");
  EXPECT_EQ(slot(3).name, "Marimba");
  EXPECT_EQ(slot(0).name, "Grand Piano");
  // Each slot holds its own copy of the name, so all sixteen are compared with the catalogue,
  // whether or not they are in use.
  for (int t = 0; t < control::maxinstruments; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(slot(t).name, control::voicelist.name[static_cast<std::size_t>(slot(t).index)]);
  }

  // Going back to 307 and forward to 308 must end on the same cut name, which shows that the step
  // reads the catalogue after the cut.
  control::currentinstrument = 2;
  control::previousinstrument();
  EXPECT_EQ(slot(2).index, 307);
  control::nextinstrument();
  EXPECT_EQ(slot(2).index, 308);
  EXPECT_EQ(slot(2).name, "Piano1 (ML1,10,05,0");
}

TEST_F(instruments, outofrangeslotsandrowsdonothing) {
  pointslot(0, 130);
  // The catalogue's last row is 365, so 366 and -1 are the nearest bad rows on either side. Both
  // requests are dropped and the slot stays on row 130.
  control::changeinstrumentvoice(366);
  control::changeinstrumentvoice(-1);
  EXPECT_EQ(slot(0).index, 130);
  // Slots run from 0 to 15, so -1 and 16 are the nearest bad numbers. Every call that uses the
  // current slot has to check it before indexing, and the catalogue's own index must stay at 130
  // too.
  for (int t : {-1, 16, 1000}) {
    SCOPED_TRACE(t);
    control::currentinstrument = t;
    control::nextinstrument();
    control::previousinstrument();
    control::changeinstrumentvoice(5);
    control::changeinstrumentvoice("Simple Drumkit");
    control::setinstrumenttoindex(t);
  }
  EXPECT_EQ(slot(0).index, 130);
  EXPECT_EQ(control::voicelist.index, 130);
}

TEST_F(instruments, setinstrumenttoindexmakesaslotmatchitsstoredrow) {
  pointslot(3, 364);
  EXPECT_EQ(slot(3).type, 2);
  EXPECT_EQ(slot(3).palette, 20);
  EXPECT_EQ(slot(3).name, "Tolvar Drumkit");
  EXPECT_EQ(control::voicelist.index, 364);
  // Going from a kit row to a voice row has to bring the type back to 0 and load the voice, or the
  // slot would still count as a kit.
  pointslot(3, 5);
  EXPECT_EQ(slot(3).type, 0);
  EXPECT_EQ(slot(3).category, "MIDI");
  EXPECT_EQ(slot(3).voice.key(), control::voicelist.voice[5]);
  // The bad row is already stored in the slot here, so it can't just be ignored as
  // changeinstrumentvoice does with a bad argument. The slot falls back to row 0.
  pointslot(3, 999);  // from a damaged file
  EXPECT_EQ(slot(3).index, 0);
  EXPECT_EQ(control::voicelist.index, 0);
}

// Each add puts one more slot in use, makes it current and scrolls the list so that the new slot
// is at most five below the first one shown. With 7 slots the view starts at 1, with 16 at 10.
TEST_F(instruments, addinginstrumentsstopsatsixteen) {
  const int drawn = slot(7).index;
  for (int n = 2; n <= control::maxinstruments; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(control::addinstrument());
    EXPECT_EQ(control::numinstrument, n);
    EXPECT_EQ(control::currentinstrument, n - 1);
    EXPECT_EQ(control::instrumentmanagerview, std::max(n - 6, 0));
  }
  EXPECT_EQ(slot(7).index, drawn);  // the voice the slot already held
  // Selection and view are moved off the values the last add left, so a refused add that still
  // touched them would be noticed.
  control::currentinstrument = 4;
  control::instrumentmanagerview = 3;
  EXPECT_FALSE(control::addinstrument());
  EXPECT_EQ(control::numinstrument, 16);
  EXPECT_EQ(control::currentinstrument, 4);
  EXPECT_EQ(control::instrumentmanagerview, 3);
}

class deleteslot : public instruments {
 protected:
  // Four slots: piano, kit 1, saw wave, kit 3, each with its own filter, and
  // one pattern per slot plus one naming slot 9, past those in use.
  void SetUp() override {
    instruments::SetUp();
    const int rows[] = {0, 363, 129, 365};
    control::numinstrument = 4;
    for (int t = 0; t < 4; ++t) {
      // Each slot gets values that tell where it came from: slot 2 has cutoff 20, resonance 2 and
      // volume 102. After a delete they show which slot moved where.
      slot(t).setfilter(10 * t, t);
      slot(t).setvolume(100 + t);
      pointslot(t, rows[t]);
    }
    usepatterns(5);
    for (int i = 0; i < 5; ++i) {
      pattern(i).instr = i < 4 ? i : 9;
      pattern(i).palette = i < 4 ? slot(i).palette : 3;
    }
  }
};

TEST_F(deleteslot, laterslotsmovedownandtheirpatternsfollow) {
  // Deleting a slot draws one random row for the slot that falls free, and the script fixes that
  // draw to row 200.
  scriptedrandom freed({drawforrow(200)});
  control::setrandomsource(&freed);
  control::deleteinstrument(1);

  EXPECT_EQ(control::numinstrument, 3);
  const int rows[] = {0, 129, 365};
  const int filters[] = {0, 20, 30};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(slot(t).index, rows[t]);
    EXPECT_EQ(slot(t).cutoff, filters[t]);
    // The cutoff divided by 10 gives the slot's old number. Slot 1 now holds old slot 2, so cutoff
    // 20 goes with volume 102.
    EXPECT_EQ(slot(t).volume, 100 + filters[t] / 10);
  }
  EXPECT_EQ(slot(1).type, 0);
  EXPECT_EQ(slot(1).voice.key(), control::voicelist.voice[129]);
  EXPECT_EQ(slot(1).voice.filter(), (synth::filtersetting{0, 20, 2}));
  EXPECT_EQ(slot(2).type, 3);

  // The freed slot waits with a fresh random voice, as at start-up.
  EXPECT_EQ(slot(3).index, 200);
  // The filter and volume are back at their defaults, so nothing of old slot 3 (cutoff 30, volume
  // 103) stays behind.
  EXPECT_EQ(slot(3).cutoff, 128);
  EXPECT_EQ(slot(3).volume, 256);

  const int instr[] = {0, 0, 1, 2, 0};  // slot 1's pattern and the stray one go to slot 0
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pattern(i).instr, instr[i]);
    EXPECT_EQ(pattern(i).palette, slot(instr[i]).palette);
  }
}

TEST_F(deleteslot, thecurrentinstrumentfollowsitsslot) {
  // A current slot above the deleted one moves down by one, and one below it stays. If the current
  // slot itself goes, its number stays and now means the next slot, but deleting the last slot
  // leaves 2 as the highest number.
  struct currentcase {
    int current, deleted, after;
  };
  const currentcase cases[] = {{3, 1, 2}, {0, 1, 0}, {1, 1, 1}, {3, 3, 2}, {2, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " delete " + std::to_string(c.deleted));
    // Each delete leaves three slots, so the four are built again before every case.
    SetUp();
    control::currentinstrument = c.current;
    control::deleteinstrument(c.deleted);
    EXPECT_EQ(control::currentinstrument, c.after);
  }
}

TEST_F(deleteslot, thecurrentpatternofthedeletedslotisplacedagain) {
  pattern(1).key = 0;
  control::changemusicbox(1);  // slot 1 is a kit: view row 0
  // The view has to be at 0 before the delete, or the 8 expected below would not show that the
  // delete placed it.
  ASSERT_EQ(pattern(1).start, 0);
  control::deleteinstrument(1);
  EXPECT_EQ(pattern(1).instr, 0);
  EXPECT_EQ(pattern(1).start, 8);  // lowest note 10 on the chromatic roll, less 2
}

TEST_F(deleteslot, thelastslotoroneoutofrangeisnotdeleted) {
  // With four slots in use, 4 is the first number past them, although slot 4 exists in memory.
  for (int t : {-1, 4, 16}) {
    SCOPED_TRACE(t);
    control::deleteinstrument(t);
    EXPECT_EQ(control::numinstrument, 4);
  }
  control::numinstrument = 1;
  control::deleteinstrument(0);
  EXPECT_EQ(control::numinstrument, 1);
  EXPECT_EQ(slot(0).index, 0);
  // A refused delete must not hand patterns over to slot 0 either.
  EXPECT_EQ(pattern(1).instr, 1);
}

TEST_F(instruments, drumkitsarebuiltonlybeforestartupends) {
  // The added note would stay in the shared kit, so a copy is kept and put back.
  const drumkitclass saved = control::drumkit[2];
  control::adddrumkitnote(2, "Extra", "gmdrum.40");
  EXPECT_EQ(control::drumkit[2].size, 62);
  EXPECT_EQ(control::drumkit[2].voicenote.back(), 16);
  EXPECT_EQ(control::drumkit[2].midivoice.back(), 40);
  control::drumkit[2] = saved;

  control::init();
  control::adddrumkitnote(2, "Extra", "gmdrum.40");
  EXPECT_EQ(control::drumkit[2].size, 61);
  for (int t : {-1, 3}) {
    // init leaves startup at 1, which alone blocks any building. Setting it back to 0 makes the
    // kit number the only reason left to refuse -1 and 3.
    control::startup = 0;
    control::adddrumkitnote(t, "Extra", "gmdrum.40");
    control::createdrumkit(t);
  }
  EXPECT_EQ(control::drumkit[0].size, 8);
  EXPECT_EQ(control::drumkit[1].size, 38);
  EXPECT_EQ(control::drumkit[2].size, 61);
}

// Slot 0 plays the simple kit (drumkit[0]) with its own filter 50/7 and volume 200,
// slot 1 a voice; pattern 0 is slot 0's, pattern 1 slot 1's.
class padandslider : public instruments {
 protected:
  // addinstrument makes the new slot current, so slot 0 has to be selected again before the kit is
  // chosen. Filter and volume come after the kit so that they reach its drums.
  void SetUp() override {
    instruments::SetUp();
    usepatterns(2);
    control::addinstrument();
    control::currentinstrument = 0;
    control::changeinstrumentvoice(363);
    control::setslotfilter(0, 50, 7);
    control::setslotvolume(0, 200);
    pattern(0).instr = 0;
    pattern(1).instr = 1;
  }
  static const drumkitclass& kit() { return control::drumkit[0]; }
  // Everything the four operations may write.
  static std::vector<int> state() {
    std::vector<int> v;
    for (int p : {0, 1}) {
      for (int i = 0; i < musicphraseclass::graphsteps; ++i) {
        const auto at = static_cast<std::size_t>(i);
        v.insert(v.end(),
                 {pattern(p).cutoffgraph[at], pattern(p).resonancegraph[at], pattern(p).volumegraph[at]});
      }
    }
    // The slot's settings and its voice's settings are listed separately because recording changes
    // the voice and leaves the slot as it was.
    for (int t : {0, 1}) {
      const synth::filtersetting f = slot(t).voice.filter();
      v.insert(v.end(), {slot(t).cutoff, slot(t).resonance, slot(t).volume, f.cutoff, f.resonance,
                         slot(t).voice.velocity()});
    }
    for (const synth::voice& d : kit().voicelist)
      v.insert(v.end(), {d.filter().cutoff, d.filter().resonance, d.velocity()});
    return v;
  }
  static void expectdrums(int cutoff, int resonance, int volume) {
    // With an empty kit the loop below would check nothing and still pass.
    ASSERT_FALSE(kit().voicelist.empty());
    for (const synth::voice& d : kit().voicelist) {
      EXPECT_EQ(d.filter(), (synth::filtersetting{0, cutoff, resonance}));
      EXPECT_EQ(d.velocity(), volume);
    }
  }
};

TEST_F(padandslider, settingaslotreachesitsvoiceandeverydrumofitskit) {
  control::setslotfilter(0, 64, 4);
  control::setslotvolume(0, 128);
  EXPECT_EQ(slot(0).cutoff, 64);
  EXPECT_EQ(slot(0).resonance, 4);
  EXPECT_EQ(slot(0).volume, 128);
  EXPECT_EQ(slot(0).voice.filter(), (synth::filtersetting{0, 64, 4}));
  expectdrums(64, 4, 128);
  control::setslotfilter(1, 30, 2);  // a voice slot: no kit to reach
  EXPECT_EQ(slot(1).voice.filter(), (synth::filtersetting{0, 30, 2}));
  expectdrums(64, 4, 128);
}

TEST_F(padandslider, recordingwritesthegraphstepandthevoicebutkeepstheslots) {
  // The first argument is a pattern here, while setslotfilter and setslotvolume take a slot. The
  // slot that sounds is the one the pattern names.
  control::recordslotfilter(0, 5, 64, 4);
  control::recordslotvolume(0, 5, 90);
  EXPECT_EQ(pattern(0).cutoffgraph[5], 64);
  EXPECT_EQ(pattern(0).resonancegraph[5], 4);
  EXPECT_EQ(pattern(0).volumegraph[5], 90);
  EXPECT_EQ(pattern(0).cutoffgraph[4], musicphraseclass::defaultcutoff);
  EXPECT_EQ(slot(0).cutoff, 50);
  EXPECT_EQ(slot(0).resonance, 7);
  EXPECT_EQ(slot(0).volume, 200);
  EXPECT_EQ(slot(0).voice.filter(), (synth::filtersetting{0, 64, 4}));
  EXPECT_EQ(slot(0).voice.velocity(), 90);
  expectdrums(50, 7, 90);  // the kit keeps the slot's filter; the recorded volume reaches it
  // The filter takes the step's recorded volume with it.
  control::recordslotfilter(1, 31, 20, 1);
  EXPECT_EQ(slot(1).voice.velocity(), pattern(1).volumegraph[31]);
  // The next update brings the slot's own settings back.
  slot(0).updatefilter();
  EXPECT_EQ(slot(0).voice.filter(), (synth::filtersetting{0, 50, 7}));
}

TEST_F(padandslider, outofrangeargumentschangenothing) {
  control::addmusicbox();
  pattern(2).instr = 5;  // a slot out of use
  const std::vector<int> before = state();
  // Pattern 2 exists but names a slot that is not in use, 3 is one past the last pattern, and the
  // other two lie outside the array's range. All must be refused before anything is written.
  for (int p : {-1, 2, 3, control::maxpatterns}) {
    control::recordslotfilter(p, 5, 64, 4);
    control::recordslotvolume(p, 5, 90);
  }
  for (int step : {-1, musicphraseclass::graphsteps}) {
    control::recordslotfilter(0, step, 64, 4);
    control::recordslotvolume(0, step, 90);
  }
  for (int t : {-1, control::maxinstruments}) {
    control::setslotfilter(t, 64, 4);
    control::setslotvolume(t, 90);
  }
  EXPECT_EQ(state(), before);
}

}  // namespace
