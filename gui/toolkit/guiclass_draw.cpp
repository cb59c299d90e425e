// guiclass: drawing every element, in slot order, once per frame.
#include <algorithm>

#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "render/gfx.h"
#include "render/help.h"

namespace {

// Paints the interface by walking the element table and choosing a drawing routine from each
// element's style string. Later slots cover earlier ones, so the table order is also the stacking
// order. Drawing is not read-only: the press animation is counted down here, so a second pass in
// one frame would run it twice as fast.
constexpr int white = 0, black = 12;
constexpr int buttonface = 1, buttonhover = 20;
constexpr int windowbody = 4, windowtitle = 5;
constexpr int outerhighlight = 19;
constexpr int logoshadow = 7, greylogo = 6, firsthelppicture = 8;
constexpr int closeicon = 14, scrollupicon = 10, scrolldownicon = 11;

// Gives -1 for a style that is not an icon; drawelement relies on that to go on to its remaining
// styles.
int iconof(const std::string& style) {
  if (style == "downarrow") return 0;
  if (style == "uparrow") return 1;
  if (style == "rightarrow" || style == "playarrow") return 2;
  if (style == "leftarrow") return 3;
  if (style == "stop") return 6;
  if (style == "pause") return 7;
  if (style == "plus") return 8;
  if (style == "minus") return 9;
  return -1;
}

// Counts one drawn frame of the press animation; true while it was still running.
bool pressframe(guibutton& b) {
  if (b.pressed <= 0) return false;
  b.pressed--;
  return true;
}

// The black shadow stays put while face and text shift together by d. At rest d is 2. With pressed
// at 3, successive frames leave 2, 1 and 0, giving d of 0, 1 and 1, then 2 again.
void drawpushbutton(guibutton& b) {
  const rectclass& r = b.position;
  gfx::fillrect(r.x, r.y, r.w, r.h, black);
  int d = 2;
  if (pressframe(b)) d = b.pressed >= 2 ? 0 : 1;
  gfx::fillrect(r.x - d, r.y - d, r.w, r.h, b.mouseover ? buttonhover : buttonface);
  gfx::print(r.x + r.w / 2 - gfx::len(b.text) / 2 + b.textoffset - d, r.y + 2 - d, b.text, white, true);
}

void drawlogo(guibutton& b) {
  const int x = b.position.x, y = b.position.y;
  int picture = greylogo;
  const int box = control::currentbox;
  // The box index is checked before use, and a palette past 6 is drawn as the grey logo.
  if (box >= 0 && box < control::maxpatterns)
    picture = std::clamp(control::musicbox[size_t(box)].palette, 0, greylogo);
  // The test for a positive barcount must come first, since the modulo would otherwise divide by
  // zero.
  const bool hop = control::barcount > 0 && control::looptime % control::barcount == 1;
  // A pressed logo stays raised, and its count falls only on hop frames, so the press lasts in
  // song steps rather than in drawn frames.
  if (b.pressed > 0) {
    gfx::drawimage(logoshadow, x + 6, y + 2);
    gfx::drawimage(picture, x, y - 8);
    if (hop) b.pressed--;
    return;
  }
  const int lift = hop ? 8 : 0;
  gfx::drawimage(logoshadow, x + 6, y + 10 - lift);
  gfx::drawimage(picture, x, y + 4 - lift);
}

void drawslider(const guibutton& b) {
  if (b.action != "currenteffect") return;
  const int x = b.position.x, y = b.position.y;
  gfx::fillrect(x, y, 20, 26, 6);
  gfx::fillrect(x + 2, y + 2, 16, 22, 5);
  const int v = control::effectvalue;
  // The handle moves one pixel to the right per unit of effectvalue, over the fixed box drawn
  // before it.
  gfx::fillrect(x + v, y, 20, 26, 4);
  gfx::fillrect(x + v + 2, y + 2, 16, 22, 2);
  for (int gy : {8, 12, 16}) gfx::fillrect(x + v + 4, y + gy, 12, 2, 4);
}

void drawwindowframe(const guibutton& b) {
  const rectclass& r = b.position;
  // Back to front: shadow, border, body, title bar. Each fill hides part of the one before, so the
  // order matters.
  gfx::fillrect(r.x + 10, r.y + 10, r.w + 10, r.h + 10, black);
  gfx::fillrect(r.x - 5, r.y - 5, r.w + 10, r.h + 10, black);
  gfx::fillrect(r.x, r.y, r.w, r.h, windowbody);
  gfx::fillrect(r.x, r.y, r.w, 24, windowtitle);
  gfx::print(r.x + 2, r.y + 1, guiclass::windowtext, white, true);
  gfx::drawicon(r.x + r.w - 20, r.y + 4, closeicon);
}

void drawscrollbutton(guibutton& b, int icon) {
  const rectclass& r = b.position;
  gfx::fillrect(r.x, r.y, r.w, 20, black);
  gfx::fillrect(r.x + 2, r.y + 2, r.w - 4, 16, pressframe(b) ? 6 : 5);
  gfx::drawicon(r.x + (r.w - 16) / 2, r.y + 4, icon);
}

void drawreadout(const guibutton& b) {
  const std::string text = guiclass::readout(b.action);
  if (text.empty()) return;
  const int x = b.position.x, y = b.position.y;
  if (b.action == "buffersizealert") {
    gfx::print(x, y, text, help::slowsine >= 32 ? white : 15, false);
  } else if (b.action == "currenteffect") {
    gfx::rprint(x, y, text, white, true);
  } else if (b.action == "swing") {
    const int s = control::swing;
    // Lines up the right edge by character count: "-10" starts at 0, two-character values such as
    // "-5" and "10" at 5, single digits at 10.
    const int shift = s == -10 ? 0 : (s < 0 || s == 10) ? 5 : 10;
    gfx::print(x + shift, y, text, white, true);
  } else {
    gfx::print(x, y, text, white, true);
  }
}

}  // namespace

void guiclass::drawelement(guibutton& b) {
  const std::string& s = b.style;
  const rectclass& r = b.position;
  if (s == "normal") {
    drawpushbutton(b);
  } else if (s == "logo") {
    drawlogo(b);
  } else if (s == "textlabel") {
    // Labels have no width of their own: r.w carries the text colour, as addtextlabel stored it.
    gfx::print(r.x, r.y, b.text, r.w, true);
  } else if (s == "righttextlabel") {
    gfx::rprint(r.x, r.y, b.text, r.w, true);
  } else if (s == "blackout") {
    for (int y = 0; y < gfx::screenheight; y += 4) gfx::fillrect(0, y, gfx::screenwidth, 2, black);
  } else if (s == "fillrect") {
    gfx::fillrect(r.x, r.y, r.w, r.h, b.textoffset);
  } else if (s == "highlight") {
    // Blinks in groups of four steps: at 30 to 28 the box is hidden, at 27 to 24 shown. At 0 the
    // remainder is 0, so it then stays visible.
    if (highlightflash % 8 < 4) {
      gfx::drawbox(r.x, r.y, r.w, r.h, b.textoffset);
      gfx::drawbox(r.x - 2, r.y - 2, r.w + 4, r.h + 4, outerhighlight);
    }
  } else if (const int icon = iconof(s); icon >= 0) {
    // Only these styles reach pressframe; for plain arrows the && stops first and their count is
    // left alone.
    const bool sinks = s == "playarrow" || s == "pause" || s == "stop" || s == "plus" || s == "minus";
    gfx::drawicon(r.x, r.y + (sinks && pressframe(b) ? 1 : 0), icon);
  } else if (s == "scrollup") {
    drawscrollbutton(b, scrollupicon);
  } else if (s == "scrolldown") {
    drawscrollbutton(b, scrolldownicon);
  } else if (s == "variable") {
    drawreadout(b);
  } else if (s == "horizontalslider") {
    drawslider(b);
  } else if (s == "tutorialimage") {
    gfx::drawimage(firsthelppicture + b.textoffset, r.x, r.y);
  } else if (s == "window") {
    drawwindowframe(b);
  }
}

// Elements that are inactive or hidden are skipped whole, so their press count stands still too.
void guiclass::drawbuttons() {
  for (int i = 0; i < numbuttons; i++)
    if (button[i].active && button[i].visable) drawelement(button[i]);
}
