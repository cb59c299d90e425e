// guiclass::dobuttonaction: what a click on an element does, by the element's action
// string. Each action is one row of a table; the help tour's numbered pages are
// matched by their name's pattern after it.
#include <algorithm>
#include <string>
#include <string_view>

#include "files/recentsongs.h"
#include "gui/arrangement/followplay.h"
#include "gui/helptour/recoverydialog.h"
#include "gui/lists/lists.h"
#include "gui/patterneditor/keyboardpiano.h"
#include "gui/patterneditor/liverecord.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/toolkit/guiclass.h"
#include "midi/midicontrol.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

namespace {

void rebuild() { guiclass::changetab(control::currenttab); }

void showpage(const std::string& page) {
  guiclass::changewindow(page);
  control::changetab(control::currenttab);
  control::clicklist = true;
}

void setboxcount(int t) {
  songedit::setpatternlength(t);
  patterneditor::updateboxsize();
  rebuild();
}

// The guide's first page works on a pattern: the first one, or a new one when the
// song has none. It never replaces the song the user has.
void selectapattern() {
  if (control::currentbox > -1) return;
  if (control::numboxes <= 0) songedit::addpattern();
  if (control::numboxes > 0) control::changemusicbox(0);
}

// "help2" ... "help18" and "advancedhelp2" ... "advancedhelp9".
bool tourpage(const std::string& a) {
  // The prefix must stand at the very start, so "help" does not match "advancedhelp3", and
  // "helptab" fails the digit test. Page 1 of each tour is outside the ranges because
  // dobuttonaction gives it a branch of its own.
  const auto numbered = [&a](const std::string& prefix, int first, int last) {
    if (a.rfind(prefix, 0) != 0 || a.size() == prefix.size()) return false;
    const std::string digits = a.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // At least one digit and at most two remain after this, so stoi can neither throw nor
    // overflow.
    if (digits.size() > 2) return false;
    const int n = std::stoi(digits);
    return n >= first && n <= last;
  };
  return numbered("help", 2, 18) || numbered("advancedhelp", 2, 9);
}

// The click an action answers: the element's slot (read it before anything rebuilds
// the table) and its action string.
struct clicked {
  int slot;
  const std::string& action;
};

using actionfn = void (*)(const clicked& c);

struct buttonaction {
  std::string_view name;
  actionfn run;
};

template <int tab>
void totab(const clicked& /*c*/) {
  control::changetab(tab);
}

// A list button: the list opens at its own place (gui/lists/openlist.cpp).
template <int type>
void opens(const clicked& /*c*/) {
  openlist(type);
}

// The logo stays down while the song plays.
void logo(const clicked& c) {
  if (!control::musicplaying) guiclass::button[size_t(c.slot)].pressed = 0;
}

void recentlist(const clicked& /*c*/) {
  if (recentsongs::list().empty())
    control::showmessage("NO RECENT SONGS");
  else
    openlist(control::LIST_RECENT);
}

// The new pattern is selected, as a click on it in the list would.
void addnewpattern(const clicked& /*c*/) {
  if (songedit::addpattern()) {
    control::patternmanagerview = std::max(control::numboxes - 6, 0);
    control::changemusicbox(control::numboxes - 1);
  }
  guiclass::helpcondition_set = "addnew_pattern";
}

void changescale(const clicked& /*c*/) {
  gfx::cyclescalemode(control::fullscreen);
  control::forceresize = true;
  control::clicklist = true;
  guiclass::changetab(control::MENUTAB_ADVANCED);
}

// The tour's first pages open over the FILE tab.
void firsttourpage(const clicked& c) {
  if (c.action == "help1") selectapattern();
  control::currenttab = control::MENUTAB_FILE;
  showpage(c.action);
}

const buttonaction actions[] = {
    {"filetab", totab<control::MENUTAB_FILE>},
    {"arrangementstab", totab<control::MENUTAB_ARRANGEMENT>},
    {"instrumentstab", totab<control::MENUTAB_INSTRUMENT>},
    {"advancedtab", totab<control::MENUTAB_ADVANCED>},
    {"creditstab", totab<control::MENUTAB_CREDITS>},
    {"helptab", totab<control::MENUTAB_HELP>},
    {"newsong", [](const clicked&) { songedit::newsong(); }},
    {"logo", logo},
    {"play",
     [](const clicked&) {
       if (!control::musicplaying) control::startmusic();
     }},
    {"pause",
     [](const clicked&) {
       if (control::musicplaying) control::pausemusic();
     }},
    {"stop",
     [](const clicked&) {
       if (control::musicplaying) control::stopmusic();
     }},
    {"recentlist", recentlist},
    {"exportlist", opens<control::LIST_EXPORTS>},
    {"loadvebo", [](const clicked&) { control::loadvebo(); }},
    {"savevebo", [](const clicked&) { control::savevebo(); }},
    {"barcountdown", [](const clicked&) { songedit::setbeatdivision(std::max(control::barcount - 1, 1)); }},
    {"barcountup",
     [](const clicked&) {
       songedit::setbeatdivision(std::min(control::barcount + 1, control::maxboxcount));
     }},
    {"boxcountdown", [](const clicked&) { setboxcount(std::max(control::boxcount - 1, 1)); }},
    {"boxcountup",
     [](const clicked&) { setboxcount(std::min(control::boxcount + 1, control::maxboxcount)); }},
    {"bpmdown", [](const clicked&) { songedit::settempo(control::bpm - 5); }},
    {"bpmup", [](const clicked&) { songedit::settempo(control::bpm + 5); }},
    {"bufferlist", opens<control::LIST_BUFFERSIZE>},
    {"mastervolumeup", [](const clicked&) { control::setmastervolume(control::mastervolume + 1); }},
    {"mastervolumedown", [](const clicked&) { control::setmastervolume(control::mastervolume - 1); }},
    {"swingup", [](const clicked&) { songedit::setswing(control::swing + 1); }},
    {"swingdown", [](const clicked&) { songedit::setswing(control::swing - 1); }},
    {"effectslist", opens<control::LIST_EFFECTS>},
    {"addnewinstrument",
     [](const clicked&) {
       if (songedit::addinstrument()) guiclass::helpcondition_set = "addnew_instrument";
     }},
    {"addnewpattern", addnewpattern},
    {"followplayback",
     [](const clicked&) {
       followplay::toggle();
       rebuild();
     }},
    {"keyboardpiano", [](const clicked&) { keyboardpiano::toggle(); }},
    {"recordnotes", [](const clicked&) { liverecord::toggle(); }},
    {"footer_instrumentlist", opens<control::LIST_SELECTINSTRUMENT>},
    {"footer_scalelist", opens<control::LIST_SCALE>},
    {"footer_keylist", opens<control::LIST_KEY>},
    {"transposeup", [](const clicked&) { songedit::transpose(1); }},
    {"transposedown", [](const clicked&) { songedit::transpose(-1); }},
    {"nextinstrument", [](const clicked&) { songedit::nextvoice(); }},
    {"previousinstrument", [](const clicked&) { songedit::previousvoice(); }},
    {"loadmidi", [](const clicked&) { midicontrol::openfile(); }},
    {"changescale", changescale},
    {"recoveryyes", [](const clicked&) { recoverydialog::answer(true); }},
    {"recoveryno", [](const clicked&) { recoverydialog::answer(false); }},
    {"closewindow", [](const clicked&) { showpage("nothing"); }},
    {"endhelp", [](const clicked&) { showpage("nothing"); }},
    {"help1", firsttourpage},
    {"advancedhelp1", firsttourpage},
};

}  // namespace

void guiclass::dobuttonaction(int i) {
  helpcondition_set = "nothing";
  currentbutton = button[size_t(i)].action;
  button[size_t(i)].press();
  const std::string a = currentbutton;  // the table may be rebuilt below
  for (const buttonaction& row : actions) {
    if (row.name == a) {
      row.run({i, a});
      return;
    }
  }
  if (tourpage(a)) showpage(a);
}
