// zavolirrum-cli clicks: renders a song (or the demo song) offline and counts its click-like
// events (synth/presets/clicks.h says what counts), with the drums playing or muted, so a
// click heard in a song can be found and told apart from the sound itself.
#include "synth/presets/clicks.h"

#include <cstdio>
#include <string>
#include <vector>

#include "model/control.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

// Renders one song offline to interleaved stereo, averages it to mono and passes that to the click
// detector, then prints the count and the rate. runclicks works on the song state in control:
// preparesong fills it, drumchannels reads it to build a channel mask, and rendersongonce plays
// it. Those three steps have to stay in that order, with the mute mask set before the render. The
// registrar at the end enters the command in the list that main searches.
constexpr const char* usage =
    "usage: zavolirrum-cli clicks [SONG.vebo | --demo] [--no-drums | --drums-only] [--list]\n"
    "                             [--buffer N]\n"
    "Renders the song once from bar 1, as WAV export plays it, and counts click-like events:\n"
    "moments where the sound's curvature (its second difference) is more than 4 times the\n"
    "largest of the 20 ms before and of the 20 ms after, and above -54 dBFS (detections within\n"
    "10 ms count once). Prints the count and the events per minute; --list prints each event's\n"
    "time. --no-drums mutes every channel that plays a drum kit, --drums-only every other one.\n"
    "Exit status 1 when the song cannot be read.";

// Bit k set when channel k plays a pattern of a drum kit slot anywhere in the song.
int drumchannels() {
  // Kits on channels 0 and 2 give 1 | 4 = 5; a song without kits gives 0. Bars from lastbar on are
  // not looked at.
  int mask = 0;
  for (int b = 0; b < control::arrange.lastbar; ++b)
    for (int k = 0; k < barclass::channels; ++k) {
      const int p = control::arrange.bar[std::size_t(b)].channel[std::size_t(k)];
      // A cell outside 0..numboxes-1 names no pattern, and skipping it keeps the musicbox index in
      // range.
      if (p < 0 || p >= control::numboxes) continue;
      const int slot = control::musicbox[std::size_t(p)].instr;
      // The slot is checked against both ends before it is used as an index; a type other than 0
      // is what counts as a drum kit.
      if (slot >= 0 && slot < int(control::instrument.size()) &&
          control::instrument[std::size_t(slot)].type != 0)
        mask |= 1 << k;
    }
  return mask;
}

int runclicks(const clicommand::arguments& args) {
  const std::string songpath = args.operand(0);
  const bool demo = args.has("demo");
  const int buffer = args.buffersize();
  if (demo && !songpath.empty()) throw clicommand::usageerror{"a song file or --demo, not both"};
  if (!demo && songpath.empty()) throw clicommand::usageerror{"a song file or --demo"};
  clicommand::inputfile in;
  if (!songpath.empty() && !in.open(args.name(), songpath)) return 1;

  // The two checks above leave just one source, so the path is empty exactly when demo is set.
  if (!clicommand::preparesong(args.name(), songpath.empty() ? "" : in.path(), in.shown(), demo)) return 1;
  if (args.has("no-drums") && args.has("drums-only"))
    throw clicommand::usageerror{"--no-drums or --drums-only, not both"};
  if (args.has("no-drums")) control::mutedchannels = drumchannels();
  // The complement would also set the bits above the eight channels, so 0xff cuts them off: kits
  // on channels 0 and 2 (mask 5) mute 0xfa.
  if (args.has("drums-only")) control::mutedchannels = ~drumchannels() & 0xff;
  const std::vector<float> stereo = rendersongonce(buffer);
  // Left and right samples alternate, so there are half as many frames as floats; 0.8 and 0.4
  // become 0.6.
  std::vector<float> mid(stereo.size() / 2);
  for (std::size_t i = 0; i < mid.size(); ++i) mid[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);

  const std::vector<std::size_t> events = synth::clickevents(mid);
  constexpr double rate = synth::synthesizer::samplerate;
  // Events are frame indices into mid, so dividing by the sample rate gives seconds from bar 1.
  if (args.has("list"))
    for (std::size_t at : events) std::printf("%10.4f s\n", double(at) / rate);
  std::printf("%s: %zu clicks in %.1f s, %.1f a minute\n", demo ? "demo song" : in.shown().c_str(),
              events.size(), double(mid.size()) / rate, synth::clicksperminute(events.size(), mid.size()));
  return 0;
}

// minoperands stays 0 because --demo needs no file; runclicks itself checks that one of the two
// was given.
const clicommand::registrar reg({.name = "clicks",
                                 .summary = "count the click-like events in a song's render",
                                 .usage = usage,
                                 .options = {{"demo", 0, "", "the built-in demo song"},
                                             {"no-drums", 0, "", "mute the channels that play drum kits"},
                                             {"drums-only", 0, "", "mute every other channel"},
                                             {"list", 0, "", "print the time of each event"},
                                             clicommand::bufferoption},
                                 .maxoperands = 1,
                                 .run = runclicks});

}  // namespace
