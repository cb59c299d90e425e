#pragma once
// Shared set-up of the WAV export tests: the song state and the transport at start-up, the
// export idle with its hooks counted, a fresh folder for the recording and the saved files,
// a capture run to its end on a synthesizer pulled by hand, and the songs it records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "export/wavexport.h"
#include "platform/dialogs.h"
#include "sound/demosong.h"
#include "sound/offlinerender.h"
#include "synth/wavfile.h"
#include "tests/platform/testfolder.h"
#include "tests/sound/soundfixture.h"

namespace exporttest {

using wavexport::phase;

// One song to record: the demo song cut to `bars` bars, with the settings given.
struct songcase {
  const char* name;
  int bars = 2;
  int bpm = 128;
  int swing = 0;
  int effecttype = 0;
  int effectvalue = 0;  // 5 and below: no effect
  int boxcount = 16;
  int buffersize = 2048;
  int volume = -1;  // every slot's volume (0 to 256); -1: the demo's own
};

inline void makesong(const songcase& c) {
  demosong::make();
  control::arrange.lastbar = c.bars;
  control::bpm = c.bpm;
  control::swing = c.swing;
  control::effecttype = c.effecttype;
  control::effectvalue = c.effectvalue;
  control::setboxcount(c.boxcount);
  if (c.volume >= 0)
    for (auto& slot : control::instrument) slot.volume = c.volume;
}

inline std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint32_t(std::uint8_t(b[at + std::size_t(i)])) << (8 * i);
  return v;
}

inline std::int16_t sampleat(const std::string& wav, std::size_t value) {
  return std::int16_t(le(wav, synth::wavheaderbytes + 2 * value, 2));
}

inline std::string bytesof(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

// Where two files first differ, for a readable failure: "same" when they do not.
inline std::string firstdifference(const std::string& a, const std::string& b) {
  if (a == b) return "same";
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
         ", first difference at byte " + std::to_string(i);
}

// What the export asked of the interface through its hooks.
struct hookcounts {
  int arrangement = 0;       // showarrangement calls
  std::vector<bool> follow;  // setfollowmode calls, in order
  int mouse = 0;             // fixmouseclicks calls
};

class wavexporttest : public soundtest::soundtestbase {
 protected:
  void SetUp() override {
    soundtestbase::SetUp();
    startover();
    wavexport::reset();
    wavexport::spoolfolder = dir / "recording";
    std::filesystem::create_directory(wavexport::spoolfolder);
    wavexport::capturelimit = synth::maxwavdatabytes;
    hooks = {};
    wavexport::showarrangement = [] { ++hooks.arrangement; };
    wavexport::setfollowmode = [](bool on) { hooks.follow.push_back(on); };
    wavexport::fixmouseclicks = [] { ++hooks.mouse; };
  }
  void TearDown() override {
    wavexport::reset();
    wavexport::spoolfolder.clear();
    wavexport::capturelimit = synth::maxwavdatabytes;
    wavexport::showarrangement = nullptr;
    wavexport::setfollowmode = nullptr;
    wavexport::fixmouseclicks = nullptr;
    soundtestbase::TearDown();
  }

  // Renders one output buffer, as the audio device pulls it.
  static void pull(offlinerender& r) {
    static std::vector<float> scratch;
    scratch.clear();
    r.render(r.synthesizer().buffersize(), scratch);
  }
  // The song state as after start-up, the capture hooks installed as at start-up.
  static void startover() {
    soundtestbase::startover();
    wavexport::install();
  }
  // `buffers` logic steps of a capture, each after one buffer rendered.
  static void play(offlinerender& r, platform::dialogs& d, int buffers) {
    for (int i = 0; i < buffers; ++i) {
      pull(r);
      wavexport::logicstep(d);
    }
  }
  // Runs the export under way to its end: one buffer rendered before each logic step while
  // it captures, logic steps until it is idle again (at most `maxsteps`).
  static void finish(offlinerender& r, platform::dialogs& d, int maxsteps = 200000) {
    for (int steps = 0; steps < maxsteps && wavexport::state() != phase::idle; ++steps) {
      if (wavexport::state() == phase::capturing) pull(r);
      wavexport::logicstep(d);
    }
  }
  // An export started now, run to its end.
  static void runexport(offlinerender& r, platform::dialogs& d) {
    wavexport::exportwav();
    finish(r, d);
  }
  // The file the offline renderer makes of the song: the reference a recording must equal.
  static std::string offlinefile(const songcase& c) {
    startover();
    makesong(c);
    return bytesof(synth::encodewav(rendersongonce(c.buffersize)));
  }
  // What the export recorded of the song, saved as `name` in the test folder.
  std::string exportedfile(const songcase& c, const std::string& name = "song.wav") {
    startover();
    makesong(c);
    offlinerender r(c.buffersize);
    platform::scripteddialogs d;
    d.answerpath(dir / name);
    runexport(r, d);
    return platformtest::readfile(dir / name).value_or("");
  }
  // Names in the recording folder: empty once no recording is held.
  std::vector<std::string> recordings() const { return dir.names("recording"); }

  static inline hookcounts hooks;
  platformtest::testfolder dir;
};

}  // namespace exporttest
