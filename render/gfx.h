#pragma once
// gfx: the drawing surface. It owns the frame bitmap that the window shows,
// the screen geometry every editor and hit test uses, the 400-entry palette,
// the pixel font with its cache of rendered texts, the icons and the pictures.
// Everything is drawn by filling rectangles and copying icons, pictures and
// cached texts; every one of these clips to the frame, so callers may draw
// partly or wholly outside it.
//
// Thread rule: UI thread only (logic steps and frames run one after another
// under the audio lock; see app/). Nothing here allocates per frame once a
// text has been drawn the first time.
//
// All drawing and geometry is in logical pixels; at scale 1.5 only the
// top-left screenwidth x screenheight of the frame is drawn into.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/paletteclass.h"

// A stretch of one row of a picture whose pixels are all opaque or all partly
// transparent; fully transparent pixels belong to no run.
struct runclass {
  int y, x, n;  // row, first column, length in pixels
  bool opaque;
};

// A picture with transparency: pixels 0xAARRGGBB, alpha 0 transparent, 255 opaque,
// anything between blended.
class imageclass {
 public:
  imageclass() = default;
  imageclass(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0) {}
  void makeruns();  // recomputes runs from pixels; gfx calls it whenever it takes in a picture

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // width x height, row after row
  std::vector<runclass> runs;    // what a copy to the frame draws, row after row
};

struct rectclass {
  int x = 0, y = 0, w = 0, h = 0;
};

// What gfx asks of the window. The platform layer implements it over the real
// window; tests use a fake. All sizes are in window pixels.
class gfxwindow {
 public:
  virtual ~gfxwindow() = default;
  virtual void framesize(int& bordersx, int& bordersy) = 0;  // outer size minus inner size of the window
  virtual void setoutersize(int w, int h) = 0;
  virtual void setminimumoutersize(int w, int h) = 0;
  virtual void setframerate(int fps) = 0;
  // The inner size a window may take on its display (the usable area less the frame);
  // false when the display does not say.
  virtual bool usablearea(int& w, int& h) { return (void)w, (void)h, false; }
};

class gfx {
 public:
  // Start-up, in the program's order: init, then loadpictures (or makeiconarray
  // and addimage), then changescalemode / changewindowsize from the settings.
  static void init(
      gfxwindow* window = nullptr);  // minimum 768 x 400, updatebackground 5, initgfx, font, initpal
  static void initgfx();  // fixed geometry, zoom 4, 400 black palette entries, 1 x 1 frame and cache
  static void initpal();  // the fixed entries and the seven colour families
  static void reset();    // everything back to the state before init, text cache and pictures emptied (tests)

  static void makeiconarray(
      const imageclass& strip);  // cuts 20 icons of 32 x 32 from the strip's top row, icon i at x = 32 i
  static void addimage(const imageclass& picture);  // appends a copy to images
  static void loadpictures();  // the built-in artwork: icon strip, eight logos, five help pictures
  static imageclass toimage(int width, int height, const uint32_t* pixels);

  // Geometry.
  static void setzoomlevel(int t);  // zoom = t, patternwidth = 44 + 16 t
  // Stores the window's inner size (window pixels), sizes the window to it
  // unless full screen, and sets screenwidth/height and their halves. The
  // caller passes the song state's full-screen flag.
  static void changewindowsize(int w, int h, bool fullscreen = false);
  // The values the resize handler sets after changewindowsize: patternmanagerx,
  // patterneditorheight, notesonscreen.
  static void updatelayout();
  // New frame and cache at windowwidth x windowheight; the old frame's content is
  // kept at the top-left; updatebackground = 5.
  static void remakebuffers();
  // Scale modes: 0 is 1x (minimum window 768 x 540), 1 is 1.5x (1152 x 690), 2 is 2x
  // (1536 x 920), 3 is 3x (2304 x 1380); any other value counts as 1. Gives the window
  // that minimum. The caller then sets the song state's forceresize and clicklist.
  static constexpr int numscalemodes = 4;
  static void changescalemode(int t);
  static int scalehalves(int mode);        // the scale in halves: 2, 3, 4, 6
  static const char* scalename(int mode);  // "1x", "1.5x", "2x", "3x"
  static int towindow(int logical);        // logical pixels to window pixels at scalemode
  static int tological(int windowpixels);  // and back, truncated
  // The SCALE button: the next scale mode whose minimum window fits the display (back to
  // 1x after the largest), the window made the logical size at the new scale, as far as
  // the display allows. A full-screen window keeps its size.
  static void cyclescalemode(bool fullscreen);
  // The largest whole scale (mode 3, 2 or 0) at which a window of w x h logical pixels
  // fits the display; 0 when the display does not say.
  static int largestscalemode(int w, int h);
  static void forceminimumsize();      // grows whichever side of the window is below its minimum
  static void changeframerate(int t);  // only when t differs from the last rate set
  static void render();                // presents the frame through presenthook (nothing when unset)

  static int tutorialimagewidth(int t);  // help picture t (image 8 + t); 0 when there is none
  static int tutorialimageheight(int t);

  // Palette.
  static int RGB(int r, int g, int b);  // 0x00RRGGBB
  static int colourof(int colour);  // the RGB of entry `colour`; indices outside 0..399 use the grey family
  static int safecolour(
      int colour);  // the entry actually drawn: `colour`, or its place in the grey family (300..307)
  static int familybase(
      int p);  // first entry of palette number p's family: 100 + 10 p, or 300 for an unknown p

  // Primitives; colours are palette entries.
  static void fillrect(int x, int y, int w, int h, int colour);
  static void drawbox(int x, int y, int w, int h, int colour);  // 2-pixel outline inside the rectangle
  // The same outline for a box whose top may lie above y = cutoff: the top edge
  // only if y > cutoff, the bottom edge only if y + h - 2 > cutoff, the sides
  // from cutoff down when y <= cutoff.
  static void drawpartialbox(int x, int y, int w, int h, int colour, int cutoff);
  static void drawicon(int x, int y, int t);   // icon t (0..19) with its transparency; nothing for another t
  static void drawimage(int t, int x, int y);  // picture t at its own size; nothing for a t not loaded

  // Text in the one pixel font, through the cache.
  static void print(int x, int y, const std::string& text, int colour, bool shadow = false);
  static void rprint(int x, int y, const std::string& text, int colour, bool shadow = false);  // ends at x
  static int len(const std::string& text);  // width in pixels
  static int hig(const std::string& text);  // height of a text line in pixels (the same for every text)

  // The frame (0x00RRGGBB, framewidth x frameheight) and its background copy.
  static void cachebackground();    // frame -> backbuffercache
  static void restorebackground();  // backbuffercache -> frame

  // Fixed geometry (logical pixels).
  static inline int linesize = 20;     // a text line, the menu bar, a piano-roll row, a list item, the footer
  static inline int linespacing = 20;  // vertical step of controls on the tab panels
  static inline int buttonheight = 26;  // a push button and most control strips
  static inline int patternheight =
      24;  // an arrangement channel row, a pattern-manager or instrument-list slot
  static inline int pianorollposition =
      200;                     // the upper panel ends here; the first piano-roll row is one line lower
  static inline int zoom = 4;  // arrangement zoom, 1 to 4
  static inline int patternwidth = 108;  // one arrangement bar column and a thumbnail: 44 + 16 zoom

  // Derived from the window.
  static inline int windowwidth = 0, windowheight = 0;        // inner size, window pixels
  static inline int screenwidth = 0, screenheight = 0;        // logical size
  static inline int screenwidthmid = 0, screenheightmid = 0;  // halves, truncated
  static inline int patternmanagerx = 0;                      // screenwidth - 116
  static inline int patterneditorheight = 0;  // rows the pattern editor spans (always past the bottom)
  static inline int notesonscreen = 0;        // piano-roll rows drawn
  static inline int min_windowwidth = 768, min_windowheight = 400;  // window pixels
  static inline int windowboundsx = 0, windowboundsy = 0;           // window frame: outer minus inner size
  static inline int scalemode = 0;                                  // 0 to 3: 1x, 1.5x, 2x, 3x
  static inline int updatebackground = 0;  // frames still to draw the background anew
  static inline int lastframerate = -1;    // the last presentation rate set; -1 none yet
  static inline int arrangementscrollleft = 0,
                    arrangementscrollright = 0;  // 0 to 20: how far each scroll edge has slid in

  // Frame bitmaps, opaque 0x00RRGGBB, framewidth x frameheight, row after row.
  static inline std::vector<uint32_t> backbuffer;
  static inline std::vector<uint32_t> backbuffercache;
  static inline int framewidth = 0, frameheight = 0;

  static inline std::array<paletteclass, 400> pal{};

  // Text cache: key = text + "_" + colour + "_shadow" / "_noshadow"; never emptied while running.
  static inline std::unordered_map<std::string, int> cachedtextindex;
  static inline std::vector<imageclass> cachedtext;  // per slot: len(text) x 22
  static inline std::vector<rectclass> cachedrect;   // per slot: (0, 0, len, 22)

  static inline std::array<imageclass, 20> icons{};
  static inline std::vector<imageclass>
      images;  // 0-6 logos (families 0-5, grey), 7 its shadow, 8-12 help pictures

  static inline gfxwindow* window = nullptr;
  // The drawing surface's call up to the program: set by Main at start-up, called by
  // render() on the interface thread once the frame is finished; Main then shows
  // backbuffer in the window after letting go of the audio lock. Unset: nothing shown.
  static inline void (*presenthook)() = nullptr;

  static constexpr int textheight = 22;  // height of a cached text image

 private:
  static void blit(const imageclass& img, int x, int y);
};
