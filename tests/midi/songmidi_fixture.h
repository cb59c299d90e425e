#pragma once
// Shared set-up of the song-side MIDI tests: the song-file fixture (known
// random source, hooks cleared, state dumps), songs built in code, MIDI files
// built in code, and the notes a song plays, bar by bar, as one list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "files/filecommands.h"
#include "midi/midicontrol.h"
#include "midi/smf.h"
#include "model/control.h"
#include "tests/files/maximalsong.h"
#include "tests/files/songfiles_fixture.h"
#include "tests/midi/smftestutil.h"

// One note a song plays: absolute step, slot, pitch (drum number for a kit), length in steps.
struct playednote {
  long long step;
  int slot;
  int pitch;
  int length;
  auto operator<=>(const playednote&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const playednote& n) {
  return o << "{step " << n.step << " slot " << n.slot << " pitch " << n.pitch << " len " << n.length << "}";
}

// A note of a MIDI file, at step resolution: step of the start, channel, pitch, length in steps.
struct midistepnote {
  long long step;
  int channel;
  int pitch;
  long long length;
  auto operator<=>(const midistepnote&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const midistepnote& n) {
  return o << "{step " << n.step << " ch " << n.channel << " pitch " << n.pitch << " len " << n.length << "}";
}

class midisong : public songfiles {
 protected:
  // Slot t in use, playing catalogue row `row`, as the instrument editor sets it.
  static void useslot(int t, int row) {
    while (control::numinstrument <= t) ASSERT_TRUE(control::addinstrument());
    songfixture::setslot(t, row, 128, 0, 256);
  }

  // A new pattern for slot `s` holding the notes {pitch, length, position}; its number.
  static int addpattern(int s, std::initializer_list<noterecord> notes) {
    control::currentinstrument = s;
    EXPECT_TRUE(control::addmusicbox());
    const int p = control::numboxes - 1;
    for (const noterecord& n : notes) pattern(p).addnote(n.position, n.pitch, n.length);
    return p;
  }

  // An empty song: no patterns, bar 0 empty, slot 0 in use.
  static void emptysong() {
    control::numboxes = 0;
    control::arrange.clear();
  }

  // The song's notes as the sequencer plays them: every placed pattern of a
  // slot in use, each bar boxcount steps long, sorted.
  static std::vector<playednote> songnotes() {
    std::vector<playednote> out;
    for (int b = 0; b < control::arrange.lastbar; ++b) {
      for (const int p : control::arrange.bar[static_cast<std::size_t>(b)].channel) {
        if (p < 0 || p >= control::numboxes) continue;
        const musicphraseclass& box = pattern(p);
        for (int i = 0; i < box.numnotes; ++i) {
          const noterecord& n = box.notes[static_cast<std::size_t>(i)];
          out.push_back(
              {static_cast<long long>(b) * control::boxcount + n.position, box.instr, n.pitch, n.length});
        }
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // The exported song as our reader lists it, in the line format of midicsv.
  static std::vector<std::string> exportlisting() {
    const smfreadresult r = readsmf(midicontrol::convertvebotomidi());
    EXPECT_TRUE(r.ok()) << r.error;
    return csvlisting(r.file);
  }

  // The lines of a listing that start a note (velocity above 0), without the track number.
  static std::vector<std::string> noteons(const std::vector<std::string>& listing) {
    std::vector<std::string> out;
    for (const std::string& l : listing) {
      if (l.find("Note_on_c") == std::string::npos || l.ends_with(", 0")) continue;
      out.push_back(l.substr(l.find(", ") + 2));
    }
    return out;
  }
};

// A MIDI file built in code: `ticks` per quarter note, the builder's first
// track holding the tempo and time signature when given.
inline smfbuilder midifilebuilder(int ticks, double bpm = 0, int numerator = 0, int denominatorpower = 2) {
  smfbuilder b(1, static_cast<std::uint16_t>(ticks));
  b.nexttrack();
  if (bpm > 0) b.tempo(0, static_cast<std::uint32_t>(60'000'000.0 / bpm + 0.5));
  if (numerator > 0) b.timesignature(0, numerator, denominatorpower);
  b.nexttrack();
  return b;
}

// Imports the built file and expects it to succeed.
inline files::filestatus importbuilt(smfbuilder& b) {
  const files::filestatus s = midicontrol::importmidi(b.bytes());
  EXPECT_TRUE(s.ok) << s.message;
  return s;
}
