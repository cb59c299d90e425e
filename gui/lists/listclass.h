#pragma once
// listclass: one dropdown list, a column of text rows drawn over everything else,
// opened at a place by init and closed by a choice or a click elsewhere. The
// interface holds two (uistate::list and uistate::secondlist, gui/uistate.h); what
// the rows are is set by control::filllist. Interface thread only.
#include <array>
#include <string>

class listclass {
 public:
  static constexpr int maxitems = 30;

  listclass() { clear(); }

  void clear();                           // no rows, closed, at (0, 0), no selection
  void init(int xp, int yp);              // opens the list with its first row's corner at (xp, yp)
  void close() { active = false; }        // the rows and the type stay
  void getwidth();                        // w = the widest row in use, in pixels, + 10
  void additem(const std::string& text);  // appends a row; ignored once all 30 are in use

  int numitems = 0;  // rows in use
  bool active = false;
  int x = 0, y = 0;    // top-left corner of the rows, logical pixels
  int w = 0, h = 0;    // width, and height numitems x linesize
  int type = 0;        // control::LIST_...
  int selection = -1;  // row under the mouse in this input step, -1 when none
  std::array<std::string, maxitems> item;
};
