/*
 * Turns SDL events into windowevents, dropping those the program has no use for. translate picks
 * the fields by event type; for keys it takes the number from virtualkey and keeps the scancode
 * beside it as a second way to tell the key. Neither function holds state.
 */
#include "platform/sdlevents.h"

namespace platform {

// Within each range SDL's codes are consecutive, so an offset from the first is enough: SDLK_c
// gives 65 + 2 = 67, SDLK_F5 gives 112 + 4 = 116. The rest are looked up one by one, with left and
// right modifiers sharing a number.
int virtualkey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_LGUI:
    case SDLK_RGUI:
      return 15;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    case SDLK_PAUSE:
      return 19;
    case SDLK_CAPSLOCK:
      return 20;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_SPACE:
      return 32;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    // Keypad 0 stands apart from the range above because SDL orders its keypad codes 1 to 9 and
    // then 0, while here 96 comes just before keypad 1.
    case SDLK_KP_0:
      return 96;
    case SDLK_KP_MULTIPLY:
      return 106;
    case SDLK_KP_PLUS:
      return 107;
    case SDLK_KP_MINUS:
      return 109;
    case SDLK_KP_PERIOD:
      return 110;
    case SDLK_KP_DIVIDE:
      return 111;
    case SDLK_SEMICOLON:
      return 186;
    case SDLK_EQUALS:
      return 187;
    case SDLK_COMMA:
      return 188;
    case SDLK_MINUS:
      return 189;
    case SDLK_PERIOD:
      return 190;
    case SDLK_SLASH:
      return 191;
    case SDLK_BACKQUOTE:
      return 192;
    case SDLK_LEFTBRACKET:
      return 219;
    case SDLK_BACKSLASH:
      return 220;
    case SDLK_RIGHTBRACKET:
      return 221;
    case SDLK_QUOTE:
      return 222;
    default:
      return -1;
  }
}

std::optional<windowevent> translate(const SDL_Event& e) {
  windowevent out;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.type == SDL_KEYDOWN && e.key.repeat != 0) return std::nullopt;
      const int code = virtualkey(e.key.keysym.sym);
      const int place = int(e.key.keysym.scancode);
      // A key without a virtual number still passes, with key -1, if its scancode is in 1 to 255;
      // it is dropped only when both are unusable. Scancode 0 is SDL's unknown key.
      if (code < 0 && (place <= 0 || place > 255)) return std::nullopt;
      out.kind = e.type == SDL_KEYDOWN ? eventkind::keydown : eventkind::keyup;
      out.key = code;
      out.position = place > 0 && place <= 255 ? place : -1;
      return out;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      switch (e.button.button) {
        case SDL_BUTTON_LEFT:
          out.button = mousebutton::left;
          break;
        case SDL_BUTTON_RIGHT:
          out.button = mousebutton::right;
          break;
        case SDL_BUTTON_MIDDLE:
          out.button = mousebutton::middle;
          break;
        default:
          return std::nullopt;
      }
      out.kind = e.type == SDL_MOUSEBUTTONDOWN ? eventkind::buttondown : eventkind::buttonup;
      out.x = e.button.x;
      out.y = e.button.y;
      return out;
    }
    case SDL_MOUSEWHEEL: {
      int y = e.wheel.y;
      // A flipped direction means SDL reports the values reversed; undoing that keeps one sign for
      // one direction: 2 flipped becomes -2.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      if (y == 0) return std::nullopt;  // a sideways turn
      out.kind = eventkind::wheel;
      out.wheel = y;
      return out;
    }
    case SDL_MOUSEMOTION:
      out.kind = eventkind::motion;
      out.x = e.motion.x;
      out.y = e.motion.y;
      return out;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.kind = eventkind::focusgained;
          return out;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.kind = eventkind::focuslost;
          return out;
        // SDL sends this for size changes made by the user and by the program alike.
        // SDL_WINDOWEVENT_RESIZED comes in addition for outside changes, so handling both would
        // report one resize twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.kind = eventkind::resized;
          out.w = e.window.data1;
          out.h = e.window.data2;
          return out;
        // By default SDL follows the closing of the last window with SDL_QUIT, so one close can
        // yield two quit events.
        case SDL_WINDOWEVENT_CLOSE:
          out.kind = eventkind::quit;
          return out;
        default:
          return std::nullopt;
      }
    case SDL_QUIT:
      out.kind = eventkind::quit;
      return out;
    case SDL_DROPFILE:
      if (e.drop.file == nullptr) return std::nullopt;
      return windowevent::dropped(e.drop.file);
    default:
      return std::nullopt;
  }
}

}  // namespace platform
