// guiclass: the composite controls, each a strip, a caption, arrows and read-outs
// added by one call.
#include "gui/toolkit/guiclass.h"
#include "render/gfx.h"

namespace {

constexpr int white = 0;
constexpr int labelcolour = 2;  // grey, as the FILE tab's other small texts
constexpr int stripcolour = 1;
constexpr int trackcolour = 6;  // the global effect slider's track

// The strip, caption and arrows shared by the tempo, swing and buffer controls.
void strip(int x, int y, int w = 320) { guiclass::addrect(x, y - 4, w, gfx::buttonheight, stripcolour); }

// A value with a left arrow, the read-out and a right arrow.
void stepper(int x, int y, const char* caption, int captionat, const char* name, int leftat, int valueat,
             int rightat) {
  // The strip starts 4 pixels above y, so the caption, arrows and value share y and sit inside it.
  strip(x, y);
  // captionat marks the caption's right end, so a longer caption grows to the left, away from the
  // arrow.
  guiclass::addrighttextlabel(x + captionat, y, caption, white);
  // One name serves three uses: "bpm" is the read-out, and "bpmdown" and "bpmup" are the arrow
  // actions. Renaming it means changing all three where they are handled.
  guiclass::addleftarrow(x + leftat, y, std::string(name) + "down");
  guiclass::addvariable(x + valueat, y, name, white);
  guiclass::addrightarrow(x + rightat, y, std::string(name) + "up");
}

void footerselector(int x, int y, int w, const std::string& action, const char* value) {
  // The strip carries the same action as the arrow, so a click anywhere along it does the same.
  guiclass::addrect(x, y, w, gfx::linesize, stripcolour, action);
  guiclass::adduparrow(x + 10, y + 4, action);
  guiclass::addvariable(x + 38, y, value, white);
}

}  // namespace

void guiclass::addcontrol(int x, int y, const std::string& type) {
  if (type == "changepatternlength") {
    addrect(x, y - 4, 320, 26, stripcolour);
    addrighttextlabel(x + 120, y, "PATTERN", white);
    addleftarrow(x + 140, y, "barcountdown");
    addvariable(x + 170, y, "barcount", white);
    addrightarrow(x + 200, y, "barcountup");
    addleftarrow(x + 230, y, "boxcountdown");
    addvariable(x + 250, y, "boxcount", white);
    addrightarrow(x + 290, y, "boxcountup");
    // What the two numbers count, in the gap above the strip.
    addcentertextlabel(x + 140, y - 26, 80, "STEPS/BEAT", labelcolour);
    addcentertextlabel(x + 230, y - 26, 80, "STEPS/BAR", labelcolour);
  } else if (type == "changebpm") {
    stepper(x, y, "BPM", 120, "bpm", 170, 200, 260);
  } else if (type == "changesoundbuffer") {
    strip(x, y);
    addrighttextlabel(x + 160, y, "SOUND BUFFER ", white);
    adddownarrow(x + 210, y, "bufferlist");
    addvariable(x + 240, y, "buffersize", white);
    addvariable(x + 8, y + gfx::buttonheight + 4, "buffersizealert", white);
  } else if (type == "mastercontrol") {
    stepper(x, y, "MASTER", 120, "mastervolume", 170, 200, 275);
  } else if (type == "swingcontrol") {
    stepper(x, y, "SWING", 120, "swing", 170, 200, 260);
  } else if (type == "globaleffects") {
    addrect(x + 40, y - 4, 150, gfx::buttonheight, trackcolour);
    adddownarrow(x + 10, y, "effectslist");
    addvariable(x, y, "currenteffect", white);
    addhorizontalslider(x + 40, y - 4, 130, "currenteffect");
  } else if (type == "footer_instrumentlist") {
    footerselector(x, y, 196, type, "currentinstrument");
  } else if (type == "footer_scalelist") {
    footerselector(x, y, 300, type, "currentscale");
  } else if (type == "footer_keylist") {
    footerselector(x, y, 80, type, "currentkey");
  }
}
