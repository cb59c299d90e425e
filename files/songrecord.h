#pragma once
// A song as read from or written to a song text: plain data, no voices, no
// synthesizer, apart from the song state in control. A load parses a whole text
// into a fresh record, checks it, and only then puts it into control, so a bad
// file never leaves a half-loaded song behind.
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/arrangementclass.h"
#include "model/barclass.h"
#include "model/control.h"
#include "model/instrumentclass.h"
#include "model/musicphraseclass.h"
#include "model/voicelistclass.h"

namespace files {

// Limits of the song text; the tables in control are sized to match.
inline constexpr int maxinstruments = control::maxinstruments;   // 16
inline constexpr int maxpatterns = control::maxpatterns;         // 4096
inline constexpr int maxnotes = musicphraseclass::maxnotes;      // 128
inline constexpr int maxbars = arrangementclass::maxbars;        // 1000
inline constexpr int graphsteps = musicphraseclass::graphsteps;  // 32
inline constexpr int catalogrows = voicelistclass::catalogsize;  // 366
inline constexpr int currentversion = 3;
inline constexpr int maxeffectvalue = 130;  // the strength slider's width in pixels

// The largest song the writer can produce: 16 slots, 4096 patterns of 128 notes
// with graphs, 1000 bars, every field "-2147483648," (12 bytes), is about 30 MB.
// A file well past that is refused before it is read.
inline constexpr std::size_t maxsongfilebytes = std::size_t{40} << 20;

// A slot as the song text holds it.
using instrumentrecord = slotsettings;

struct patternrecord {
  int key = 0;    // 0 to 11
  int scale = 0;  // 0 to 22
  int instr = 0;  // slot, 0 to instruments - 1
  int palette = 0;
  std::vector<noterecord> notes;  // at most 128, in the pattern's order
  int recordfilter = 0;           // 1: the graphs below are in force
  // Per step 0 to 31; a cleared pattern's values where the text has none.
  std::array<int, graphsteps> cutoffgraph;
  std::array<int, graphsteps> resonancegraph;
  std::array<int, graphsteps> volumegraph;

  patternrecord() {
    cutoffgraph.fill(musicphraseclass::defaultcutoff);
    resonancegraph.fill(musicphraseclass::defaultresonance);
    volumegraph.fill(musicphraseclass::defaultvolume);
  }
  bool operator==(const patternrecord&) const;
};

struct songrecord {
  int version = currentversion;  // as found in the text: 1, 2 or 3
  int swing = 0;                 // -10 to 10
  int effecttype = 0;            // 0 to 6
  int effectvalue = 0;           // 0 to 130; 5 and below is off
  int bpm = 120;
  int boxcount = 16;  // steps per pattern, 1 to 32
  int barcount = 4;   // steps per beat division, 1 to 32
  // False for version 1, which stores no volumes: each slot keeps the volume it
  // has, and drum kits get only the filter.
  bool hasvolumes = true;
  std::vector<instrumentrecord> instruments;  // 1 to 16
  std::vector<patternrecord> patterns;        // 0 to 4096
  int loopstart = 0;
  int loopend = 1;
  // The song's bars, 0 to 1000; each cell a pattern number or -1.
  std::vector<std::array<int, barclass::channels>> bars;
  bool operator==(const songrecord&) const = default;
};

// The outcome of reading or loading: ok, or a status-line text saying why not.
struct filestatus {
  bool ok = true;
  std::string message;  // the status text to show; set on failure and on success
  static filestatus success(std::string text) { return {true, std::move(text)}; }
  static filestatus failure(std::string text) { return {false, std::move(text)}; }
};

}  // namespace files
