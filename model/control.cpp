// Storage of control's song state and its start-up values.
//
// Every field that needs construction is defined here, above the start-up
// reset at the end of the file: within one file, construction follows the
// order of definition, so the reset finds them all built.
#include "model/control.h"

#include <numeric>

std::array<musicphraseclass, control::maxpatterns> control::musicbox;
int control::numboxes = 1;
arrangementclass control::arrange;

std::array<instrumentclass, control::maxinstruments> control::instrument;
int control::numinstrument = 1;
voicelistclass control::voicelist;
std::array<drumkitclass, drumkitclass::numkits> control::drumkit;

int control::bpm = 120;
int control::swing = 0;
int control::effecttype = 0;
int control::effectvalue = 0;
int control::boxcount = 16;
int control::barcount = 4;
bool control::doublesize = false;
int control::version = 3;
std::string control::versionnumber = "v2.0";
std::array<std::string, control::numeffects> control::effectname;

int control::currentbox = 0;
int control::currentinstrument = 0;
int control::notelength = 1;
int control::looptime = 0;
double control::barposition = 0.0;
int control::patternmanagerview = 0;
int control::instrumentmanagerview = 0;

std::string control::message;
int control::messagedelay = 0;
int control::startup = 0;
std::string control::invokefile = "null";
// Set and cleared by the WAV export (export/); here since NEW SONG reads it too.
bool control::nowexporting = false;

int control::key = 0;
int control::currentscale = 0;
std::array<int, 12> control::scale{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int control::scalesize = 12;
std::array<int, control::rolltablesize> control::pianoroll;
std::array<int, control::rolltablesize> control::invertpianoroll;
int control::pianorollsize = 0;

std::array<std::string, 144> control::notename;
std::array<std::string, control::numscales> control::scalename;

void (*control::startsound)() = nullptr;
void (*control::loadinvokefile)(const std::string&) = nullptr;
void (*control::showfiletab)() = nullptr;
void (*control::applyeffect)() = nullptr;
void (*control::applytempo)() = nullptr;
void (*control::rebuildtab)() = nullptr;

randomsource* control::randomness = nullptr;

namespace {

// Built before main so the model reads as at start-up without an explicit call.
[[maybe_unused]] const bool builtatstartup = (control::reset(), true);

}  // namespace

void control::buildtables() {
  static constexpr std::array<const char*, 12> pitchclass{"C",  "C#", "D",  "D#", "E",  "F",
                                                          "F#", "G",  "G#", "A",  "A#", "B"};
  for (std::size_t i = 0; i < notename.size(); ++i) notename[i] = i < 132 ? pitchclass[i % 12] : "";
  // clang-format off
  static constexpr std::array<const char*, numscales> names{
      "Scale: Normal",           "Scale: Major",           "Scale: Minor",
      "Scale: Blues",            "Scale: Harmonic Minor",  "Scale: Pentatonic Major",
      "Scale: Pentatonic Minor", "Scale: Pentatonic Blues", "Scale: Pentatonic Neutral",
      "Scale: Romanian Folk",    "Scale: Spanish Gypsy",   "Scale: Arabic Magam",
      "Scale: Chinese",          "Scale: Hungarian",       "Chord: Major",
      "Chord: Minor",            "Chord: 5th",             "Chord: Dom 7th",
      "Chord: Major 7th",        "Chord: Minor 7th",       "Chord: Minor Major 7th",
      "Chord: Sus4",             "Chord: sus2"};
  // clang-format on
  for (std::size_t i = 0; i < scalename.size(); ++i) scalename[i] = names[i];
  for (std::size_t i = 0; i < effectname.size(); ++i) effectname[i] = synth::effectregistry()[i].name;

  scale.fill(1);
  scalesize = 12;
  std::iota(pianoroll.begin(), pianoroll.end(), 0);
  std::iota(invertpianoroll.begin(), invertpianoroll.end(), 0);
}

void control::reset() {
  buildtables();
  voicelist.index = 0;
  voicelist.pagenum = 0;
  voicelist.sublistsize = 0;
  for (int t = 0; t < drumkitclass::numkits; ++t) createdrumkit(t);

  arrange = arrangementclass{};  // empties the copy buffer too, as at start-up
  defaultsong();

  version = 3;
  versionnumber = "v2.0";
  message.clear();
  messagedelay = 0;
  startup = 0;
  invokefile = "null";
}
