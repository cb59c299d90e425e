#pragma once
// Where the INSTRUMENT tab's upper panel puts its parts on a screen `width` logical
// pixels wide, for the drawing and the input alike: what is painted and what a press
// there hits, side by side. A hit area can reach past what is painted (the pad takes
// presses from the list's edge on and from just under the selectors).
// Interface thread only.
#include "gui/instrumenteditor/instrumenteditor.h"
#include "gui/toolkit/hitrect.h"
#include "render/gfx.h"

struct instrumentlayout {
  static constexpr int rowheight = 24;  // a list slot

  rectclass panel;                  // the upper panel; presses count strictly inside its top and bottom edges
  rectclass list;                   // the slot list at the left; its width is where presses hover a slot
  rectclass editor;                 // the current instrument's part, right of the list
  rectclass category;               // the category selector, as drawn
  rectclass voice;                  // the voice selector, as drawn
  rectclass categoryhit, voicehit;  // where a click opens their lists
  rectclass pad, slider;            // the striped filter pad and volume slider, as drawn
  rectclass padhit, sliderhit;      // where a held press sets them

  bool inpanel(int y) const { return y > panel.y && y < panel.y + panel.h; }
  rectclass listrow(int slot) const;  // slot 0 to 6 of the list, as drawn
  int listslotat(int y) const;        // the slot a pointer at y hovers, -1 past the last

  filterpoint padvalue(int x, int y) const;  // cutoff 0 to 128 across, resonance 0 to 9 down
  int slidervalue(int y) const;              // volume 0 to 256, the top loudest
  // Top-left corners of the 20 x 20 markers that show those values.
  int padmarkerx(int cutoff) const;
  int padmarkery(int resonance) const;
  int slidermarkery(int volume) const;

  int travelx = 0;  // the pad marker's travel over the cutoff range: width - 368
};

instrumentlayout layoutinstrument(int width);
