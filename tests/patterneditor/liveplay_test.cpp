// Playing live: the computer keyboard's piano table by key place on two layouts, F2 and
// the footer's KEYS, and recording played keys into the pattern at several tempos with swing.
#include "sound/liveplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gui/patterneditor/keyboardpiano.h"
#include "gui/patterneditor/liverecord.h"
#include "platform/sdlevents.h"
#include "sound/offlinerender.h"
#include "tests/patterneditor/editorfixture.h"

namespace {

// A key event as SDL gives it: the layout's key and the key's place.
platform::windowevent sdlkey(bool down, SDL_Keycode sym, SDL_Scancode place) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = place;
  return *platform::translate(e);
}

class liveplaying : public editorfixture {
 protected:
  // Everything the audio thread took since the last call, after a short render.
  std::vector<liveplay::playedkey> played(offlinerender& r) {
    std::vector<float> out;
    r.render(256, out);
    std::vector<liveplay::playedkey> keys;
    liveplay::playedkey k;
    while (liveplay::nextplayed(k)) keys.push_back(k);
    return keys;
  }
};

TEST_F(liveplaying, thelettersplaythescalesrowsbyplaceontwolayouts) {
  offlinerender render;
  control::musicplaying = false;
  usepattern("Sine Wave", 0, control::SCALE_MAJOR);  // C major, rows from 26 (C4 = 60)
  ASSERT_EQ(pattern().start, 26);
  keydown(keyboardpiano::f2);
  steps(1);
  keyup(keyboardpiano::f2);
  steps(1);
  ASSERT_TRUE(keyboardpiano::on());
  played(render);

  struct layout {
    const char* name;
    // The layout's keys at the places of Z, S, C, Q and 2.
    SDL_Keycode z, s, c, q, two;
  } layouts[] = {{"qwerty", SDLK_z, SDLK_s, SDLK_c, SDLK_q, SDLK_2},
                 {"azerty", SDLK_w, SDLK_s, SDLK_c, SDLK_a, SDLK_QUOTEDBL}};
  const SDL_Scancode places[] = {SDL_SCANCODE_Z, SDL_SCANCODE_S, SDL_SCANCODE_C, SDL_SCANCODE_Q,
                                 SDL_SCANCODE_2};
  const int rows[] = {0, 1, 4, 12, 13};  // above the lowest visible row
  for (const layout& l : layouts) {
    SCOPED_TRACE(l.name);
    const SDL_Keycode syms[] = {l.z, l.s, l.c, l.q, l.two};
    for (int i = 0; i < 5; i++) {
      window.push(sdlkey(true, syms[i], places[i]));
      steps(1);
      const auto down = played(render);
      ASSERT_EQ(down.size(), 1u);
      EXPECT_TRUE(down[0].on);
      EXPECT_EQ(down[0].write, control::pianoroll[size_t(26 + rows[i])]);
      EXPECT_EQ(render.synthesizer().heldkeys(), 1);
      window.push(sdlkey(false, syms[i], places[i]));
      steps(1);
      const auto up = played(render);
      ASSERT_EQ(up.size(), 1u);
      EXPECT_FALSE(up[0].on);
      EXPECT_EQ(render.synthesizer().heldkeys(), 0);
    }
  }
  // The letters do not scroll while the keyboard plays; W and S would.
  window.push(sdlkey(true, SDLK_w, SDL_SCANCODE_W));
  steps(3);
  window.push(sdlkey(false, SDLK_w, SDL_SCANCODE_W));
  steps(1);
  EXPECT_EQ(pattern().start, 26);

  // The footer button switches it off; keys held then go up.
  window.push(sdlkey(true, SDLK_x, SDL_SCANCODE_X));
  steps(1);
  played(render);
  EXPECT_EQ(render.synthesizer().heldkeys(), 1);
  click(230, gfx::screenheight - 10);
  EXPECT_FALSE(keyboardpiano::on());
  played(render);
  EXPECT_EQ(render.synthesizer().heldkeys(), 0);
  window.push(sdlkey(false, SDLK_x, SDL_SCANCODE_X));
  window.push(sdlkey(true, SDLK_w, SDL_SCANCODE_W));  // and the letters scroll again
  steps(1);
  EXPECT_EQ(pattern().start, 27);
}

TEST_F(liveplaying, roundingandscalerows) {
  struct kase {
    double at;
    int boxcount, want;
  } cases[] = {{2.3, 16, 2}, {2.5, 16, 3}, {15.6, 16, 0}, {-0.4, 16, 0}, {-0.6, 16, 15}, {11.7, 12, 0}};
  for (const kase& c : cases) EXPECT_EQ(liverecord::roundstep(c.at, c.boxcount), c.want) << c.at;

  usepattern("Grand Piano", 0, control::SCALE_MAJOR);
  bool moved = false;
  EXPECT_EQ(liverecord::patternpitch(64, moved), 64);
  EXPECT_FALSE(moved);
  EXPECT_EQ(liverecord::patternpitch(61, moved), 60);  // C# between C and D: the lower
  EXPECT_TRUE(moved);
  EXPECT_EQ(liverecord::patternpitch(66, moved), 65);  // F# to F
}

// Keys pressed at known places in swung steps land on the nearest step.
TEST_F(liveplaying, recordingwritestheneareststepatseveraltemposwithswing) {
  struct kase {
    int bpm, swing;
  } cases[] = {{60, 0}, {120, 5}, {180, -7}, {95, 10}};
  for (const kase& c : cases) {
    SCOPED_TRACE(std::to_string(c.bpm) + " bpm, swing " + std::to_string(c.swing));
    pattern().clear();
    pattern().start = 44;
    control::bpm = c.bpm;
    control::swing = c.swing;
    control::arrange.currentbar = 0;
    control::looptime = 0;
    offlinerender render(2048);
    render.synthesizer().settempo(c.bpm);
    liveplay::keymap();  // as every logic step does: the listener on this synthesizer
    control::musicplaying = true;
    if (!liverecord::on()) liverecord::toggle();
    std::vector<float> out;
    render.render(32, out);  // the first step, 0
    const synth::voice& v = control::instrument[0].voice;
    // (step, part of it gone when pressed, steps held)
    const struct {
      int step;
      double part;
      int held;
    } presses[] = {{1, 0.3, 2}, {4, 0.7, 1}, {7, 0.1, 3}, {10, 0.55, 1}};
    int key = 0;
    for (const auto& p : presses) {
      // Render on to the step's call, then into it by `part` of its swung length.
      while (control::looptime - 1 < p.step) render.render(16, out);
      const std::int64_t at = render.synthesizer().position();
      const double gap = render.synthesizer().stepinterval() * 44100 * 15.0 / c.bpm;
      while (render.synthesizer().position() < at + std::int64_t(p.part * gap)) render.render(1, out);
      liveplay::press(key, v, 60 + key, 60 + key);
      render.render(1, out);
      render.render(std::int64_t(p.held * 44100 * 15.0 / c.bpm), out);
      liveplay::lift(key);
      render.render(1, out);
      key++;
    }
    liverecord::step();
    EXPECT_EQ(notes(), (std::vector<placed>{{60, 2, 1}, {61, 1, 5}, {62, 3, 7}, {63, 1, 11}}));
  }
  liverecord::toggle();
}

}  // namespace
