/*
 * Keeps the order table behind range checks. Setting an entry changes neither songLength nor the
 * pattern list, so a pattern may be ordered before it is added.
 */
#include "trackermodule/xmsong.h"

#include <cstddef>

XMSong::XMSong() : trackerName_("FastTracker v2.00   ") {}

bool XMSong::setPatternOrder(int position, int pattern) {
  if (position < 0 || position >= XMFormat::orderEntries) return false;
  if (pattern < 0 || pattern >= XMFormat::maxPatterns) return false;
  order_[static_cast<std::size_t>(position)] = static_cast<uint8_t>(pattern);
  return true;
}

int XMSong::patternOrder(int position) const {
  if (position < 0 || position >= XMFormat::orderEntries) return -1;
  return order_[static_cast<std::size_t>(position)];
}
