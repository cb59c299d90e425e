#pragma once
// The keyboard shortcuts acting on the flags that Main::generickeypoll sets each input
// step: the view keys with their repeat delay (stage 12), the play toggle, the zoom keys
// (stage 11) and the bar copy and paste keys (stage 8). Interface thread only.
class KeyPoll;

class shortcuts {
 public:
  static constexpr int keyc = 67, keyv = 86, keycontrol = 17, keycommand = 15;
  static constexpr int keys = 83, keyy = 89, keyz = 90;
  static constexpr int repeatdelay = 2;  // steps a held key waits between acts: it acts every third step
  static constexpr int zoomline = 200;   // the mouse at or above this y: Shift with arrows zooms

  // Stage 12: Down/Up (or S/W) scroll the pattern's rows, Left/Right (A/D) the arrangement,
  // with Shift they change the note length; then the filter row hides once Down is up, and
  // Space or Enter starts or stops the music.
  static void keyboard(KeyPoll& key);
  // Stage 11: Shift with an arrow key, the mouse over the upper panel: arrangement zoom.
  static void zoomkeys(KeyPoll& key);
  // Stage 8: Ctrl+C copies the loop's bars, Ctrl+V pastes them at the hovered timeline column.
  static void copypaste(KeyPoll& key);

  // Stage 8: Ctrl+Z undoes the last edit, Ctrl+Shift+Z and Ctrl+Y redo it; each shows
  // the pattern and tab the edit was made in and says so on the status line.
  static void historykeys(KeyPoll& key);
  static inline bool historykeyheld = false;  // Z or Y acted; waits until both are up
  // Stage 8: Ctrl+S saves to the song's own file, or asks for a name when it has
  // none; Ctrl+Shift+S always asks.
  static void savekeys(KeyPoll& key);
  static inline bool savekeyheld = false;  // S acted; waits until it is up
};
