// zavolirrum-cli drawsheet: draws every piece of the drawing surface (palette,
// icons, logos, help pictures, texts) into one PNG, for looking at by eye.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "render/gfx.h"
#include "render/help.h"
#include "render/pngwrite.h"
#include "tools/cli/command.h"

namespace {

// Paints a fixed arrangement of palette, icons, texts, logos and help pictures into gfx's back
// buffer and saves it, or an enlarged part of it, as a PNG. rundrawsheet prepares gfx first, then
// calls the drawing helpers with the top left corner of their block. Positions are plain pixel
// numbers and later drawing covers earlier, so a block that grows can run into its neighbour.
// swatch paints a 30 x 20 box and a 28 x 18 one inside it, which leaves a one-pixel frame in
// colour 12.
void swatch(int x, int y, int colour) {
  gfx::fillrect(x, y, 30, 20, 12);
  gfx::fillrect(x + 1, y + 1, 28, 18, colour);
}

void drawpalette(int x, int y) {
  gfx::print(x, y, "PALETTE", 0, true);
  // Colours 7 and 17 are not in this list, so the printed number, not the position, tells which
  // colour a swatch shows.
  const int fixed[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20};
  int i = 0;
  for (int c : fixed) {
    // Ten swatches to a row: the entry with i = 13 lands in column 3 of row 1, at x + 102, y + 64.
    const int sx = x + (i % 10) * 34, sy = y + 24 + (i / 10) * 40;
    swatch(sx, sy, c);
    gfx::print(sx, sy + 20, std::to_string(c), 2);
    i++;
  }
  // familybase gives the first of eight consecutive colour numbers; each row prints that number
  // and shows base to base + 7.
  const int families[] = {0, 1, 2, 3, 4, 5, 20};
  for (int f = 0; f < 7; f++) {
    const int base = gfx::familybase(families[f]);
    const int sy = y + 110 + f * 24;
    gfx::rprint(x + 36, sy, std::to_string(base), 2);
    for (int k = 0; k < 8; k++) swatch(x + 44 + k * 34, sy, base + k);
  }
}

void drawicons(int x, int y) {
  gfx::print(x, y, "ICONS", 0, true);
  for (int t = 0; t < 15; t++) {
    const int ix = x + t * 40;
    // The back colour alternates between 4 and 5, so neighbouring 36-pixel tiles can be told
    // apart.
    gfx::fillrect(ix, y + 24, 36, 36, t % 2 ? 5 : 4);
    gfx::drawicon(ix + 2, y + 26, t);
    gfx::print(ix + 8, y + 62, std::to_string(t), 2);
  }
  // As the interface places them: the full-screen box of the menu bar, a
  // scroll-bar button, a window's close box, the scroll edges.
  const int by = y + 90;
  gfx::fillrect(x, by, 42, 20, 3);
  gfx::drawicon(x + 12, by + 1, 4);
  gfx::fillrect(x + 50, by, 42, 20, 3);
  gfx::drawicon(x + 62, by + 1, 5);
  // A 40 x 20 box with a 36 x 16 one inset by 2 leaves a rim of 2 pixels; the boxes below are
  // built the same way.
  gfx::fillrect(x + 100, by, 40, 20, 12);
  gfx::fillrect(x + 102, by + 2, 36, 16, 5);
  gfx::drawicon(x + 112, by + 4, 10);
  gfx::fillrect(x + 150, by, 40, 20, 12);
  gfx::fillrect(x + 152, by + 2, 36, 16, 6);
  gfx::drawicon(x + 162, by + 4, 11);
  gfx::fillrect(x + 200, by - 2, 160, 24, 5);
  gfx::print(x + 202, by - 1, "Window", 0, true);
  gfx::drawicon(x + 340, by + 2, 14);
  gfx::fillrect(x + 380, by - 20, 20, 60, 12);
  gfx::fillrect(x + 382, by - 18, 16, 56, 5);
  gfx::drawicon(x + 384, by + 2, 12);
  gfx::fillrect(x + 410, by - 20, 20, 60, 12);
  gfx::fillrect(x + 412, by - 18, 16, 56, 5);
  gfx::drawicon(x + 415, by + 2, 13);
}

void drawtexts(int x, int y) {
  gfx::print(x, y, "TEXT", 0, true);
  const int backs[] = {1, 5, 4, 14};
  const int colours[] = {0, 2, 15, 18, 12};
  for (int b = 0; b < 4; b++) {
    // Each back colour gets a band of 44 pixels, which holds two lines of 22: the plain text and
    // the shadowed one.
    const int ry = y + 24 + b * 44;
    gfx::fillrect(x, ry, 620, 44, backs[b]);
    int tx = x + 6;
    for (int c : colours) {
      gfx::print(tx, ry, "Colour " + std::to_string(c), c, false);
      gfx::print(tx, ry + 22, "Shadow " + std::to_string(c), c, true);
      // The step is measured on a two-digit label whatever the number is, so the columns line up
      // in all four bands.
      tx += gfx::len("Colour 00") + 30;
    }
  }
  // A menu bar and a few lines of the interface at their real sizes.
  const int my = y + 210;
  // (768 - 40) / 4 = 182 pixels a tab; the icon box then starts at x + 728, straight after the
  // fourth tab.
  const int w = (768 - 40) / 4;
  gfx::fillrect(x, my, 768, 20, 1);
  gfx::fillrect(x + w, my, w, 20, 5);
  const char* tabs[] = {"FILE", "ARRANGEMENT", "INSTRUMENT", "ADVANCED"};
  for (int i = 0; i < 4; i++) gfx::print(x + 14 + i * w, my, tabs[i], i == 1 ? 0 : 2, true);
  gfx::fillrect(x + 4 * w, my, 42, 20, 3);
  gfx::drawicon(x + 4 * w + 12, my + 1, 4);
  gfx::fillrect(x, my + 20, 768, 60, 5);
  // Fifteen stripes, 2 pixels high and 4 apart, fill the 60-pixel panel; the texts come later so
  // that the stripes don't cross them.
  for (int k = 0; k < 15; k++) gfx::fillrect(x, my + 20 + 4 * k, 768, 2, 1);
  gfx::print(x + 10, my + 26, "Scale: Pentatonic Major", 0, true);
  gfx::print(x + 260, my + 26, "Tolvar Drumkit", 0, true);
  // The face is 2 pixels smaller than the box under it and shares its top left corner, so an edge
  // shows at the right and bottom.
  gfx::fillrect(x + 420, my + 24, 150, 26, 12);
  gfx::fillrect(x + 420, my + 24, 148, 24, 1);
  const std::string cap = "SAVE .vebo";
  // 74 is half the 148-pixel face; a caption 100 pixels wide would start at x + 444.
  gfx::print(x + 420 + 74 - gfx::len(cap) / 2, my + 26, cap, 0, true);
  gfx::fillrect(x, my + 56, 768, 20, 16);
  const std::string msg = "NEW SONG CREATED";
  gfx::print(x + 384 - gfx::len(msg) / 2, my + 56, msg, 0, true);
  gfx::fillrect(x, my + 80, 768, 20, 13);
  gfx::print(x + 10, my + 80, "! ADVANCED FILTER EDITING ON !", 15, true);
  gfx::rprint(x + 758, my + 80, "abcdefghijklmnopqrstuvwxyz 0123456789 ?!.,:;()[]<>+-=/#%&'\"", 0);
}

// "X,Y,W,H,N" of --zoom; a usageerror for anything else.
void zoomarea(const std::string& text, int (&v)[5]) {
  std::size_t at = 0;
  for (int i = 0; i < 5; ++i) {
    // The first four numbers end at a comma and the fifth at the end of the text, so a sixth value
    // leaves "5,6" for toint, which refuses it.
    const std::size_t comma = i < 4 ? text.find(',', at) : text.size();
    if (comma == std::string::npos || !clicommand::toint(std::string_view(text).substr(at, comma - at), v[i]))
      throw clicommand::usageerror{"--zoom wants X,Y,W,H,N"};
    at = comma + 1;
  }
}

int rundrawsheet(const clicommand::arguments& args) {
  const std::string out = args.text("output", "sheet.png");
  // Width and height of 0 select the whole sheet, since the enlarged branch below needs both above
  // 0.
  int z[5] = {0, 0, 0, 0, 1};
  if (args.has("zoom")) zoomarea(args.text("zoom"), z);
  // A factor below 1 is raised to 1, because the copy loop divides by it.
  const int zx = z[0], zy = z[1], zw = z[2], zh = z[3], zoom = std::max(1, z[4]);
  // gfx has to be set up before the first fillrect, which already uses the screen size and the
  // buffer.
  gfx::init(nullptr);
  gfx::changewindowsize(1520, 980);
  gfx::updatelayout();
  gfx::remakebuffers();
  gfx::loadpictures();
  gfx::fillrect(0, 0, gfx::screenwidth, gfx::screenheight, 1);

  drawpalette(10, 10);
  drawicons(380, 10);
  drawtexts(380, 150);

  gfx::print(10, 470, "LOGOS", 0, true);
  for (int t = 0; t < 7; t++) {
    // Four logos to a row: logo 5 goes to column 1 of row 1, at 386, 554.
    const int lx = 10 + (t % 4) * 376, ly = 494 + (t / 4) * 60;
    gfx::fillrect(lx - 4, ly - 4, 372, 56, 5);
    // Image 7 is drawn first, 6 pixels down and right, so that the logo lies over it.
    gfx::drawimage(7, lx + 6, ly + 6);
    gfx::drawimage(t, lx, ly);
  }
  gfx::print(10, 620, "HELP PICTURES", 0, true);
  int hx = 10;
  for (int t = 0; t < 5; t++) {
    gfx::fillrect(hx - 4, 640, gfx::tutorialimagewidth(t) + 8, gfx::tutorialimageheight(t) + 8, 4);
    gfx::drawimage(8 + t, hx, 644);
    hx += gfx::tutorialimagewidth(t) + 20;
    // Pictures 0 to 3 share this row; picture 4 is drawn on its own row below, so the loop stops
    // before it.
    if (t == 3) break;
  }
  gfx::fillrect(6, 800, gfx::tutorialimagewidth(4) + 8, gfx::tutorialimageheight(4) + 8, 4);
  gfx::drawimage(12, 10, 804);

  if (zw > 0 && zh > 0) {
    // A part of the sheet, enlarged so single pixels can be judged.
    std::vector<uint32_t> big(size_t(zw * zoom) * size_t(zh * zoom), 0);
    for (int y = 0; y < zh * zoom; y++)
      for (int x = 0; x < zw * zoom; x++) {
        // Whole-number division repeats each source pixel: with zoom 3, x = 0, 1, 2 read column zx
        // and x = 3, 4, 5 read zx + 1.
        const int sx = zx + x / zoom, sy = zy + y / zoom;
        // The wanted part may reach past the sheet; pixels out there are not read and keep the 0
        // that big was filled with.
        if (sx >= 0 && sy >= 0 && sx < gfx::framewidth && sy < gfx::frameheight)
          big[size_t(y * zw * zoom + x)] = gfx::backbuffer[size_t(sy * gfx::framewidth + sx)];
      }
    return pngwrite::save(out, big.data(), zw * zoom, zh * zoom)
               ? 0
               : clicommand::failure(args.name(), out, "cannot write");
  }
  if (!pngwrite::save(out, gfx::backbuffer.data(), gfx::framewidth, gfx::frameheight))
    return clicommand::failure(args.name(), out, "cannot write");
  std::printf("drawsheet: wrote %s (%d x %d)\n", out.c_str(), gfx::framewidth, gfx::frameheight);
  return 0;
}

// No operand counts are given, so both stay 0 and the command takes options alone.
const clicommand::registrar reg({.name = "drawsheet",
                                 .summary = "draw the palette, icons, logos, pictures and texts into a PNG",
                                 .usage = "usage: zavolirrum-cli drawsheet [-o sheet.png] [--zoom X,Y,W,H,N]",
                                 .options = {{"output", 'o', "FILE", "the PNG to write (default sheet.png)"},
                                             {"zoom", 0, "X,Y,W,H,N",
                                              "write only the part W x H at (X, Y), N times enlarged"}},
                                 .run = rundrawsheet});

}  // namespace
