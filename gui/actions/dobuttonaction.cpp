// guiclass: what a click on an element does (dobuttonaction) and what a held press
// near a moveable element does (dobuttonmoveaction), by the element's action string.
#include <algorithm>
#include <string>

#include "files/recentsongs.h"
#include "gui/actions/seams.h"
#include "gui/arrangement/followplay.h"
#include "gui/helptour/recoverydialog.h"
#include "gui/patterneditor/keyboardpiano.h"
#include "gui/patterneditor/liverecord.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

void guiseams::reset() {
  openlist = nullptr;
  listisopen = nullptr;
  openmidi = nullptr;
}

namespace {

int margin() { return (gfx::screenwidth - 768) / 4; }

void rebuild() { guiclass::changetab(control::currenttab); }

void showpage(const std::string& page) {
  guiclass::changewindow(page);
  control::changetab(control::currenttab);
  control::clicklist = true;
}

void closepage() { showpage("nothing"); }

void openlist(int type, int x, int y) {
  if (guiseams::openlist != nullptr) guiseams::openlist(type, x, y);
}

// A footer list of n rows stands on the footer and grows upward.
void openfooterlist(int type, int x, int n) {
  openlist(type, x, gfx::screenheight - gfx::linesize - n * gfx::linesize);
}

musicphraseclass* currentpattern() {
  const int box = control::currentbox;
  if (box < 0 || box >= control::maxpatterns) return nullptr;
  return &control::musicbox[size_t(box)];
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

bool tabaction(const std::string& a) {
  static const std::pair<const char*, int> tabs[] = {{"filetab", control::MENUTAB_FILE},
                                                     {"arrangementstab", control::MENUTAB_ARRANGEMENT},
                                                     {"instrumentstab", control::MENUTAB_INSTRUMENT},
                                                     {"advancedtab", control::MENUTAB_ADVANCED},
                                                     {"creditstab", control::MENUTAB_CREDITS},
                                                     {"helptab", control::MENUTAB_HELP}};
  for (const auto& [name, tab] : tabs) {
    if (a == name) {
      control::changetab(tab);
      return true;
    }
  }
  return false;
}

// "help2" ... "help18" and "advancedhelp2" ... "advancedhelp9".
bool tourpage(const std::string& a) {
  const auto numbered = [&a](const std::string& prefix, int first, int last) {
    if (a.rfind(prefix, 0) != 0 || a.size() == prefix.size()) return false;
    const std::string digits = a.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    if (digits.size() > 2) return false;
    const int n = std::stoi(digits);
    return n >= first && n <= last;
  };
  return numbered("help", 2, 18) || numbered("advancedhelp", 2, 9);
}

}  // namespace

void guiclass::dobuttonaction(int i) {
  helpcondition_set = "nothing";
  currentbutton = button[i].action;
  button[i].press();
  const std::string a = currentbutton;  // the table may be rebuilt below
  const int m = margin(), sw = gfx::screenwidth, ls = gfx::linespacing;

  if (tabaction(a)) return;
  if (a == "newsong") {
    songedit::newsong();
  } else if (a == "logo") {
    if (!control::musicplaying) button[i].pressed = 0;
  } else if (a == "play") {
    if (!control::musicplaying) control::startmusic();
  } else if (a == "pause") {
    if (control::musicplaying) control::pausemusic();
  } else if (a == "stop") {
    if (control::musicplaying) control::stopmusic();
  } else if (a == "recentlist") {
    if (recentsongs::list().empty())
      control::showmessage("NO RECENT SONGS");
    else
      openlist(control::LIST_RECENT, 290 + m, 6 * ls + 30);
  } else if (a == "exportlist") {
    openlist(guiseams::LIST_EXPORTS, sw - 170 - m, 4 * ls - 14);
  } else if (a == "loadvebo") {
    control::loadvebo();
  } else if (a == "savevebo") {
    control::savevebo();
  } else if (a == "barcountdown") {
    songedit::setbeatdivision(std::max(control::barcount - 1, 1));
  } else if (a == "barcountup") {
    songedit::setbeatdivision(std::min(control::barcount + 1, control::maxboxcount));
  } else if (a == "boxcountdown") {
    setboxcount(std::max(control::boxcount - 1, 1));
  } else if (a == "boxcountup") {
    setboxcount(std::min(control::boxcount + 1, control::maxboxcount));
  } else if (a == "bpmdown") {
    songedit::settempo(control::bpm - 5);
  } else if (a == "bpmup") {
    songedit::settempo(control::bpm + 5);
  } else if (a == "bufferlist") {
    openlist(guiseams::LIST_BUFFERSIZE, 210, 4 * ls + 4);
  } else if (a == "mastervolumeup") {
    control::setmastervolume(control::mastervolume + 1);
  } else if (a == "mastervolumedown") {
    control::setmastervolume(control::mastervolume - 1);
  } else if (a == "swingup") {
    songedit::setswing(control::swing + 1);
  } else if (a == "swingdown") {
    songedit::setswing(control::swing - 1);
  } else if (a == "effectslist") {
    openlist(guiseams::LIST_EFFECTS, sw - 280 - m, 4 * ls - 3);
  } else if (a == "addnewinstrument") {
    if (songedit::addinstrument()) helpcondition_set = "addnew_instrument";
  } else if (a == "addnewpattern") {
    // The new pattern is selected, as a click on it in the list would.
    if (songedit::addpattern()) {
      control::patternmanagerview = std::max(control::numboxes - 6, 0);
      control::changemusicbox(control::numboxes - 1);
    }
    helpcondition_set = "addnew_pattern";
  } else if (a == "followplayback") {
    followplay::toggle();
    rebuild();
  } else if (a == "keyboardpiano") {
    keyboardpiano::toggle();
  } else if (a == "recordnotes") {
    liverecord::toggle();
  } else if (a == "footer_instrumentlist") {
    openfooterlist(guiseams::LIST_SELECTINSTRUMENT, 20, control::numinstrument);
  } else if (a == "footer_scalelist") {
    openfooterlist(guiseams::LIST_SCALE, sw - 360, control::numscales);
  } else if (a == "footer_keylist") {
    openfooterlist(guiseams::LIST_KEY, sw - 60, 12);
  } else if (a == "transposeup" || a == "transposedown") {
    songedit::transpose(a == "transposeup" ? 1 : -1);
  } else if (a == "nextinstrument") {
    songedit::nextvoice();
  } else if (a == "previousinstrument") {
    songedit::previousvoice();
  } else if (a == "loadmidi") {
    if (guiseams::openmidi != nullptr) guiseams::openmidi();
  } else if (a == "changescale") {
    gfx::cyclescalemode(control::fullscreen);
    control::forceresize = true;
    control::clicklist = true;
    changetab(control::MENUTAB_ADVANCED);
  } else if (a == "recoveryyes" || a == "recoveryno") {
    recoverydialog::answer(a == "recoveryyes");
  } else if (a == "closewindow" || a == "endhelp") {
    closepage();
  } else if (a == "help1") {
    selectapattern();
    control::currenttab = control::MENUTAB_FILE;
    showpage(a);
  } else if (a == "advancedhelp1") {
    control::currenttab = control::MENUTAB_FILE;
    showpage(a);
  } else if (tourpage(a)) {
    showpage(a);
  }
}

void guiclass::dobuttonmoveaction(int i) {
  currentbutton = button[i].action;
  const std::string a = currentbutton;
  const rectclass r = button[i].position;
  const int mx = control::mx, my = control::my;

  if (a == "window") {
    const bool titlestrip = mx >= r.x && mx < r.x + r.w && my >= r.y && my <= r.y + 22;
    if (!titlestrip || control::dragaction != 0 || windowdrag) return;
    if (mx >= r.x + r.w - 20) {
      changewindow("nothing");
      changetab(control::currenttab);
      control::clicklist = true;
    } else {
      windowdrag = true;
      windowdx = mx - r.x;
      windowdy = my - r.y;
    }
  } else if (a == "currenteffect") {
    if (mx >= r.x - 25 && mx < r.x + r.w + 20 && my >= r.y - 24 && my <= r.y + gfx::buttonheight + 24) {
      songedit::seteffectstrength(std::clamp(mx - (r.x + 5), 0, r.w));
    }
  } else if (a == "notescrollup" || a == "notescrolldown") {
    if (mx < r.x || mx >= r.x + r.w || my < r.y || my > r.y + r.h) return;
    button[i].pressed = 2;
    musicphraseclass* p = currentpattern();
    if (p == nullptr) return;
    if (a == "notescrollup")
      p->start = std::min(p->start + 1, control::pianorollsize - gfx::notesonscreen);
    else
      p->start = std::max(p->start - 1, 0);
  }
}
