#include "input/keypoll.h"

#include <cstddef>

namespace {

using bits = std::array<std::uint8_t, 32>;

void setdown(bits& down, bits& unseen, bits& later, int code) {
  const auto bit = std::uint8_t(1u << (code & 7));
  down[std::size_t(code >> 3)] |= bit;
  unseen[std::size_t(code >> 3)] |= bit;
  later[std::size_t(code >> 3)] &= std::uint8_t(~bit);
}

// A key let go before any step saw it down stays down until the end of the next
// step, so a quick tap still acts once.
void setup(bits& down, const bits& unseen, bits& later, int code) {
  const auto bit = std::uint8_t(1u << (code & 7));
  const std::size_t i = std::size_t(code >> 3);
  if (unseen[i] & bit)
    later[i] |= bit;
  else
    down[i] &= std::uint8_t(~bit);
}

void settle(bits& down, bits& unseen, bits& later) {
  for (std::size_t i = 0; i < down.size(); i++) {
    down[i] &= std::uint8_t(~later[i]);
    later[i] = 0;
    unseen[i] = 0;
  }
}

void clearall(bits& down, bits& unseen, bits& later) {
  down.fill(0);
  unseen.fill(0);
  later.fill(0);
}

}  // namespace

void KeyPoll::reset() {
  clearall(places, placesunseen, placesreleaselater);
  clearall(states, unseen, releaselater);
  press = click = hasclicked = hasreleased = false;
  rightpress = rightclick = hasrightclicked = false;
  middlepress = middleclick = hasmiddleclicked = hasmiddlereleased = false;
  mousewheel = 0;
  shiftheld = ctrlheld = false;
}

void KeyPoll::keyDownListener(int code) {
  if (code < 0 || code > 255) return;
  setdown(states, unseen, releaselater, code);
  if (code == shiftkey) shiftheld = true;
  if (code == controlkey) ctrlheld = true;
}

void KeyPoll::keyUpListener(int code) {
  if (code < 0 || code > 255) return;
  setup(states, unseen, releaselater, code);
  if (code == shiftkey) shiftheld = false;
  if (code == controlkey) ctrlheld = false;
}

void KeyPoll::activateListener() {
  // Keys pressed or released while another window had the focus were never seen.
  clearall(places, placesunseen, placesreleaselater);
  clearall(states, unseen, releaselater);
  shiftheld = ctrlheld = false;
}

void KeyPoll::deactivateListener() {
  // The releases that happen in another window never arrive here: without this a
  // Shift held while switching away would turn every later click into a middle
  // click, and a button held would keep a drag going after the user let go.
  clearall(places, placesunseen, placesreleaselater);
  clearall(states, unseen, releaselater);
  shiftheld = ctrlheld = false;
  releaseall();
}

void KeyPoll::mouseDownListener() {
  press = click = hasclicked = true;
  hasreleased = false;
  if (shiftheld) {
    middlepress = middleclick = hasmiddleclicked = true;
    hasmiddlereleased = false;
  }
  if (ctrlheld) rightpress = rightclick = hasrightclicked = true;
}

// A release keeps a click that no logic step has seen yet (a touchpad tap sends the
// press and the release together): the next step sees the click with the release,
// and the main loop clears it after that step as usual.
void KeyPoll::mouseUpListener() {
  press = false;
  hasclicked = click;
  hasreleased = true;
  if (shiftheld || middlepress) {
    middlepress = false;
    hasmiddleclicked = middleclick;
    hasmiddlereleased = true;
  }
  if (ctrlheld || rightpress) {
    rightpress = false;
    hasrightclicked = rightclick;
  }
}

void KeyPoll::mouserightDownListener() { rightpress = rightclick = hasrightclicked = true; }

void KeyPoll::mouserightUpListener() {
  rightpress = false;
  hasrightclicked = rightclick;
}

void KeyPoll::mousemiddleDownListener() {
  middlepress = middleclick = hasmiddleclicked = true;
  hasmiddlereleased = false;
}

void KeyPoll::mousemiddleUpListener() {
  middlepress = false;
  hasmiddleclicked = middleclick;
  hasmiddlereleased = true;
}

void KeyPoll::mousewheelHandler(int delta) { mousewheel = delta; }

void KeyPoll::handle(const platform::windowevent& e) {
  using platform::eventkind;
  using platform::mousebutton;
  switch (e.kind) {
    case eventkind::keydown:
      if (e.position > 0 && e.position <= 255) setdown(places, placesunseen, placesreleaselater, e.position);
      keyDownListener(e.key);
      break;
    case eventkind::keyup:
      if (e.position > 0 && e.position <= 255) setup(places, placesunseen, placesreleaselater, e.position);
      keyUpListener(e.key);
      break;
    case eventkind::focusgained:
      activateListener();
      break;
    case eventkind::focuslost:
      deactivateListener();
      break;
    case eventkind::buttondown:
      if (e.button == mousebutton::left)
        mouseDownListener();
      else if (e.button == mousebutton::right)
        mouserightDownListener();
      else
        mousemiddleDownListener();
      break;
    case eventkind::buttonup:
      if (e.button == mousebutton::left)
        mouseUpListener();
      else if (e.button == mousebutton::right)
        mouserightUpListener();
      else
        mousemiddleUpListener();
      break;
    case eventkind::wheel:
      mousewheelHandler(e.wheel);
      break;
    case eventkind::motion:
    case eventkind::resized:
    case eventkind::quit:
    case eventkind::dropfile:
      break;
  }
}

bool KeyPoll::isDown(unsigned code) const {
  if (code > 255) return false;
  return (states[code >> 3] >> (code & 7)) & 1u;
}

bool KeyPoll::isDownAt(unsigned position) const {
  if (position > 255) return false;
  return (places[position >> 3] >> (position & 7)) & 1u;
}

void KeyPoll::releaseall() {
  press = click = hasclicked = false;
  hasreleased = true;
  middlepress = middleclick = hasmiddleclicked = false;
  hasmiddlereleased = true;
  rightpress = rightclick = hasrightclicked = false;
}

void KeyPoll::stepdone() {
  settle(places, placesunseen, placesreleaselater);
  settle(states, unseen, releaselater);
  if (hasclicked) click = false;
  if (hasrightclicked) rightclick = false;
  if (hasmiddleclicked) middleclick = false;
}
