/*
 * Refills one table element in place for reuse, setting each field except mouseover, which keeps
 * its previous value.
 */
#include "gui/toolkit/guibutton.h"

void guibutton::init(int x, int y, int w, int h, const std::string& contents, const std::string& act,
                     const std::string& sty) {
  position = {x, y, w, h};
  text = contents;
  action = act;
  style = sty;
  visable = true;
  active = true;
  moveable = false;
  onwindow = false;
  textoffset = 0;
  pressed = 0;
}
