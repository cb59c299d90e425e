// Main: one frame. The background (menu bar, panels, editors) is drawn anew during
// the five frames after an input event and copied from the cache otherwise; the
// overlays are drawn on every frame.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/main.h"
#include "gui/arrangement/arrangement.h"
#include "gui/exportpanel/exportpanel.h"
#include "gui/instrumenteditor/instrumenteditor.h"
#include "gui/lists/lists.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/toolkit/guiclass.h"
#include "gui/tooltips/tooltip.h"
#include "model/control.h"
#include "render/gfx.h"
#include "render/help.h"
#include "synth/synthesizer.h"

namespace {

constexpr int lowerhalftop = 220;  // linesize + 10 linesize: the pattern editor's first row

void mark(const char* part) {
  if (Main::onstage != nullptr) Main::onstage(part);
}

}  // namespace

// Tab numbers double as slot numbers; HELP and CREDITS have no slot of their own, so they light
// the first one and replace its caption.
void Main::drawmenubar() {
  const int w = (gfx::screenwidth - 40) / 4;
  const int tab = control::currenttab;
  const bool helporcredits = tab == control::MENUTAB_HELP || tab == control::MENUTAB_CREDITS;
  const int current = helporcredits ? 0 : tab;
  gfx::fillrect(current * w, 0, w, gfx::linesize, 5);
  const char* first = tab == control::MENUTAB_HELP      ? "HELP"
                      : tab == control::MENUTAB_CREDITS ? "CREDITS"
                                                        : "FILE";
  const char* captions[4] = {first, "ARRANGEMENT", "INSTRUMENT", "ADVANCED"};
  for (int slot = 0; slot < 4; slot++)
    gfx::print(14 + slot * w, 0, captions[slot], slot == current ? 0 : 2, true);
  // w is rounded down, so this box can start left of screenwidth - 40: at width 770, w is 182 and
  // the box covers 728 to 770.
  gfx::fillrect(4 * w, 0, 42, gfx::linesize, 3);
  gfx::drawicon(4 * w + 12, 1, control::fullscreen ? 5 : 4);
}

// The peak meter, a small strip at the right of the ADVANCED tab's slot, drawn over the
// cached menu bar on every frame while the music plays: the output's peak on a scale of
// 48 dB, falling back at 1.5 dB a frame, red for half a second after the limiter acted.
void Main::drawpeakmeter() {
  static float shown = 0.0f;  // bar length, 0..1
  static int redframes = 0;
  if (!control::musicplaying || control::musicsynth == nullptr) {
    shown = 0.0f;
    redframes = 0;
    return;
  }
  const synth::masterstage::meterreading m = control::musicsynth->master().takemeter();
  const float db = m.peak > 0.0f ? 20.0f * std::log10(m.peak) : -200.0f;
  shown = std::max(shown - 1.5f / 48.0f, std::clamp(1.0f + db / 48.0f, 0.0f, 1.0f));
  if (m.leastgain < 1.0f) redframes = 15;
  const int w = (gfx::screenwidth - 40) / 4, length = 40;
  const int x = 4 * w - length - 8, y = 7;
  gfx::fillrect(x - 1, y - 1, length + 2, 8, 14);
  const int lit = int(shown * float(length) + 0.5f);
  if (lit > 0) gfx::fillrect(x, y, lit, 6, redframes > 0 ? 15 : 2);
  if (redframes > 0) --redframes;
}

void Main::drawexportscreen() {
  const int sw = gfx::screenwidth, sh = gfx::screenheight, s = help::slowsine;
  gfx::fillrect(0, lowerhalftop, sw, sh - lowerhalftop, 14);
  if (control::arrange.currentbar % 2 == 0) {
    // Starting at -1 keeps the left edge striped as s shifts the pattern: with s = 40 that stripe
    // covers -24 to 8.
    for (int k = -1; k <= sw / 64; k++) gfx::fillrect(64 * k + s, lowerhalftop, 32, sh - lowerhalftop, 1);
  } else {
    for (int y = lowerhalftop + s; y < sh; y += 64) gfx::fillrect(0, y, sw, 32, 1);
    // The stripe before the loop's first one still shows its lower end once s passes 32: with s =
    // 40, 8 rows remain below the top.
    if (s >= 32) gfx::fillrect(0, lowerhalftop, sw, s - 32, 1);
  }
  if (s < 32) {
    const std::string text = "NOW EXPORTING AS WAV, PLEASE WAIT";
    gfx::print(gfx::screenwidthmid - gfx::len(text) / 2,
               lowerhalftop + (sh - gfx::hig("WAV") - lowerhalftop) / 2, text, 0, true);
  }
  // render() then counts this down to 4, so the export screen never reaches the cache.
  gfx::updatebackground = 5;  // drawn anew every frame while the export runs
}

void Main::drawtabpanels() {
  const int sw = gfx::screenwidth;
  switch (control::currenttab) {
    case control::MENUTAB_FILE:
    case control::MENUTAB_CREDITS:
    case control::MENUTAB_ADVANCED: {
      const int t = (sw - 768) / 4;
      gfx::fillrect(t, 20, 408, 200, 5);
      gfx::fillrect(sw - t - 384, 20, 408, 200, 5);
      break;
    }
    case control::MENUTAB_HELP:
      gfx::fillrect((sw - 768) / 2, 20, 768, 200, 5);
      break;
    case control::MENUTAB_ARRANGEMENT:
      mark("drawarrangementeditor");
      drawarrangementeditor();
      mark("drawtimeline");
      drawtimeline();
      mark("drawpatternmanager");
      drawpatternmanager();
      break;
    case control::MENUTAB_INSTRUMENT:
      mark("drawinstrumentlist");
      drawinstrumentlist();
      mark("drawinstrument");
      drawinstrument();
      break;
    default:
      break;
  }
}

void Main::drawmessage() {
  if (control::messagedelay <= 0) return;
  // logic() takes 2 off the delay per step, so the bar stands 20 pixels high until the delay falls
  // below 10, then sinks: at 8 it shows 16 pixels, at 2 only 4.
  const int d = std::min(control::messagedelay, 10);
  const int y = gfx::screenheight - 2 * d;
  gfx::fillrect(0, y, gfx::screenwidth, 20, 16);
  gfx::print(gfx::screenwidthmid - gfx::len(control::message) / 2, y, control::message, 0, true);
}

// logic() moves trashbutton between 0 and 10, up by 2 and down by 1 per step, so the box opens in
// five steps and closes in ten.
void Main::drawdeletebox() {
  const int t = control::trashbutton;
  if (t <= 0) return;
  const int sw = gfx::screenwidth, sh = gfx::screenheight;
  gfx::fillrect(sw - 104, sh - 2 * t - 4, 108, 2 * t + 8, 12);
  gfx::fillrect(sw - 100, sh - 2 * t, 100, 2 * t, 13);
  gfx::print(sw - 96, sh - 2 * t, "DELETE?", 0, true);
}

void Main::drawdraggedthumbnail() {
  if (control::dragaction != arrangementdrag::fromgrid && control::dragaction != arrangementdrag::fromlist)
    return;
  if (std::abs(control::mx - control::dragx) <= 4 && std::abs(control::my - control::dragy) <= 4) return;
  mark("drawmusicbox");
  drawmusicbox(control::mx, control::my, control::dragpattern);
}

void Main::render() {
  const int sw = gfx::screenwidth, sh = gfx::screenheight;
  // 1: the background, or 2: its copy.
  if (gfx::updatebackground > 0) {
    setframerate(30);
    gfx::fillrect(0, 0, sw, sh, 1);
    drawmenubar();
    if (control::nowexporting) {
      drawexportscreen();
    } else if (control::currentbox > -1) {
      mark("drawpatterneditor");
      patterneditor::drawpatterneditor();
    } else {
      gfx::fillrect(0, lowerhalftop, sw, sh - lowerhalftop, 14);
    }
    // The panel covers whatever of the pattern editor reaches above its first row.
    gfx::fillrect(0, 20, sw, 200, 5);
    for (int y = 20; y < lowerhalftop; y += 4) gfx::fillrect(0, y, sw, 2, 1);
    drawtabpanels();
    if (--gfx::updatebackground == 0) gfx::cachebackground();
  } else {
    if (!control::musicplaying) setframerate(15);
    gfx::restorebackground();
  }
  mark("drawoverlays");
  // 3: the arrangement's moving parts, the pattern list drawn again over a cursor
  // box or position line that reaches into it.
  if (control::currenttab == control::MENUTAB_ARRANGEMENT) {
    mark("drawarrangementcursor");
    drawarrangementcursor();
    if (control::mx > gfx::patternmanagerx - 108) {
      mark("drawpatternmanager");
      drawpatternmanager();
    }
    mark("drawtimeline_cursor");
    drawtimeline_cursor();
    mark("drawpatternmanager_cursor");
    drawpatternmanager_cursor();
  }
  drawpeakmeter();
  // 4 to 8.
  if (!control::nowexporting && control::currentbox > -1) {
    mark("drawpatterneditor_cursor");
    patterneditor::drawpatterneditor_cursor();
  }
  mark("drawbuttons");
  guiclass::drawbuttons();
  exportpanel::draw();
  drawmessage();
  mark("drawlist");
  drawlist();
  drawdeletebox();
  drawdraggedthumbnail();
  tooltip::draw();  // over everything
  // 9.
  gfx::render();
}
