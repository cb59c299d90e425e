// SDL events in the program's terms: the virtual-key table and the event kinds.
#include "platform/sdlevents.h"

#include <gtest/gtest.h>

namespace {

// One SDL key and the number expected for it, with -1 for a key that has none. Left and right
// modifiers share a number, as do both Enter keys. Families are checked at their ends: F1 is 112
// and F12 is 112 + 11 = 123, while F13 is already outside. SDLK_a is 97, the small letter, but
// must give 65.
struct keycase {
  SDL_Keycode sdl;
  int code;
};

// Every key the program reads, and the families around them.
constexpr keycase keycases[] = {
    {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_LGUI, 15},    {SDLK_RGUI, 15},     {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17},    {SDLK_RCTRL, 17},   {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},
    {SDLK_LEFT, 37},   {SDLK_UP, 38},       {SDLK_RIGHT, 39},   {SDLK_DOWN, 40},     {SDLK_a, 65},
    {SDLK_c, 67},      {SDLK_d, 68},        {SDLK_f, 70},       {SDLK_s, 83},        {SDLK_v, 86},
    {SDLK_w, 87},      {SDLK_z, 90},        {SDLK_0, 48},       {SDLK_9, 57},        {SDLK_F1, 112},
    {SDLK_F12, 123},   {SDLK_KP_0, 96},     {SDLK_KP_9, 105},   {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 46},
    {SDLK_COMMA, 188}, {SDLK_MINUS, 189},   {SDLK_PERIOD, 190}, {SDLK_F13, -1},      {SDLK_MUTE, -1},
};

TEST(sdlevents, virtualkeys) {
  for (const auto& c : keycases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sdl));
    EXPECT_EQ(platform::virtualkey(c.sdl), c.code);
  }
}

// SDL_Event is a union whose type says which member counts; a nonzero repeat marks a press made by
// holding the key down.
SDL_Event keyevent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

TEST(sdlevents, keysandrepeats) {
  auto down = platform::translate(keyevent(SDL_KEYDOWN, SDLK_f));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, platform::eventkind::keydown);
  EXPECT_EQ(down->key, 70);
  EXPECT_FALSE(platform::translate(keyevent(SDL_KEYDOWN, SDLK_f, 1)));  // held keys are polled
  EXPECT_EQ(platform::translate(keyevent(SDL_KEYUP, SDLK_f))->kind, platform::eventkind::keyup);
  EXPECT_FALSE(platform::translate(keyevent(SDL_KEYDOWN, SDLK_MUTE)));  // no number for it
}

TEST(sdlevents, buttonswheelandwindow) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 12;
  e.button.y = 34;
  auto b = platform::translate(e);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->button, platform::mousebutton::right);
  EXPECT_EQ(b->x, 12);
  EXPECT_EQ(b->y, 34);
  // Only the button changes, so the refusal is due to it: the extra side buttons yield no event.
  e.button.button = SDL_BUTTON_X1;
  EXPECT_FALSE(platform::translate(e));

  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.y = 2;
  w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // SDL hands flipped values: turned back
  // With the flipped direction a y of 2 stands for -2, so the sign is turned once here.
  EXPECT_EQ(platform::translate(w)->wheel, -2);
  w.wheel.y = 0;  // a sideways turn
  EXPECT_FALSE(platform::translate(w));

  SDL_Event r{};
  r.type = SDL_WINDOWEVENT;
  r.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // For a size change, data1 carries the new width and data2 the new height.
  r.window.data1 = 900;
  r.window.data2 = 600;
  auto s = platform::translate(r);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->kind, platform::eventkind::resized);
  EXPECT_EQ(s->w, 900);
  // The same event is reused with another window.event; data1 and data2 keep the old numbers,
  // which these kinds do not use.
  r.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(platform::translate(r)->kind, platform::eventkind::focuslost);
  r.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_EQ(platform::translate(r)->kind, platform::eventkind::quit);
}

}  // namespace
