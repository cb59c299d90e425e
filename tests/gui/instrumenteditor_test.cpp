// The instrument editor by mouse: the instrument list, the filter pad and volume
// slider mapping, and automation recorded into the selected pattern's graphs.
#include "gui/instrumenteditor/instrumenteditor.h"

#include <string>

#include "gui/instrumenteditor/instrumentlayout.h"
#include "tests/gui/editorfixture.h"

namespace {

class instrumenteditor : public editorfixture {
 protected:
  // The button held at (x, y) for a few steps.
  void hold(int x, int y) {
    moveto(x, y);
    press(x, y);
    steps(2);
    release(x, y);
    steps(1);
  }
};

struct padcase {
  int x, y;
  int cutoff, resonance;
};

// At 768 wide the pad's usable range is 400 pixels from x = 280 and 90 from y = 80.
constexpr padcase padcases[] = {
    {280, 80, 0, 0}, {480, 125, 64, 4}, {680, 100, 128, 2}, {717, 219, 128, 9},
    {300, 71, 6, 0}, {281, 89, 0, 0},   {580, 170, 96, 9},  {379, 130, 31, 5},
};

struct slidercase {
  int y;
  int volume;
};

constexpr slidercase slidercases[] = {{71, 256}, {90, 256}, {135, 128}, {179, 2}, {180, 0}, {219, 0}};

TEST_F(instrumenteditor, padandslidersettheinstrument) {
  starton(control::MENUTAB_INSTRUMENT);
  for (const auto& c : padcases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    hold(c.x, c.y);
    EXPECT_EQ(control::instrument[0].cutoff, c.cutoff);
    EXPECT_EQ(control::instrument[0].resonance, c.resonance);
    EXPECT_EQ(control::instrument[0].voice.filter().cutoff, c.cutoff);
  }
  for (const auto& c : slidercases) {
    SCOPED_TRACE(c.y);
    hold(740, c.y);
    EXPECT_EQ(control::instrument[0].volume, c.volume);
  }
  // Above the pad nothing changes.
  hold(500, 60);
  EXPECT_EQ(control::instrument[0].volume, 0);
}

TEST_F(instrumenteditor, mappingfollowsthescreenwidth) {
  // W - 368 pixels for the cutoff range: at 1000 wide, 632.
  const instrumentlayout wide = layoutinstrument(1000);
  EXPECT_EQ(wide.padvalue(280 + 632, 80).cutoff, 128);
  EXPECT_EQ(wide.padvalue(280 + 316, 80).cutoff, 64);
  EXPECT_EQ(wide.padvalue(2000, 80).cutoff, 128);
  EXPECT_EQ(wide.padvalue(0, 0).cutoff, 0);
  EXPECT_EQ(wide.padvalue(0, 0).resonance, 0);
  EXPECT_EQ(wide.slidervalue(-50), 256);
  EXPECT_EQ(wide.slidervalue(5000), 0);
}

TEST_F(instrumenteditor, recordingwritesthegraphsatthecurrentstep) {
  starton(control::MENUTAB_INSTRUMENT);
  musicphraseclass& p = control::musicbox[0];
  p.recordfilter = 1;
  control::musicplaying = false;
  control::looptime = 21;  // step 21 mod 16 = 5
  hold(480, 125);
  EXPECT_EQ(p.cutoffgraph[5], 64);
  EXPECT_EQ(p.resonancegraph[5], 4);
  EXPECT_EQ(p.cutoffgraph[4], musicphraseclass::defaultcutoff);
  EXPECT_EQ(control::instrument[0].cutoff, instrumentclass::defaultcutoff);  // the instrument keeps its own
  EXPECT_EQ(control::instrument[0].voice.filter().cutoff, 64);               // the voice hears it at once
  hold(740, 135);
  EXPECT_EQ(p.volumegraph[5], 128);
  EXPECT_EQ(control::instrument[0].volume, instrumentclass::defaultvolume);
  // The pad shows the recording colours and the graph's values.
  gfx::updatebackground = 5;
  moveto(100, 400);
  steps(1);
  EXPECT_EQ(pixel(300, 83), colour(8));
  // A recording pattern of another instrument leaves the pad on the instrument.
  control::addinstrument();
  control::currentinstrument = 1;
  hold(280, 80);
  EXPECT_EQ(control::instrument[1].cutoff, 0);
  EXPECT_EQ(p.cutoffgraph[5], 64);
}

// A kit slot's filter and volume reach every drum of its kit: set on the slot, and while a
// pattern records, the kit keeps the slot's own filter as the voices do.
TEST_F(instrumenteditor, padandsliderreacheverydrumofakitslot) {
  starton(control::MENUTAB_INSTRUMENT);
  struct kitcase {
    int row;  // the kit's catalogue row
    bool recording;
    int cutoff, resonance, volume;  // what every drum voice then has
  };
  const kitcase cases[] = {
      {363, false, 64, 4, 128},
      {364, false, 64, 4, 128},
      {365, false, 64, 4, 128},
      {363, true, instrumentclass::defaultcutoff, instrumentclass::defaultresonance, 128},
  };
  for (const kitcase& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + (c.recording ? " recording" : ""));
    control::currentinstrument = 0;
    control::changeinstrumentvoice(c.row);
    instrumentclass& slot = control::instrument[0];
    slot.setfilter(instrumentclass::defaultcutoff, instrumentclass::defaultresonance);
    slot.setvolume(instrumentclass::defaultvolume);
    control::musicbox[0].instr = 0;
    control::musicbox[0].recordfilter = c.recording ? 1 : 0;
    const drumkitclass* kit = slot.kit(control::drumkit);
    ASSERT_NE(kit, nullptr);
    hold(480, 125);  // cutoff 64, resonance 4
    hold(740, 135);  // volume 128
    ASSERT_FALSE(kit->voicelist.empty());
    for (const synth::voice& v : kit->voicelist) {
      EXPECT_EQ(v.filter().cutoff, c.cutoff);
      EXPECT_EQ(v.filter().resonance, c.resonance);
      EXPECT_EQ(v.velocity(), c.volume);
    }
  }
}

TEST_F(instrumenteditor, listselectsandscrolls) {
  starton(control::MENUTAB_INSTRUMENT);
  while (control::numinstrument < control::maxinstruments) control::addinstrument();
  control::currentinstrument = 0;
  control::instrumentmanagerview = 0;
  click(100, 24 + 24 * 2 + 12);
  EXPECT_EQ(control::currentinstrument, 2);
  for (int i = 0; i < 12; i++) click(100, 24 + 24 * 6 + 12);  // the down arrow, as far as it goes
  EXPECT_EQ(control::instrumentmanagerview, 10);
  click(100, 24 + 12);  // the up arrow
  EXPECT_EQ(control::instrumentmanagerview, 9);
  click(100, 24 + 24 * 3 + 12);
  EXPECT_EQ(control::currentinstrument, 12);
  // The list shows each slot's number in its row.
  gfx::updatebackground = 5;
  steps(1);
  EXPECT_EQ(pixel(200, 24 + 24 * 3 + 20), colour(gfx::familybase(control::instrument[12].palette) + 1));
}

}  // namespace
