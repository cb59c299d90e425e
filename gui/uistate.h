#pragma once
// uistate: interface state that the song model neither reads nor keeps: the two dropdown
// lists of the interface. The pointer, key, drag and hover fields that the editors share
// keep their names and places on control (model/control.h), plain values that name no
// type of the interface. Interface thread only, inside logic steps and frames.
#include "gui/lists/listclass.h"

struct uistate {
  uistate() = delete;
  static listclass list;        // the dropdown list; control::filllist makes its rows
  static listclass secondlist;  // the second level of the General MIDI menu
};
