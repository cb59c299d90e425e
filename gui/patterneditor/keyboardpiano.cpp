#include "gui/patterneditor/keyboardpiano.h"

#include <algorithm>
#include <array>

#include "gui/patterneditor/liverecord.h"
#include "gui/patterneditor/patternview.h"
#include "gui/toolkit/guiclass.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "render/gfx.h"
#include "sound/liveplay.h"

namespace {

// Keyboard places (USB usage numbers) in playing order, and the row each plays.
constexpr std::array<int, keyboardpiano::placecount> places{
    29, 22, 27, 7,  6, 25, 10, 5,  11, 17, 13, 16, 54, 15, 55, 51, 56,  // Z S X D C V G B H N J M , L . ; /
    20, 31, 26, 32, 8, 21, 34, 23, 35, 28, 36, 24, 12, 38, 18, 39, 19,  // Q 2 W 3 E R 5 T 6 Y 7 U I 9 O 0 P
};
constexpr int lowerkeys = 17;  // the first row's keys; the second row begins twelve rows up

bool playing = false;
bool f2held = false;
std::array<bool, keyboardpiano::placecount> held{};

void liftall() {
  for (int k = 0; k < keyboardpiano::placecount; k++) {
    if (held[static_cast<std::size_t>(k)]) liveplay::lift(k);
    held[static_cast<std::size_t>(k)] = false;
  }
}

// Key k goes down: the row it plays in the current pattern, with the pattern's instrument.
void sound(int k) {
  const patternview v = patternview::current();
  if (v.pattern == nullptr) return;
  const long long index =
      std::max<int>(v.pattern->start, 0) + static_cast<long long>(keyboardpiano::rowoffset(k));
  const int row = control::rowpitch(index);
  if (row < 0) return;
  const int slot = v.pattern->instr;
  if (slot < 0 || slot >= control::maxinstruments) return;
  if (v.kit == nullptr) {
    liveplay::press(k, control::instrument[static_cast<std::size_t>(slot)].voice, row, row);
    return;
  }
  const int drums = std::min(
      {v.kit->size, static_cast<int>(v.kit->voicelist.size()), static_cast<int>(v.kit->voicenote.size())});
  if (row >= drums) return;
  const auto d = static_cast<std::size_t>(row);
  liveplay::press(k, v.kit->voicelist[d], v.kit->voicenote[d], row);
}

}  // namespace

int keyboardpiano::place(int k) {
  return k >= 0 && k < placecount ? places[static_cast<std::size_t>(k)] : -1;
}

int keyboardpiano::rowoffset(int k) { return k < lowerkeys ? k : 12 + (k - lowerkeys); }

int keyboardpiano::keyat(int position) {
  for (int k = 0; k < placecount; k++)
    if (places[static_cast<std::size_t>(k)] == position) return k;
  return -1;
}

bool keyboardpiano::on() { return playing; }

void keyboardpiano::toggle() {
  playing = !playing;
  if (!playing) liftall();
  control::showmessage(playing ? "KEYBOARD PLAYS NOTES" : "KEYBOARD PLAYING OFF");
  guiclass::changetab(control::currenttab);
  gfx::updatebackground = 5;
}

void keyboardpiano::reset() {
  playing = false;
  f2held = false;
  held.fill(false);
}

void keyboardpiano::step(KeyPoll& key) {
  liveplay::keymap();
  liverecord::step();
  if (key.isDown(f2) && !f2held) toggle();
  f2held = key.isDown(f2);
  if (!playing) return;
  // With Ctrl or Command the letters are shortcuts (Ctrl+C, Ctrl+A ...), not notes.
  const bool shortcut = key.ctrlheld || key.isDown(15);
  for (int k = 0; k < placecount; k++) {
    const bool down = key.isDownAt(static_cast<unsigned>(place(k)));
    bool& was = held[static_cast<std::size_t>(k)];
    if (down && !was && !shortcut) {
      was = true;
      sound(k);
    } else if (!down && was) {
      was = false;
      liveplay::lift(k);
    }
  }
}
