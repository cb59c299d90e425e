#pragma once
// guibutton: one element of the toolkit's table: a push button, an icon, a label,
// a read-out, a strip, the slider, a scroll-bar button, the logo, a help picture, a
// highlight box or the floating window's frame. Interface thread only.
#include <string>

#include "render/gfx.h"

class guibutton {
 public:
  // The rectangle, text, action and kind; visable and active set; moveable,
  // onwindow, textoffset and pressed cleared.
  void init(int x, int y, int w, int h, const std::string& contents, const std::string& act = "",
            const std::string& sty = "normal");
  void press() { pressed = 6; }  // starts the press animation

  rectclass position;  // hit box and drawing place, logical pixels; labels and read-outs keep
                       // their palette colour in w and 0 in h
  std::string text;    // caption, label text or window title
  std::string action;  // what a click performs; "" inert; "window" for the window frame; the
                       // value's name for a read-out or the slider
  std::string style;   // the element's kind ("normal", "textlabel", "variable", ...)
  bool visable = false;
  bool mouseover = false;
  bool active = false;    // the slot is in use
  bool moveable = false;  // also reacts to a held press near it
  bool onwindow = false;  // belongs to the floating window and moves with it
  int pressed = 0;        // press animation, in drawn frames
  int textoffset = 0;     // caption shift (push button), palette entry (strip, highlight) or
                          // picture number (help picture)
};
