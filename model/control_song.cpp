// Start-up, NEW SONG and the song-wide settings of control.
#include <algorithm>

#include "model/control.h"

namespace {

template <typename... A>
void callhook(void (*hook)(A...), A... a) {
  if (hook != nullptr) hook(a...);
}

constexpr int defaultbpm = 120;
constexpr int defaultboxcount = 16;
constexpr int defaultbarcount = 4;
constexpr int widepattern = 16;  // longer patterns need the 32-column editor

}  // namespace

void control::defaultsettings() {
  bpm = defaultbpm;
  setboxcount(defaultboxcount);
  barcount = defaultbarcount;
  effecttype = 0;
  effectvalue = 0;
}

void control::defaultsong() {
  defaultsettings();
  swing = 0;
  patternmanagerview = 0;
  looptime = 0;
  barposition = 0.0;

  // Slot 0 is the piano; the others wait, each with a voice of its own, for
  // the user to add them.
  freshslot(0, 0);
  for (int t = 1; t < maxinstruments; ++t) freshslot(t, randomrow());
  voicelist.index = 0;
  numinstrument = 1;
  instrumentmanagerview = 0;

  // Patterns no song has used are still as built: left alone, their memory is never touched.
  static constexpr musicphraseclass blank{};
  for (auto& p : musicbox)
    if (p != blank) p.clear();
  numboxes = 1;

  arrange.clear();
  arrange.addpattern(0, 0, 0);

  setscale(SCALE_NORMAL);
  key = 0;
  updatepianoroll();
  musicbox[0].start = scalesize * 3;

  currentbox = 0;
  notelength = 1;
  currentinstrument = 0;
}

void control::init() {
  startup = 0;  // until the song state is ready
  buildtables();
  looptime = 0;
  for (int t = 0; t < drumkitclass::numkits; ++t) createdrumkit(t);
  defaultsong();

  callhook(startsound);

  startup = 1;
  if (invokefile != "null" && loadinvokefile != nullptr) {
    const std::string path = invokefile;
    invokefile = "null";  // loaded once; later hand-overs load at once
    loadinvokefile(path);
  }
}

void control::newsong() {
  if (nowexporting) {
    showmessage(exportingmessage);
    return;
  }
  callhook(showfiletab);

  defaultsettings();
  callhook(applyeffect);
  callhook(applytempo);

  arrange.clear();
  musicbox[0].clear();
  currentbox = 0;
  changekey(0);
  changescale(SCALE_NORMAL);

  arrange.addpattern(0, 0, 0);
  numboxes = 1;
  numinstrument = 1;
  currentinstrument = 0;
  instrumentmanagerview = 0;
  patternmanagerview = 0;

  freshslot(0, 0);

  showmessage("NEW SONG CREATED");
}

void control::setboxcount(int t) {
  boxcount = std::clamp(t, 1, maxboxcount);
  doublesize = boxcount > widepattern;
}

void control::showmessage(std::string_view text) {
  message = text;
  messagedelay = messageshowing;
}

void control::seekposition(double t) { barposition = t; }
