#pragma once
// guiclass: the toolkit's one table of elements (buttons, icons, labels, read-outs,
// strips, the slider, scroll-bar buttons and the floating window), how a screen is
// built into it, the per-step hover/click/held-press pass, drawing, the tab
// builders and the button actions.
//
// A screen is never edited in place: every change of tab, pattern, pattern length,
// window size or help page empties the table and builds it again. Because an action
// can rebuild the table in the middle of the input pass, the table is walked by slot
// index with numbuttons read afresh each time.
//
// One declaration, several files: gui/toolkit (table, input, drawing, read-outs),
// gui/tabs (changetab and the tab builders), gui/actions (dobuttonaction).
// Thread rule: interface thread only, inside a logic step or a frame (under the
// audio lock).
#include <array>
#include <string>

#include "gui/toolkit/guibutton.h"

class KeyPoll;

class guiclass {
 public:
  guiclass() = delete;

  static constexpr int maxbuttons = 250;  // the table's capacity
  static std::array<guibutton, maxbuttons> button;
  static int numbuttons;             // every active element lies below this slot
  static int lastbutton;             // slot of the element added last
  static std::string currentbutton;  // action of the element acted on last
  static int highlightflash;         // blink countdown of highlight boxes, logic steps
  static bool overwindow;            // this step the pointer is over the floating window
  static bool windowdrag;            // the floating window is being dragged
  static int windowdx, windowdy;     // pointer within the window when the drag began
  static int windowddx, windowddy;   // the window's movement in the last drag step (old - new)
  static int windowx, windowy, windowwidth, windowheight;  // kept across rebuilds
  static std::string windowtext;                           // the window's title
  static int windowline, windowxoffset, windowyoffset;     // addline's next line and text offsets
  static std::string helpwindow;                           // the open help page, "nothing" when none
  static std::string helpcondition_check, helpcondition_set;
  static bool firstrun;

  // Builds help page `name` into the table; with `initalise` it first sets the window's
  // default place, size and title. False for a name it does not know. Unset: no page is
  // known. The toolkit's call up to the help tour (gui/helptour), which builds its pages
  // with the toolkit: set by Main at start-up to helptour::buildpage (a page builder set
  // already, a test's, is kept), called by changewindow on the interface thread.
  static inline bool (*pagebuilder)(const std::string& name, bool initalise) = nullptr;

  // ---- The table ----
  static void init();  // 250 fresh elements, empty table, help state "nothing"
  // The one routine under every add call; returns the slot.
  static int addguipart(int x, int y, int w, int h, const std::string& contents, const std::string& act = "",
                        const std::string& sty = "normal", int toffset = 0);
  static void addbutton(int x, int y, int w, const std::string& text, const std::string& action,
                        int textoffset = 0, bool towindow = false);
  static void addlogo(int x, int y, bool towindow = false);
  static void addtextlabel(int x, int y, const std::string& text, int col = 2, bool towindow = false);
  static void addcentertextlabel(int x, int y, int w, const std::string& text, int col = 2,
                                 bool towindow = false);
  static void addrighttextlabel(int x, int y, const std::string& text, int col = 2, bool towindow = false);
  static void addblackout(bool towindow = false);
  static void addrect(int x, int y, int w, int h, int col = 1, const std::string& action = "",
                      bool towindow = false);
  static void addhighlight(int x, int y, int w, int h, int col = 1, const std::string& action = "",
                           bool towindow = false);
  static void addleftarrow(int x, int y, const std::string& action, bool towindow = false);
  static void addrightarrow(int x, int y, const std::string& action, bool towindow = false);
  static void adduparrow(int x, int y, const std::string& action, bool towindow = false);
  static void adddownarrow(int x, int y, const std::string& action, bool towindow = false);
  static void addplayarrow(int x, int y, const std::string& action, bool towindow = false);
  static void addpausebutton(int x, int y, const std::string& action, bool towindow = false);
  static void addstopbutton(int x, int y, const std::string& action, bool towindow = false);
  static void addplusbutton(int x, int y, const std::string& action, bool towindow = false);
  static void addminusbutton(int x, int y, const std::string& action, bool towindow = false);
  static void addscrollupbutton(int x, int y, int w, const std::string& action, bool towindow = false);
  static void addscrolldownbutton(int x, int y, int w, const std::string& action, bool towindow = false);
  static void addvariable(int x, int y, const std::string& variable, int col = 0, bool towindow = false);
  static void addhorizontalslider(int x, int y, int w, const std::string& variable, bool towindow = false);
  static void addtutorialimage(int x, int y, int img, bool towindow = false);
  static void addwindow(int x, int y, int w, int h, const std::string& text);  // only while a page is open
  static void addline(const std::string& line, const std::string& high = "", const std::string& high2 = "");
  static void addcontrol(int x, int y, const std::string& type);  // a composite control by name

  static void deleteall(const std::string& t = "");  // every element, or those of style t
  static void clear() { deleteall(); }
  static bool buttonexists(const std::string& t);
  static int findbuttonbyaction(const std::string& t);  // first slot with action t, 0 when none
  static void selectbutton(const std::string& t);       // performs action t as a click would
  static void cleanup();                                // numbuttons lowered past unused top slots

  // ---- Per step and per frame ----
  static void checkinput(KeyPoll& key);
  static void drawbuttons();
  // The text a read-out shows for value `name` ("" for a value outside its table).
  static std::string readout(const std::string& name);

  // ---- Tabs, help pages and actions ----
  static void changetab(int t);  // rebuilds the table for tab t; currenttab is not changed
  static void changewindow(const std::string& winname, bool initalise = true);
  static void dobuttonaction(int i);
  static void dobuttonmoveaction(int i);

  static void reset();  // everything back to the start-up state (tests)

 private:
  static inline bool tablemade = false;         // init has run once
  static void windowmove(int i, KeyPoll& key);  // one drag step of the frame in slot i
  static void drawelement(guibutton& b);
};
