#pragma once
// Shared set-up of the song file tests: the song-state fixture (known random
// source, hooks cleared afterwards), a dump of everything a load sets, and the
// songs of the round-trip table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/filecommands.h"
#include "files/songcontrol.h"
#include "files/songtext.h"
#include "model/control.h"
#include "synth/synthesizer.h"
#include "tests/model/songstate_fixture.h"

// The synthesizer the sequencer plays, streaming for a block already: position() counts
// the samples since its last start, so a restart of its streaming shows as 0.
struct streamingsynth {
  synth::synthesizer s{512};
  streamingsynth() {
    control::musicsynth = &s;
    s.start();
    std::vector<float> block(2 * 512);
    s.render(block.data(), 512);
  }
  ~streamingsynth() { control::musicsynth = nullptr; }
  streamingsynth(const streamingsynth&) = delete;
  streamingsynth& operator=(const streamingsynth&) = delete;
  bool restarted() const { return s.streaming() && s.position() == 0; }
};

class songfiles : public songstate {
 protected:
  // Everything of the song a load writes, slots and patterns in use only,
  // including what the text does not hold but a load derives (slot names and
  // voices, kit filters, pattern spans), so two states compare in one string.
  // A kit slot's own voice is not played, so its preset is left out; a kit
  // shows only under a slot in use that plays it.
  static std::string statedump() {
    std::ostringstream o;
    o << "bpm " << control::bpm << " swing " << control::swing << " effect " << control::effecttype << '/'
      << control::effectvalue << " box " << control::boxcount << '/' << control::barcount << '/'
      << control::doublesize << " version " << control::version << '\n';
    for (int t = 0; t < control::numinstrument; ++t) {
      const instrumentclass& s = slot(t);
      o << "slot " << t << ' ' << s.index << ' ' << s.type << ' ' << s.palette << ' ' << s.category << '/'
        << s.name << ' ' << s.cutoff << ' ' << s.resonance << ' ' << s.volume << " voice "
        << (s.type == 0 ? s.voice.key() : "(kit)") << ' ' << s.voice.velocity() << ' '
        << s.voice.filter().cutoff << ' ' << s.voice.filter().resonance << '\n';
    }
    for (int t = 0; t < control::numinstrument; ++t) {  // kits of other slots may follow those slots
      const drumkitclass* k = slot(t).kit(control::drumkit);
      if (k == nullptr) continue;
      o << "kit of slot " << t;
      for (const auto& v : k->voicelist)
        o << ' ' << v.velocity() << '/' << v.filter().cutoff << '/' << v.filter().resonance;
      o << '\n';
    }
    for (int i = 0; i < control::numboxes; ++i) {
      const musicphraseclass& p = pattern(i);
      o << "pattern " << i << ' ' << p.key << ' ' << p.scale << ' ' << p.instr << ' ' << p.palette << ' '
        << p.topnote << ' ' << p.bottomnote << ' ' << p.notespan << ' ' << p.recordfilter << ':';
      for (int n = 0; n < p.numnotes; ++n) {
        const noterecord& r = p.notes[static_cast<std::size_t>(n)];
        o << ' ' << r.pitch << '/' << r.length << '/' << r.position << '/' << r.reserved;
      }
      o << " |";
      for (int s = 0; s < musicphraseclass::graphsteps; ++s)
        o << ' ' << p.cutoffgraph[s] << '/' << p.resonancegraph[s] << '/' << p.volumegraph[s];
      o << '\n';
    }
    const arrangementclass& a = control::arrange;
    o << "bars " << a.lastbar << " loop " << a.loopstart << '-' << a.loopend << ':';
    for (int b = 0; b < a.lastbar; ++b)
      for (int c : a.bar[static_cast<std::size_t>(b)].channel) o << ' ' << c;
    o << '\n';
    return o.str();
  }

  // The song and every selection a failed load must leave alone.
  static std::string untouched() {
    std::ostringstream o;
    o << statedump() << "current " << control::currentbox << ' ' << control::currentinstrument << " loop "
      << control::looptime << ' ' << control::arrange.currentbar << ' ' << control::arrange.viewstart
      << " slots " << control::numinstrument << " patterns " << control::numboxes;
    return o.str();
  }
};
