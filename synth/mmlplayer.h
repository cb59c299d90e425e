#pragma once
// Playing a parsed MML text (synth/mml/mmlparser.h) on a synthesizer of its own: every track
// at once, each note started at the exact sample its tick falls on (mmlscore::sampleat), for
// its exact length, with its voice, volume and filter. Used by the MML player tool (live and
// to a file) and, through rendermml, by XM export to render instrument samples.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "synth/mml/mmlerror.h"
#include "synth/mml/mmlscore.h"
#include "synth/preset.h"
#include "synth/synthesizer.h"
#include "synth/voice.h"

namespace synth {

// Plays the notes of #OPN@number with the registered preset `key` instead of the definition
// in the text (so a chip voice keeps its own sound through its MML stand-in, mmlvoice.h).
struct mmlbinding {
  int number = 0;
  std::string key;
};

class mmlplayer {
 public:
  // [interface] Builds the score's voices and its notes in playing order; all allocation
  // happens here. The player keeps no reference to `score`.
  explicit mmlplayer(const mmlscore& score, const std::vector<mmlbinding>& bindings = {});
  ~mmlplayer();
  mmlplayer(const mmlplayer&) = delete;
  mmlplayer& operator=(const mmlplayer&) = delete;

  // [audio] Renders the next `frames` frames of interleaved stereo; silence once finished.
  // Allocates nothing.
  void render(float* interleaved, int frames);
  // [locked] Past the score's end with every note's release died away.
  bool finished() const;
  std::int64_t position() const { return position_; }  // [locked] samples rendered so far
  std::int64_t endsample() const { return end_; }      // [any] sample of the score's end

  synthesizer& engine() { return synth_; }  // [interface] for an effect or a buffer listener

 private:
  struct event;
  struct track;
  void startevent(const event& e);

  synthesizer synth_;
  std::vector<ownpreset> presets_;      // one per #OPN voice of the text, by `presetfor_`
  std::vector<int> presetfor_;          // #OPN number 0..255 -> index in presets_, or -1
  std::vector<std::string> boundkeys_;  // #OPN number -> preset key of a binding, or empty
  std::vector<track> tracks_;
  std::vector<event> events_;  // every note, by start sample then text order
  std::size_t next_ = 0;       // the first event not yet started
  std::int64_t position_ = 0;
  std::int64_t end_ = 0;
};

// The whole of an MML text rendered offline: stereo at 44100 Hz from the first tick to the
// score's end and then on until every release has died away (at most `tailseconds` more).
struct mmlrendered {
  bool ok = false;
  mmlerror error;                   // why the text was refused, when !ok
  std::vector<float> stereo;        // interleaved left, right
  bool cut = false;                 // stopped at maxseconds before the end
  std::vector<float> mono() const;  // (left + right) / 2 per frame
};

struct mmlrenderoptions {
  double maxseconds = 600.0;  // longer scores are cut here (cut is set)
  double tailseconds = 10.0;  // the most that releases may ring on past the score's end
  std::vector<mmlbinding> bindings;
};

// Any thread: parses and renders on its own synthesizer, touching no shared state but the
// preset registry (read only). Bad text gives !ok and the error's line and column.
mmlrendered rendermml(std::string_view text, const mmlrenderoptions& options = {});

}  // namespace synth
