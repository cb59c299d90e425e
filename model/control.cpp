// Storage of control's song state and its start-up values.
#include "model/control.h"

#include <numeric>

std::array<musicphraseclass, control::maxpatterns> control::musicbox;
int control::numboxes = 1;
arrangementclass control::arrange;

int control::currentbox = 0;

int control::key = 0;
int control::currentscale = 0;
std::array<int, 12> control::scale{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int control::scalesize = 12;
std::array<int, control::rolltablesize> control::pianoroll;
std::array<int, control::rolltablesize> control::invertpianoroll;
int control::pianorollsize = 0;

std::array<std::string, 144> control::notename;
std::array<std::string, control::numscales> control::scalename;

namespace {

// Built before main so the model reads as at start-up without an explicit call.
[[maybe_unused]] const bool builtatstartup = (control::reset(), true);

}  // namespace

void control::reset() {
  static constexpr std::array<const char*, 12> pitchclass{"C",  "C#", "D",  "D#", "E",  "F",
                                                          "F#", "G",  "G#", "A",  "A#", "B"};
  for (std::size_t i = 0; i < notename.size(); ++i) notename[i] = i < 132 ? pitchclass[i % 12] : "";
  static constexpr std::array<const char*, numscales> names{
      "Scale: Normal",           "Scale: Major",           "Scale: Minor",
      "Scale: Blues",            "Scale: Harmonic Minor",  "Scale: Pentatonic Major",
      "Scale: Pentatonic Minor", "Scale: Pentatonic Blues", "Scale: Pentatonic Neutral",
      "Scale: Romanian Folk",    "Scale: Spanish Gypsy",   "Scale: Arabic Magam",
      "Scale: Chinese",          "Scale: Hungarian",       "Chord: Major",
      "Chord: Minor",            "Chord: 5th",             "Chord: Dom 7th",
      "Chord: Major 7th",        "Chord: Minor 7th",       "Chord: Minor Major 7th",
      "Chord: Sus4",             "Chord: sus2"};
  for (std::size_t i = 0; i < scalename.size(); ++i) scalename[i] = names[i];

  scale.fill(1);
  scalesize = 12;
  std::iota(pianoroll.begin(), pianoroll.end(), 0);
  std::iota(invertpianoroll.begin(), invertpianoroll.end(), 0);

  for (auto& p : musicbox) p.clear();
  numboxes = 1;

  arrange = arrangementclass{};
  arrange.addpattern(0, 0, 0);

  setscale(SCALE_NORMAL);
  key = 0;
  updatepianoroll();
  musicbox[0].start = scalesize * 3;

  currentbox = 0;
}
