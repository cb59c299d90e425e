// A MIDI keyboard through the MIDI-input interface, with a fake source: ports present at
// start and ports that appear later are connected and listed on the ADVANCED tab; note on
// plays the current pattern's instrument at the note's velocity until note off, a drum
// kit's drums by their General MIDI notes; recording writes what is played.
#include "platform/midiinput.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/patterneditor/liverecord.h"
#include "gui/tabs/midiinputnames.h"
#include "sound/liveplay.h"
#include "sound/offlinerender.h"
#include "tests/patterneditor/editorfixture.h"

namespace {

class midiinput : public editorfixture {
 protected:
  void SetUp() override {
    fake.appear("Keyboard A");
    gfx::reset();
    help::reset();
    Main::platformparts parts = headlessparts(settings);
    parts.midi = &fake;
    app = std::make_unique<Main>(parts);
    steps(8);
  }
  std::vector<liveplay::playedkey> played(offlinerender& r) {
    std::vector<float> out;
    r.render(512, out);
    std::vector<liveplay::playedkey> keys;
    liveplay::playedkey k;
    while (liveplay::nextplayed(k)) keys.push_back(k);
    return keys;
  }
  platform::fakemidiinputs fake;
};

TEST_F(midiinput, portsareconnectedatstartandwhentheyappear) {
  EXPECT_EQ(midiinputnames::names, (std::vector<std::string>{"Keyboard A"}));
  app->changetab(control::MENUTAB_ADVANCED);
  steps(1);
  EXPECT_EQ(midiinputnames::line(), "MIDI IN: Keyboard A");
  fake.appear("Keyboard B");
  EXPECT_FALSE(fake.send("Keyboard B", {0x90, 60, 100}));
  steps(Main::TARGET_FPS);
  EXPECT_TRUE(fake.send("Keyboard B", {0x90, 60, 100}));
  EXPECT_EQ(midiinputnames::line(), "MIDI IN: Keyboard A, Keyboard B");
}

TEST_F(midiinput, anoteplaysuntilitsnoteoffatitsvelocity) {
  offlinerender render;
  control::musicplaying = false;
  steps(1);  // the key map follows the new synthesizer
  played(render);
  ASSERT_TRUE(fake.send("Keyboard A", {0x91, 64, 90}));
  auto keys = played(render);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].source, 1);
  EXPECT_EQ(keys[0].key, 64);
  EXPECT_EQ(keys[0].velocity, 90);
  EXPECT_EQ(render.synthesizer().heldkeys(), 1);
  EXPECT_EQ(render.synthesizer().notecount(), 1);
  fake.send("Keyboard A", {0x91, 64, 0});  // note on at velocity 0 is a note off
  keys = played(render);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_FALSE(keys[0].on);
  EXPECT_EQ(render.synthesizer().heldkeys(), 0);
  fake.send("Keyboard A", {0xB0, 64, 127});  // a controller is no note
  EXPECT_TRUE(played(render).empty());
}

TEST_F(midiinput, adrumkitpatternplaysandrecordsthekitsdrums) {
  control::changeinstrumentvoice(std::string_view("Simple Drumkit"));
  control::changemusicbox(0);
  const drumkitclass* kit = control::currentkit();
  ASSERT_NE(kit, nullptr);
  offlinerender render;
  steps(1);
  const int drum = 2, note = kit->drumexportnote(drum);
  liverecord::toggle();
  control::musicplaying = true;
  std::vector<float> out;
  render.render(64, out);
  fake.send("Keyboard A", {0x99, std::uint8_t(note), 120});
  render.render(64, out);
  EXPECT_EQ(render.synthesizer().heldkeys(), 1);
  render.render(20000, out);
  fake.send("Keyboard A", {0x89, std::uint8_t(note), 0});
  fake.send("Keyboard A", {0x99, 127, 120});  // no drum has this note: nothing sounds
  render.render(64, out);
  EXPECT_EQ(render.synthesizer().heldkeys(), 0);
  liverecord::step();
  ASSERT_EQ(pattern().numnotes, 1);
  EXPECT_EQ(pattern().notes[0].pitch, drum);
  liverecord::toggle();
}

TEST_F(midiinput, recordingputsoffscalenotesonthenearestrowandsaysso) {
  usepattern("Grand Piano", 0, control::SCALE_MAJOR);
  pattern().clear();
  offlinerender render;
  steps(1);
  liverecord::toggle();
  control::musicplaying = true;
  std::vector<float> out;
  render.render(64, out);
  for (int note : {61, 64, 66}) {
    fake.send("Keyboard A", {0x90, std::uint8_t(note), 100});
    render.render(6000, out);
    fake.send("Keyboard A", {0x80, std::uint8_t(note), 0});
    render.render(64, out);
  }
  control::messagedelay = 0;
  liverecord::step();
  ASSERT_EQ(pattern().numnotes, 3);
  EXPECT_EQ(pattern().notes[0].pitch, 60);
  EXPECT_EQ(pattern().notes[1].pitch, 64);
  EXPECT_EQ(pattern().notes[2].pitch, 65);
  EXPECT_EQ(control::message, "NOTES OFF THE SCALE GO TO ITS NEAREST ROW");
  liverecord::toggle();
}

}  // namespace
