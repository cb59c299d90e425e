#pragma once
// The pattern editor: the piano roll of the selected pattern in the lower half of the
// screen. Rows follow the pattern's key and scale through control's piano roll, or are
// the drums of its kit; the left button paints notes of control::notelength steps, the
// right button (or Ctrl with the left) erases, the key column previews a row, and the
// hidden row under the lowest pitch switches the pattern's filter recording.
//
// Row i of the grid (i = 0 at the bottom, under the footer) lies at y = H - 20 - 20 i and
// shows roll index start + i - 1 of the pattern; index -1 is the filter row.
//
// Interface thread only (logic steps and frames, under the audio lock).
class KeyPoll;

class patterneditor {
 public:
  static constexpr int top = 220;      // the first pixel below the upper panel
  static constexpr int keywidth = 40;  // the key column of a pattern a voice plays, x = 0 to 40
  // The key column of a kit pattern, wide enough for drum names such as "Closed Hi-Hat";
  // its steps are narrower, so that the grid still ends where a voice pattern's does.
  static constexpr int drumkeywidth = 104;
  // The key column's width for the current pattern: drumkeywidth for a kit, else keywidth.
  // Every x of the grid, its cursor and its hit test starts from here.
  static int keycolumn();
  static constexpr int rowheight = 20;  // one row of the roll
  static constexpr int filterrow = -1;  // roll index of the filter-recording row

  // boxsize and barsize from the window width, doublesize and barcount.
  static void updateboxsize();

  // Background: grid, labels, octave marks and notes.
  static void drawpatterneditor();
  // Every frame: the playing position and the outline under the mouse.
  static void drawpatterneditor_cursor();

  // Input stages. hover: the cell (cursorx, cursory) and key-column row (notey) under the
  // mouse, -1 when none. ongridcell: the mouse is on a cell. patternediting: painting and
  // erasing on that cell. keycolumnclick: the preview of a clicked key-column row, true
  // when the click was there. wheel: note length below the upper panel.
  static void hover(KeyPoll& key);
  static bool ongridcell();
  static void patternediting(KeyPoll& key);
  static bool keycolumnclick(KeyPoll& key);
  static void wheel(KeyPoll& key);

  // The rows scroll up one (Up key, scroll-up button): start + 1 while that stays within
  // the roll (pianorollsize - notesonscreen) and, for a kit pattern when `kitlimit`, within
  // size - 12 of the kit. A view that is already past those limits stays where it is.
  static void scrollup(bool kitlimit);
  // Down key: start - 1, not below -1 (the filter row).
  static void scrolldown();
};
