/*
 * Fills control's song state from a constant table with one line per channel. make first sets the
 * song-wide values, then walks the table: each line picks a voice or kit for its slot, sets the
 * slot's filter and volume, and becomes a pattern that is placed in every bar of the loop. One
 * index k serves as slot, pattern and channel number throughout. The sequencer's step callback
 * reads the same state, so while the live sound runs the caller must hold the audio lock around
 * make.
 */
#include "sound/demosong.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "model/control.h"

namespace demosong {

namespace {

// The rows of notes need not be in step order, because the sequencer scans the whole pattern on
// each step and compares positions. Several rows may share a step, which is how the chords are
// made.
struct line {
  const char* category;  // the slot plays the first row of this catalogue category
  // The eight values add up to 688, an average of 86. For a kit, the sequencer hands the slot's
  // volume and filter over only when a note starts on step 0, so both kit lines have one there.
  int volume;            // the slot's volume, 0 to 256: eight channels share the headroom
  // Sixteen notes: step, pitch (a drum number for a kit), length in steps.
  std::array<std::array<int, 3>, notesperpattern> notes;
};

// A minor: A2 = 45, C3 = 48, E3 = 52, A3 = 57, C4 = 60, E4 = 64, A4 = 69.
const std::array<line, channels> lines{{
    {"MIDI",
     96,  // piano arpeggio
     {{{0, 57, 2},
       {1, 60, 2},
       {2, 64, 2},
       {3, 69, 2},
       {4, 64, 2},
       {5, 60, 2},
       {6, 57, 2},
       {7, 60, 2},
       {8, 55, 2},
       {9, 59, 2},
       {10, 62, 2},
       {11, 67, 2},
       {12, 62, 2},
       {13, 59, 2},
       {14, 55, 2},
       {15, 59, 2}}}},
    {"BASS",
     128,  // bass in eighths
     {{{0, 33, 1},
       {1, 33, 1},
       {2, 45, 1},
       {3, 33, 1},
       {4, 33, 1},
       {5, 45, 1},
       {6, 33, 1},
       {7, 40, 1},
       {8, 31, 1},
       {9, 31, 1},
       {10, 43, 1},
       {11, 31, 1},
       {12, 31, 1},
       {13, 43, 1},
       {14, 38, 1},
       {15, 40, 1}}}},
    {"CHIPTUNE",
     72,  // square lead
     {{{0, 76, 3},
       {3, 74, 1},
       {4, 72, 2},
       {6, 71, 2},
       {8, 72, 3},
       {11, 71, 1},
       {12, 69, 4},
       {1, 88, 1},
       {2, 84, 1},
       {5, 84, 1},
       {7, 83, 1},
       {9, 84, 1},
       {10, 83, 1},
       {13, 81, 1},
       {14, 79, 1},
       {15, 76, 1}}}},
    {"STRINGS",
     40,  // held chords, four notes every four steps
     {{{0, 57, 4},
       {0, 60, 4},
       {0, 64, 4},
       {0, 69, 4},
       {4, 57, 4},
       {4, 60, 4},
       {4, 64, 4},
       {4, 67, 4},
       {8, 55, 4},
       {8, 59, 4},
       {8, 62, 4},
       {8, 67, 4},
       {12, 55, 4},
       {12, 59, 4},
       {12, 62, 4},
       {12, 65, 4}}}},
    {"LEAD",
     72,  // counter line
     {{{0, 64, 1},
       {1, 67, 1},
       {2, 69, 1},
       {3, 72, 1},
       {4, 69, 1},
       {5, 67, 1},
       {6, 64, 1},
       {7, 62, 1},
       {8, 60, 1},
       {9, 62, 1},
       {10, 64, 1},
       {11, 67, 1},
       {12, 64, 1},
       {13, 62, 1},
       {14, 60, 1},
       {15, 59, 1}}}},
    {"DRUMKIT",
     128,  // kit 1: kick, snare, closed and open hats
     {{{0, 0, 1},
       {4, 3, 1},
       {8, 0, 1},
       {10, 0, 1},
       {12, 3, 1},
       {0, 6, 1},
       {2, 6, 1},
       {4, 6, 1},
       {6, 6, 1},
       {8, 6, 1},
       {10, 6, 1},
       {12, 6, 1},
       {14, 5, 2},
       {15, 4, 1},
       {7, 1, 1},
       {3, 6, 1}}}},
    {"BELL",
     56,  // bells on the off-beats
     {{{2, 81, 2},
       {6, 79, 2},
       {10, 76, 2},
       {14, 79, 2},
       {3, 88, 1},
       {7, 86, 1},
       {11, 84, 1},
       {15, 86, 1},
       {0, 69, 1},
       {4, 67, 1},
       {8, 64, 1},
       {12, 67, 1},
       {1, 76, 1},
       {5, 74, 1},
       {9, 72, 1},
       {13, 74, 1}}}},
    {nullptr,
     96,  // kit 3: hand percussion (General MIDI notes 24 + d)
     {{{0, 18, 1},
       {1, 20, 1},
       {2, 18, 1},
       {3, 20, 1},
       {4, 15, 1},
       {5, 20, 1},
       {6, 18, 1},
       {7, 30, 1},
       {8, 18, 1},
       {9, 20, 1},
       {10, 39, 1},
       {11, 40, 1},
       {12, 15, 1},
       {13, 20, 1},
       {14, 36, 1},
       {15, 37, 1}}}},
}};

// Rows given to changeinstrumentvoice directly, where the other lines look theirs up by category.
constexpr int simplekitrow = 363;
constexpr int midikitrow = 365;

}  // namespace

void make() {
  control::arrange.clear();
  // Tempo and effect are only stored here; updatetempo and updateeffects carry them to a connected
  // synthesizer. An effect strength of 0 is below offvalue, so it means no effect.
  control::bpm = 128;
  control::swing = 0;
  control::setboxcount(16);
  control::barcount = 4;
  control::effecttype = 0;
  control::effectvalue = 0;
  control::numinstrument = channels;
  // The sequencer skips cells numbered numboxes or higher, so this count must cover every pattern
  // placed below.
  control::numboxes = channels;
  for (int k = 0; k < channels; ++k) {
    const line& l = lines[static_cast<std::size_t>(k)];
    // The null test comes first because a string_view must not be built from a null pointer.
    const int row = l.category == nullptr                       ? midikitrow
                    : std::string_view(l.category) == "DRUMKIT" ? simplekitrow
                                                                : control::voicelist.getfirst(l.category);
    // changeinstrumentvoice is given only a row, so the slot it applies to is selected beforehand.
    control::currentinstrument = k;
    control::changeinstrumentvoice(row);
    instrumentclass& slot = control::instrument[static_cast<std::size_t>(k)];
    slot.setfilter(instrumentclass::defaultcutoff, instrumentclass::defaultresonance);
    slot.setvolume(l.volume);
    slot.updatefilter();

    musicphraseclass& p = control::musicbox[static_cast<std::size_t>(k)];
    p.clear();
    p.instr = k;
    p.palette = slot.palette;
    for (const auto& n : l.notes) p.addnote(n[0], n[1], n[2]);
    for (int bar = 0; bar < bars; ++bar) control::arrange.addpattern(bar, k, k);
  }
  control::arrange.loopstart = 0;
  // loopend is exclusive: with 32, bar 31 is the last one played before the sequencer returns to
  // loopstart.
  control::arrange.loopend = bars;
  // The loop above leaves the last slot, 7, selected.
  control::currentinstrument = 0;
  control::changemusicbox(0);
}

}  // namespace demosong
