// The editors' and lists' entries in Main's hooks. Stages that the pattern editor
// shares (hover, the grid-cell test, the upper-panel click, held presses, the
// release, the wheel) keep the entry installed before and call it in its place of
// the stage. The copy and paste keys are the shortcuts' (gui/shortcuts); the
// timeline tells them which column the mouse is over.
#include "app/arrangementhooks.h"

#include "app/mainhooks.h"
#include "gui/arrangement/arrangement.h"
#include "gui/instrumenteditor/instrumenteditor.h"
#include "gui/lists/listclass.h"
#include "gui/lists/lists.h"
#include "gui/shortcuts/shortcuts.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

using keystage = void (*)(KeyPoll&);

keystage previoushover = nullptr, previouspanelclick = nullptr, previousheld = nullptr;
keystage previousrelease = nullptr, previouswheel = nullptr;
bool (*previousongrid)() = nullptr;

bool inupperpanel() { return control::my > 20 && control::my < 220; }

// Another part that also keeps the entry before its own can end up wrapping ours
// after a second start-up; a stage that meets itself again returns at once, so
// each part still runs once per step.
class oncepercall {
 public:
  explicit oncepercall(bool& inside) : inside_(inside), first_(!inside) { inside_ = true; }
  ~oncepercall() {
    if (first_) inside_ = false;
  }
  oncepercall(const oncepercall&) = delete;
  oncepercall& operator=(const oncepercall&) = delete;
  bool again() const { return !first_; }

 private:
  bool& inside_;
  bool first_;
};

bool inhover = false, inpanelclick = false, inheld = false, inrelease = false, inwheel = false;

// The timeline column under the mouse for the paste key; none past the bar table's end.
int pastecolumn() { return barofcolumn(control::timelinecurx) == nobar ? -1 : control::timelinecurx; }

// 4 and 7: every hover result reset; with a list open only its row is found.
void hoverstage(KeyPoll& key) {
  const oncepercall guard(inhover);
  if (guard.again()) return;
  control::arrangecurx = control::arrangecury = -1;
  control::timelinecurx = control::patterncury = control::instrumentcury = -1;
  control::list.selection = control::secondlist.selection = -1;
  if (listopen()) {
    listhover();
    return;
  }
  if (previoushover) previoushover(key);
  arrangementhover();
  instrumenthover();
}

// While a list is open the pattern editor takes no clicks: they go to the list.
bool ongridstage() { return !listopen() && previousongrid && previousongrid(); }

void panelclickstage(KeyPoll& key) {
  const oncepercall guard(inpanelclick);
  if (guard.again()) return;
  const int tab = control::currenttab;
  if (inupperpanel() && (tab == control::MENUTAB_ARRANGEMENT || tab == control::MENUTAB_INSTRUMENT)) {
    if (control::clicklist) return;
    arrangementclick(key);
    instrumentclick(key);
  } else if (previouspanelclick) {
    previouspanelclick(key);
  }
}

void heldstage(KeyPoll& key) {
  const oncepercall guard(inheld);
  if (guard.again()) return;
  if (previousheld) previousheld(key);
  arrangementheld(key);
  instrumentheld(key);
}

// The release marks stay for the drag's end whatever the stage before did with them.
void releasestage(KeyPoll& key) {
  const oncepercall guard(inrelease);
  if (guard.again()) return;
  const bool left = key.hasreleased, middle = key.hasmiddlereleased;
  if (previousrelease) previousrelease(key);
  key.hasreleased = left;
  key.hasmiddlereleased = middle;
  arrangementrelease(key);
}

void wheelstage(KeyPoll& key) {
  const oncepercall guard(inwheel);
  if (guard.again()) return;
  if (previouswheel) previouswheel(key);
  arrangementwheel(key);  // only with the mouse over the upper panel
}

void drawthumbnail(int x, int y, int pattern) { drawmusicbox(x, y, pattern); }

// An entry of ours alone; one set already (a test's stand-in) is kept.
template <typename F>
void fill(F& hook, F ours) {
  if (hook == nullptr) hook = ours;
}

template <typename F>
void wrap(F& hook, F& previous, F ours) {
  if (hook == ours) return;  // installed already: keep the one chain
  previous = hook;
  hook = ours;
}

}  // namespace

void installarrangement() {
  resetarrangement();
  resetlists();
  fill(mainhooks::drawarrangementeditor, &drawarrangementeditor);
  fill(mainhooks::drawtimeline, &drawtimeline);
  fill(mainhooks::drawpatternmanager, &drawpatternmanager);
  fill(mainhooks::drawinstrumentlist, &drawinstrumentlist);
  fill(mainhooks::drawinstrument, &drawinstrument);
  fill(mainhooks::drawarrangementcursor, &drawarrangementcursor);
  fill(mainhooks::drawtimeline_cursor, &drawtimeline_cursor);
  fill(mainhooks::drawpatternmanager_cursor, &drawpatternmanager_cursor);
  fill(mainhooks::drawlist, &drawlist);
  fill(mainhooks::drawmusicbox, &drawthumbnail);
  fill(mainhooks::listclick, &listclick);
  wrap(mainhooks::hover, previoushover, &hoverstage);
  wrap(mainhooks::ongridcell, previousongrid, &ongridstage);
  wrap(mainhooks::panelclick, previouspanelclick, &panelclickstage);
  wrap(mainhooks::heldpress, previousheld, &heldstage);
  wrap(mainhooks::dragrelease, previousrelease, &releasestage);
  wrap(mainhooks::wheel, previouswheel, &wheelstage);
  shortcuts::timelinecolumn = &pastecolumn;
}
