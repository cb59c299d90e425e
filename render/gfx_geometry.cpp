// gfx: start-up, window geometry and the frame bitmaps.
#include <algorithm>

#include "render/gfx.h"

// Keeps three sizes in step: the window's inner size, the logical screen size derived from it
// through scalemode, and the frame bitmaps. changewindowsize comes first, since updatelayout and
// remakebuffers read the sizes it stores. A null window is allowed throughout: the numbers are
// still updated and only the calls on the window are skipped.
void gfx::init(gfxwindow* w) {
  min_windowwidth = 768;
  min_windowheight = 400;
  updatebackground = 5;
  initgfx();
  len(" ");  // builds the glyph lookup of the font
  // Must follow initgfx, which blanks the whole palette.
  initpal();
  window = w;
}

void gfx::initgfx() {
  linesize = 20;
  linespacing = 20;
  buttonheight = 26;
  patternheight = 24;
  pianorollposition = linesize * 10;
  setzoomlevel(4);
  pal.fill(paletteclass{});
  framewidth = frameheight = 1;
  backbuffer.assign(1, 0);
  backbuffercache.assign(1, 0);
}

void gfx::reset() {
  linesize = 20;
  linespacing = 20;
  buttonheight = 26;
  patternheight = 24;
  pianorollposition = 200;
  setzoomlevel(4);
  windowwidth = windowheight = 0;
  screenwidth = screenheight = 0;
  screenwidthmid = screenheightmid = 0;
  patternmanagerx = patterneditorheight = notesonscreen = 0;
  min_windowwidth = 768;
  min_windowheight = 400;
  windowboundsx = windowboundsy = 0;
  scalemode = 0;
  updatebackground = 0;
  lastframerate = -1;
  arrangementscrollleft = arrangementscrollright = 0;
  backbuffer.clear();
  backbuffercache.clear();
  framewidth = frameheight = 0;
  pal.fill(paletteclass{});
  // The index holds slot numbers into cachedtext and cachedrect, so the three are emptied
  // together.
  cachedtextindex.clear();
  cachedtext.clear();
  cachedrect.clear();
  icons.fill(imageclass{});
  images.clear();
  window = nullptr;
  presenthook = nullptr;
}

void gfx::setzoomlevel(int t) {
  zoom = t;
  patternwidth = 44 + 16 * t;
}

void gfx::changewindowsize(int w, int h, bool fullscreen) {
  // Read before the resize below, which adds these borders to the inner size.
  if (window) window->framesize(windowboundsx, windowboundsy);
  windowwidth = std::max(0, w);
  windowheight = std::max(0, h);
  if (window && !fullscreen) window->setoutersize(windowwidth + windowboundsx, windowheight + windowboundsy);
  screenwidth = tological(windowwidth);
  screenheight = tological(windowheight);
  screenwidthmid = screenwidth / 2;
  screenheightmid = screenheight / 2;
}

void gfx::updatelayout() {
  patternmanagerx = screenwidth - 116;
  // Counts 12-pixel rows from just above the piano roll; always more than fit,
  // so the editor's grid and hit area run to the bottom edge.
  patterneditorheight = (windowheight - (pianorollposition - (linesize + 2))) / 12;
  // The extra row covers a partly visible one at the bottom: a screenheight of 540 leaves 320
  // pixels, 16 rows, and gives 17.
  notesonscreen = (screenheight - pianorollposition - linesize) / linesize + 1;
}

void gfx::remakebuffers() {
  std::vector<uint32_t> fresh(size_t(windowwidth) * size_t(windowheight), 0);
  const int w = std::min(framewidth, windowwidth), h = std::min(frameheight, windowheight);
  // Copied row by row because old and new rows differ in length; framewidth must keep the old
  // value until this is done.
  for (int y = 0; y < h; y++)
    std::copy_n(backbuffer.begin() + long(y) * framewidth, w, fresh.begin() + long(y) * windowwidth);
  backbuffer = std::move(fresh);
  backbuffercache.assign(backbuffer.size(), 0);
  framewidth = windowwidth;
  frameheight = windowheight;
  updatebackground = 5;
}

namespace {

struct scaleinfo {
  int halves;        // the scale in halves
  int minw, minh;    // the smallest window, window pixels
  const char* name;  // as the SCALE button shows it
};
constexpr scaleinfo scales[gfx::numscalemodes] = {
    {2, 768, 540, "1x"}, {3, 1152, 690, "1.5x"}, {4, 1536, 920, "2x"}, {6, 2304, 1380, "3x"}};

}  // namespace

// Changes the scale and the minimum only; screenwidth and screenheight keep their old values until
// changewindowsize runs.
void gfx::changescalemode(int t) {
  // Settings may hold any number; one that is no mode means scale 1.5, as 1 always did.
  scalemode = t >= 0 && t < numscalemodes ? t : 1;
  min_windowwidth = scales[scalemode].minw;
  min_windowheight = scales[scalemode].minh;
  if (window) {
    window->framesize(windowboundsx, windowboundsy);
    window->setminimumoutersize(min_windowwidth + windowboundsx, min_windowheight + windowboundsy);
  }
}

int gfx::scalehalves(int mode) { return scales[mode >= 0 && mode < numscalemodes ? mode : 1].halves; }
const char* gfx::scalename(int mode) { return scales[mode >= 0 && mode < numscalemodes ? mode : 1].name; }
// Both directions truncate, so a round trip at 1.5x can lose a pixel: 101 becomes 151, which comes
// back as 100.
int gfx::towindow(int logical) { return logical * scalehalves(scalemode) / 2; }
int gfx::tological(int windowpixels) { return windowpixels * 2 / scalehalves(scalemode); }

void gfx::cyclescalemode(bool fullscreen) {
  int uw = 0, uh = 0;
  const bool known = window && window->usablearea(uw, uh);
  int next = (scalemode + 1) % numscalemodes;
  // Mode 0 is accepted without a check, which ends the loop. With 1920 x 1040 usable, mode 1 moves
  // on to 2, while mode 2 skips 3 (2304 wide) and wraps to 0.
  while (next != 0 && known && (scales[next].minw > uw || scales[next].minh > uh))
    next = (next + 1) % numscalemodes;
  const int lw = screenwidth, lh = screenheight;
  changescalemode(next);
  if (fullscreen) return;
  // towindow reads scalemode, so this has to come after changescalemode: 768 logical pixels become
  // 1536 at mode 2.
  int w = std::max(min_windowwidth, towindow(lw)), h = std::max(min_windowheight, towindow(lh));
  if (known) {
    // The minimum is applied last and so wins over a smaller usable area.
    w = std::max(min_windowwidth, std::min(w, uw));
    h = std::max(min_windowheight, std::min(h, uh));
  }
  changewindowsize(w, h, false);
}

int gfx::largestscalemode(int w, int h) {
  int uw = 0, uh = 0;
  if (!window || !window->usablearea(uw, uh)) return 0;
  // Larger scale first. A 1000 x 600 window needs 3000 x 1800 at mode 3 and 2000 x 1200 at mode 2;
  // if neither fits, the answer is 0.
  for (int mode : {3, 2})
    if (w * scales[mode].halves / 2 <= uw && h * scales[mode].halves / 2 <= uh) return mode;
  return 0;
}

void gfx::forceminimumsize() {
  if (!window) return;
  const bool narrow = windowwidth < min_windowwidth, low = windowheight < min_windowheight;
  if (!narrow && !low) return;
  const int w = narrow ? min_windowwidth : windowwidth;
  const int h = low ? min_windowheight : windowheight;
  // windowwidth and windowheight are left as they are here; changewindowsize is what stores a new
  // size.
  window->setoutersize(w + windowboundsx, h + windowboundsy);
}

void gfx::changeframerate(int t) {
  if (t == lastframerate) return;
  lastframerate = t;
  if (window) window->setframerate(t);
}

void gfx::render() {
  if (presenthook) presenthook();
}

void gfx::cachebackground() { backbuffercache = backbuffer; }

void gfx::restorebackground() {
  // A copy of another size would leave backbuffer out of step with framewidth x frameheight, so it
  // is ignored.
  if (backbuffercache.size() == backbuffer.size()) backbuffer = backbuffercache;
}
