// zavolirrum-cli tone: renders one note of a synthesizer preset to a WAV file, for listening
// to presets.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "synth/preset.h"
#include "synth/synthesizer.h"
#include "synth/voice.h"
#include "synth/wavfile.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

// The run goes in one direction: options are read, the output is opened and the preset key
// checked, then a synthesizer plays one voice block by block into a float buffer, which is encoded
// and written in one go. Each failure handled here returns 1 before the success line is printed,
// and a missing key throws a usage error. The listing mode leaves before any of this. Nothing is
// kept between runs.
constexpr const char* usage =
    "usage: zavolirrum-cli tone KEY [--pitch N] [--steps N] [--bpm N] [--velocity N]\n"
    "                           [--cutoff N] [--resonance N] -o out.wav\n"
    "       zavolirrum-cli tone --list\n"
    "Renders one note of the preset KEY (\"chip.square\", \"gm.0\", ...) with its release.\n"
    "-o - writes the WAV file to standard output. Exit status 1 for an unknown preset.";

int runtone(const clicommand::arguments& args) {
  // Handled before the operand is read, so listing works without a KEY.
  if (args.has("list")) {
    for (const auto& k : synth::presetkeys()) std::printf("%s\n", k.c_str());
    return 0;
  }
  const std::string key = args.operand(0);
  if (key.empty()) throw clicommand::usageerror{"missing operand (the preset KEY)"};
  const int pitch = args.integer("pitch", 60, 0, 127);
  const int steps = args.integer("steps", 8, 1, 4096);
  const int bpm = args.integer("bpm", 120, 1, 1000);
  const int velocity = args.integer("velocity", 256, 0, 256);
  const int cutoff = args.integer("cutoff", 128, 0, 128);
  const int resonance = args.integer("resonance", 0, 0, 9);
  clicommand::outputfile out;
  // The output is opened before the key is looked up, so when both are bad the output failure ends
  // the run.
  if (!out.open(args.name(), args.required("output"), key, "wav")) return 1;
  if (!synth::haspreset(key))
    return clicommand::failure(args.name(), "", "no preset '" + key + "' (zavolirrum-cli tone --list)");

  synth::synthesizer s(2048);
  s.settempo(bpm);
  synth::voice v(key);
  v.setvelocity(velocity, false);
  v.setfilter(0, cutoff, resonance);
  // A step is a quarter of a beat, so the defaults hold the note for 8 * 60 / 120 / 4 = 1 second
  // before its release.
  s.startnote(v, pitch, steps);

  // Render until the release has died away (at most a minute), then a tenth of a second more.
  std::vector<float> audio;
  // Two floats per frame, left and right interleaved, for 1024 frames.
  std::vector<float> block(2 * 1024);
  const int limit = 60 * synth::synthesizer::samplerate;
  int rendered = 0;
  // Both conditions are tested only between blocks, so the length is a multiple of 1024 frames and
  // may pass the limit by less than one block. The limit also cuts long notes: at 120 bpm,
  // anything over 480 steps is still sounding after 60 seconds.
  while (rendered < limit && s.notecount() > 0) {
    s.render(block.data(), 1024);
    audio.insert(audio.end(), block.begin(), block.end());
    rendered += 1024;
  }
  audio.resize(audio.size() + 2 * synth::synthesizer::samplerate / 10, 0.0f);

  const std::string& outpath = out.path();
  const auto written = platform::atomicwrite(outpath, synth::encodewav(audio));
  if (!written.ok()) return clicommand::failure(args.name(), out.tostdout() ? "-" : outpath, written.message);
  if (!out.finish(args.name(), outpath)) return 1;
  // Standard output carries the WAV data here, so the summary line below must not be printed into
  // it.
  if (out.tostdout()) return 0;
  std::printf("%s: %s, pitch %d, %d steps at %d bpm, %.2f s\n", outpath.c_str(), key.c_str(), pitch, steps,
              bpm, double(audio.size() / 2) / synth::synthesizer::samplerate);
  return 0;
}

const clicommand::registrar reg({.name = "tone",
                                 .summary = "render one note of a preset to a WAV file",
                                 .usage = usage,
                                 .options = {clicommand::outputoption,
                                             {"pitch", 0, "N", "note number, 60 = middle C (default 60)"},
                                             {"steps", 0, "N", "length in sixteenth-note steps (default 8)"},
                                             {"bpm", 0, "N", "tempo (default 120)"},
                                             {"velocity", 0, "N", "0..256 (default 256)"},
                                             {"cutoff", 0, "N",
                                              "low-pass cutoff 0..128, 128 open (default 128)"},
                                             {"resonance", 0, "N", "0..9 (default 0)"},
                                             {"list", 0, "", "print the registered preset keys"}},
                                 .maxoperands = 1,
                                 .run = runtone});

}  // namespace
