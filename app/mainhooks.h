#pragma once
// Where the parts that fill the frame and the input step plug into Main (the
// current tab's controls are rebuilt through control::rebuildtab). The
// toolkit, the editors, the lists, the help tour and the sequencer each set their
// entries at start-up; an entry that is not set is skipped (for the lower half:
// drawn as a plain fill). Interface thread only.
class KeyPoll;

struct mainhooks {
  // ---- Frame, background (drawn during the five frames after an input event) ----
  static inline void (*drawpatterneditor)() = nullptr;      // the lower half while a pattern is selected
  static inline void (*drawarrangementeditor)() = nullptr;  // ARRANGEMENT tab, in this order:
  static inline void (*drawtimeline)() = nullptr;           //   grid, timeline,
  static inline void (*drawpatternmanager)() = nullptr;     //   pattern list (also redrawn as an overlay)
  static inline void (*drawinstrumentlist)() = nullptr;     // INSTRUMENT tab: the list, then the editor
  static inline void (*drawinstrument)() = nullptr;

  // ---- Frame, overlays (every frame) ----
  static inline void (*drawarrangementcursor)() = nullptr;  // playing position and scroll edges
  static inline void (*drawtimeline_cursor)() = nullptr;
  static inline void (*drawpatternmanager_cursor)() = nullptr;
  static inline void (*drawpatterneditor_cursor)() = nullptr;
  static inline void (*drawbuttons)() = nullptr;      // toolkit elements and help windows
  static inline void (*drawlist)() = nullptr;         // the open dropdown lists
  static inline void (*drawexportpanel)() = nullptr;  // a background export's progress
  static inline void (*drawmusicbox)(int x, int y, int pattern) = nullptr;  // a pattern thumbnail

  // ---- Input step stages (numbers as in Main::input) ----
  static inline void (*checkinput)(KeyPoll& key) = nullptr;        // 6: buttons, controls, help windows
  static inline bool (*helpwindowdragged)() = nullptr;             // 6: a help window is being dragged
  static inline bool (*exportpanelclick)(KeyPoll& key) = nullptr;  // 6: the export panel took the click
  static inline void (*hover)(KeyPoll& key) = nullptr;             // 4 and 7: hover results reset, then found
  static inline void (*copypaste)(KeyPoll& key) = nullptr;         // 8
  static inline bool (*ongridcell)() = nullptr;                  // 9: the pattern-editor cursor is on a cell
  static inline void (*patternediting)(KeyPoll& key) = nullptr;  // 9
  static inline bool (*listclick)(KeyPoll& key) = nullptr;    // 9: second list, then first; true when taken
  static inline void (*panelclick)(KeyPoll& key) = nullptr;   // 9: upper panel tabs, then the key column
  static inline void (*heldpress)(KeyPoll& key) = nullptr;    // 9: held, right and middle presses
  static inline void (*dragrelease)(KeyPoll& key) = nullptr;  // 10
  static inline void (*wheel)(KeyPoll& key) = nullptr;        // 11
  static inline void (*keyboard)(KeyPoll& key) = nullptr;     // 12: scrolling, note length, play toggle
  static inline void (*helptour)() = nullptr;                 // 13
  static inline void (*helpcondition_set)(const char* condition) = nullptr;  // an action the tour may await

  // ---- Shell ----
  static inline void (*openfirstrun)() = nullptr;  // the welcome window of the first run
  static inline bool (*musicplaying)() = nullptr;  // the sequencer advances

  static void reset();  // every entry unset (tests)
};

// Sets the pattern editor's and the keyboard shortcuts' entries (app/patterneditorhooks.cpp).
void installpatterneditor();
