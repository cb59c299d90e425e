/*
 * Keeps a dropdown's rows and its box: rows are added first and init then measures them, so a row
 * added later leaves the size stale until the next init.
 */
#include "gui/lists/listclass.h"

#include <algorithm>

#include "render/gfx.h"

void listclass::clear() {
  numitems = 0;
  active = false;
  x = y = 0;
  w = h = 0;
  type = 0;
  selection = -1;
}

void listclass::init(int xp, int yp) {
  x = xp;
  y = yp;
  active = true;
  getwidth();
  h = numitems * gfx::linesize;
}

void listclass::getwidth() {
  int widest = 0;
  for (int i = 0; i < numitems; i++) widest = std::max(widest, gfx::len(item[size_t(i)]));
  w = widest + 10;
}

void listclass::additem(const std::string& text) {
  if (numitems >= maxitems) return;
  item[size_t(numitems++)] = text;
}
