// KeyPoll: the key table, the three buttons' flags and their lifetime, the Shift and
// Control aliases, focus changes.
#include "input/keypoll.h"

#include <gtest/gtest.h>

namespace {

using platform::mousebutton;
using platform::windowevent;

// What one logic step does with the flags at its end.
void endofstep(KeyPoll& k) { k.clearclicks(); }

TEST(keypoll, keytable) {
  KeyPoll k;
  for (unsigned code : {0u, 7u, 8u, 16u, 65u, 255u}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(k.isUp(code));
    k.keyDownListener(int(code));
    EXPECT_TRUE(k.isDown(code));
    EXPECT_EQ(k.states[code >> 3], 1u << (code & 7));  // one bit, its own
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
  EXPECT_FALSE(k.press || k.click || k.hasclicked);
  EXPECT_TRUE(k.hasreleased);
}

TEST(keypoll, pressandreleasebeforeastepleaveonlythereleased) {
  KeyPoll k;
  k.mouseDownListener();
  k.mouseUpListener();
  EXPECT_FALSE(k.click || k.press);
  EXPECT_TRUE(k.hasreleased);
}

TEST(keypoll, shiftaddsamiddlepressthatendswiththeleftbutton) {
  KeyPoll k;
  k.keyDownListener(16);
  k.mouseDownListener();
  EXPECT_TRUE(k.click && k.middleclick && k.middlepress);
  EXPECT_FALSE(k.rightpress);
  k.keyUpListener(16);  // Shift let go first
  k.mouseUpListener();
  EXPECT_FALSE(k.middlepress || k.middleclick || k.hasmiddleclicked);
  EXPECT_TRUE(k.hasmiddlereleased);
}

TEST(keypoll, controladdsarightpress) {
  KeyPoll k;
  k.keyDownListener(17);
  k.mouseDownListener();
  EXPECT_TRUE(k.click && k.rightclick && k.rightpress && k.hasrightclicked);
  k.keyUpListener(17);
  k.mouseUpListener();
  EXPECT_FALSE(k.rightpress || k.rightclick || k.hasrightclicked);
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
