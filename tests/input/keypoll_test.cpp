// KeyPoll: the key table, the three buttons' flags and their lifetime, the Shift and
// Control aliases, focus changes.
#include "input/keypoll.h"

#include <gtest/gtest.h>

namespace {

using platform::mousebutton;
using platform::windowevent;

// What one logic step does with the flags at its end.
void endofstep(KeyPoll& k) { k.stepdone(); }

TEST(keypoll, akeytappedbetweenstepsisdownforonestep) {
  KeyPoll k;
  k.keyDownListener(27);
  k.keyUpListener(27);
  EXPECT_TRUE(k.isDown(27));  // the next step sees it
  endofstep(k);
  EXPECT_TRUE(k.isUp(27));
  k.keyDownListener(70);  // held across a step, then let go: up at once
  endofstep(k);
  k.keyUpListener(70);
  EXPECT_TRUE(k.isUp(70));
  k.keyDownListener(65);  // tapped, then pressed again before the step: down, and stays
  k.keyUpListener(65);
  k.keyDownListener(65);
  endofstep(k);
  EXPECT_TRUE(k.isDown(65));
}

TEST(keypoll, keytable) {
  KeyPoll k;
  for (unsigned code : {0u, 7u, 8u, 16u, 65u, 255u}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(k.isUp(code));
    k.keyDownListener(int(code));
    EXPECT_TRUE(k.isDown(code));
    EXPECT_EQ(k.states[code >> 3], 1u << (code & 7));  // one bit, its own
    endofstep(k);
    k.keyUpListener(int(code));
    EXPECT_TRUE(k.isUp(code));
  }
  k.keyDownListener(256);  // outside the table: ignored
  k.keyDownListener(-1);
  EXPECT_FALSE(k.isDown(256));
  for (auto b : k.states) EXPECT_EQ(b, 0);
}

TEST(keypoll, modifierflagsfollowtheirkeys) {
  KeyPoll k;
  k.keyDownListener(16);
  k.keyDownListener(17);
  EXPECT_TRUE(k.shiftheld);
  EXPECT_TRUE(k.ctrlheld);
  k.keyUpListener(16);
  EXPECT_FALSE(k.shiftheld);
  EXPECT_TRUE(k.ctrlheld);
}

TEST(keypoll, clicklastsonestep) {
  KeyPoll k;
  k.mouseDownListener();
  EXPECT_TRUE(k.click && k.press && k.hasclicked);
  EXPECT_FALSE(k.hasreleased);
  endofstep(k);
  EXPECT_FALSE(k.click);
  EXPECT_TRUE(k.press);
  k.mouseUpListener();
  EXPECT_FALSE(k.press || k.click);
  EXPECT_TRUE(k.hasreleased);
  endofstep(k);
  EXPECT_FALSE(k.click);
}

// A tap: press and release between two steps. The next step sees the click and the
// release, the one after sees nothing.
TEST(keypoll, atapbetweenstepsisstillaclick) {
  struct tapcase {
    const char* name;
    void (KeyPoll::*down)();
    void (KeyPoll::*up)();
    bool KeyPoll::*click;
    bool KeyPoll::*press;
  };
  const tapcase cases[] = {
      {"left", &KeyPoll::mouseDownListener, &KeyPoll::mouseUpListener, &KeyPoll::click, &KeyPoll::press},
      {"right", &KeyPoll::mouserightDownListener, &KeyPoll::mouserightUpListener, &KeyPoll::rightclick,
       &KeyPoll::rightpress},
      {"middle", &KeyPoll::mousemiddleDownListener, &KeyPoll::mousemiddleUpListener, &KeyPoll::middleclick,
       &KeyPoll::middlepress},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyPoll k;
    (k.*c.down)();
    (k.*c.up)();
    EXPECT_TRUE(k.*c.click);
    EXPECT_FALSE(k.*c.press);
    endofstep(k);
    EXPECT_FALSE(k.*c.click);
  }
  KeyPoll k;  // the release flag comes with the left tap
  k.mouseDownListener();
  k.mouseUpListener();
  EXPECT_TRUE(k.hasreleased);
}

TEST(keypoll, shiftaddsamiddlepressthatendswiththeleftbutton) {
  KeyPoll k;
  k.keyDownListener(16);
  k.mouseDownListener();
  EXPECT_TRUE(k.click && k.middleclick && k.middlepress);
  EXPECT_FALSE(k.rightpress);
  endofstep(k);
  k.keyUpListener(16);  // Shift let go first
  k.mouseUpListener();
  EXPECT_FALSE(k.middlepress || k.middleclick);
  EXPECT_TRUE(k.hasmiddlereleased);
}

TEST(keypoll, controladdsarightpress) {
  KeyPoll k;
  k.keyDownListener(17);
  k.mouseDownListener();
  EXPECT_TRUE(k.click && k.rightclick && k.rightpress && k.hasrightclicked);
  endofstep(k);
  k.keyUpListener(17);
  k.mouseUpListener();
  EXPECT_FALSE(k.rightpress || k.rightclick);
}

TEST(keypoll, leftreleaseendsarealmiddlepress) {
  KeyPoll k;
  k.mousemiddleDownListener();
  k.mouseDownListener();
  k.mouseUpListener();
  EXPECT_FALSE(k.middlepress);
  EXPECT_TRUE(k.hasmiddlereleased);
}

TEST(keypoll, wheelkeepsthelatestdelta) {
  KeyPoll k;
  k.mousewheelHandler(3);
  k.mousewheelHandler(-1);
  EXPECT_EQ(k.mousewheel, -1);
}

TEST(keypoll, releaseallwithnothingheldstillreportsareleases) {
  KeyPoll k;
  k.releaseall();
  EXPECT_TRUE(k.hasreleased);
  EXPECT_TRUE(k.hasmiddlereleased);
  EXPECT_FALSE(k.press || k.rightpress || k.middlepress);
}

TEST(keypoll, focuslossreleaseseverything) {
  KeyPoll k;
  k.keyDownListener(65);
  k.keyDownListener(16);
  k.keyDownListener(17);
  k.mouseDownListener();  // a Shift+Control press: all three buttons
  k.deactivateListener();
  EXPECT_TRUE(k.isUp(65));
  EXPECT_FALSE(k.shiftheld || k.ctrlheld);
  EXPECT_FALSE(k.press || k.middlepress || k.rightpress);
  EXPECT_TRUE(k.hasreleased);
  k.activateListener();
  EXPECT_TRUE(k.isUp(65));  // up until pressed again
  k.mouseDownListener();    // and a new press is a plain left press
  EXPECT_FALSE(k.middlepress || k.rightpress);
}

TEST(keypoll, windoweventsreachtheirhandlers) {
  KeyPoll k;
  k.handle(windowevent::keydown(16));
  k.handle(windowevent::buttondown(mousebutton::left, 5, 5));
  EXPECT_TRUE(k.press && k.middlepress);
  k.handle(windowevent::buttonup(mousebutton::left, 5, 5));
  k.handle(windowevent::buttondown(mousebutton::right, 5, 5));
  EXPECT_TRUE(k.rightclick);
  k.handle(windowevent::buttonup(mousebutton::right, 5, 5));
  EXPECT_FALSE(k.rightpress);
  k.handle(windowevent::buttondown(mousebutton::middle, 5, 5));
  EXPECT_TRUE(k.middleclick);
  k.handle(windowevent::wheelturn(2));
  EXPECT_EQ(k.mousewheel, 2);
  k.handle(windowevent::keyup(16));
  EXPECT_FALSE(k.shiftheld);
  k.handle(windowevent::of(platform::eventkind::focuslost));
  EXPECT_FALSE(k.middlepress);
}

}  // namespace
