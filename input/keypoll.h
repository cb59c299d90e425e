#pragma once
// KeyPoll: the keyboard and mouse state that every logic step polls. The window's
// events reach the handlers below one at a time, between logic steps; the handlers
// only set and clear flags, and the input step reads them, acts, and clears some of
// them itself. A held Shift or Control turns a left press into a middle or a right
// press as well, so every mouse action is there with one button.
//
// Per button: a level flag (press: held), an edge flag (click: went down and no logic
// step has finished since), hasclicked (tells the main loop to clear click after the
// step) and, for left and middle, hasreleased (a release no consumer has handled yet).
// A press and release that both arrive between two steps still give that one click
// to the next step, together with the release; a key tapped between two steps reads
// as down for that one step.
//
// Interface thread only; nothing here allocates.
#include <array>
#include <cstdint>

#include "platform/windowevents.h"

class KeyPoll {
 public:
  static constexpr int shiftkey = 16;
  static constexpr int controlkey = 17;
  static constexpr int escapekey = 27;

  KeyPoll() { reset(); }
  void reset();  // everything up and clear, as at start-up

  // The window's events, one handler each.
  void keyDownListener(int code);  // code 0..255; others are ignored
  void keyUpListener(int code);
  void activateListener();    // the window gained the focus
  void deactivateListener();  // it lost the focus
  void mouseDownListener();   // left button
  void mouseUpListener();
  void mouserightDownListener();
  void mouserightUpListener();
  void mousemiddleDownListener();
  void mousemiddleUpListener();
  void mousewheelHandler(int delta);  // positive away from the user

  // Routes a window event to its handler; pointer motion, size changes and the
  // close request are not KeyPoll's and are left alone.
  void handle(const platform::windowevent& e);

  bool isDown(unsigned code) const;  // codes past 255 are never down
  // The key at keyboard place `position` (windowevent::position) is down; a tap between two
  // steps reads as down for one step, as with isDown.
  bool isDownAt(unsigned position) const;
  // The left (right) button is held, or was pressed and let go since the last step (a tap):
  // what a held press does, a tap does once.
  bool leftheld() const { return press || click; }
  bool rightheld() const { return rightpress || rightclick; }
  bool isUp(unsigned code) const { return !isDown(code); }
  // A release of all three buttons: every press and click flag false, hasreleased and
  // hasmiddlereleased true (even when nothing was held, so the release handling runs once).
  void releaseall();
  // After each logic step: the one-step click flags of the buttons whose press has
  // been reported are cleared, and keys tapped before the step let go.
  void stepdone();

  std::array<std::uint8_t, 32> states{};        // bit (code & 7) of byte (code >> 3): key code down
  std::array<std::uint8_t, 32> unseen{};        // went down since the last step ended
  std::array<std::uint8_t, 32> releaselater{};  // came up before a step saw them down
  // The same three by keyboard place.
  std::array<std::uint8_t, 32> places{}, placesunseen{}, placesreleaselater{};
  bool press = false, click = false, hasclicked = false, hasreleased = false;
  bool rightpress = false, rightclick = false, hasrightclicked = false;
  bool middlepress = false, middleclick = false, hasmiddleclicked = false, hasmiddlereleased = false;
  int mousewheel = 0;  // delta of the latest wheel event, 0 when none is pending
  bool shiftheld = false;
  bool ctrlheld = false;
};
