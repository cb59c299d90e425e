#pragma once
// The seven-slot columns of the pattern list and the instrument list: slot 0
// shows an up arrow once the column has scrolled, slot 6 a down arrow while
// entries lie below it, the others show entries view + slot.
constexpr int columnslots = 7;

// A click on `slot` of a column of `count` entries whose first slot shows entry
// `view`: scrolls by one at an arrow and gives -1, else the entry clicked (-1 past the end).
inline int slotclick(int slot, int& view, int count) {
  if (slot == 0 && view > 0) {
    view--;
    return -1;
  }
  if (slot == columnslots - 1 && view + columnslots - 1 < count) {
    view++;
    return -1;
  }
  return view + slot < count ? view + slot : -1;
}
