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

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli tone KEY [--pitch N] [--steps N] [--bpm N] [--velocity N]\n"
    "                           [--cutoff N] [--resonance N] -o out.wav\n"
    "       zavolirrum-cli tone --list\n"
    "Renders one note of the preset KEY (\"chip.square\", \"gm.0\", ...) with its release.\n"
    "  --pitch N      note number, 60 = middle C (default 60)\n"
    "  --steps N      length in sixteenth-note steps (default 8)\n"
    "  --bpm N        tempo (default 120)\n"
    "  --velocity N   0..256 (default 256)\n"
    "  --cutoff N     low-pass cutoff 0..128, 128 open (default 128)\n"
    "  --resonance N  0..9 (default 0)\n"
    "  --list         print the registered preset keys";

// Parses the arguments first, then plays one note on a fresh synthesizer, collects the blocks in
// memory and writes the file in one go, so wrong arguments end the command before the output path
// is touched. Returns 2 for wrong arguments, 1 when the file cannot be written, 0 otherwise.
int runtone(std::span<const std::string> args) {
  std::string key, outpath;
  int pitch = 60, steps = 8, bpm = 120, velocity = 256, cutoff = 128, resonance = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Acts as soon as it is reached: later arguments are not looked at, while a bad one before it
    // has already returned 2.
    if (a == "--list") {
      for (const auto& k : synth::presetkeys()) std::printf("%s\n", k.c_str());
      return 0;
    }
    // Points at the variable the option sets; null means either -o, whose value is text, or an
    // argument that takes no value.
    int* target = a == "--pitch"       ? &pitch
                  : a == "--steps"     ? &steps
                  : a == "--bpm"       ? &bpm
                  : a == "--velocity"  ? &velocity
                  : a == "--cutoff"    ? &cutoff
                  : a == "--resonance" ? &resonance
                                       : nullptr;
    if (target || a == "-o") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "tone: %s needs a value\n%s\n", a.c_str(), usage);
        return 2;
      }
      // Stepping i here keeps the value from being read as an option, so the -3 in "--pitch -3"
      // goes to toint.
      const std::string& value = args[++i];
      if (!target) {
        outpath = value;
      } else if (!clicommand::toint(value, *target)) {
        std::fprintf(stderr, "tone: %s wants a whole number, not '%s'\n", a.c_str(), value.c_str());
        return 2;
      }
    } else if (key.empty() && !a.starts_with("-")) {
      key = a;
    } else {
      std::fprintf(stderr, "tone: unexpected argument '%s'\n%s\n", a.c_str(), usage);
      return 2;
    }
  }
  if (key.empty() || outpath.empty()) {
    std::fprintf(stderr, "%s\n", usage);
    return 2;
  }
  // An unknown key only warns; rendering goes on and the command can still return 0.
  if (!synth::haspreset(key))
    std::fprintf(stderr, "tone: no preset '%s'; playing the default sine\n", key.c_str());

  synth::synthesizer s(2048);
  s.settempo(bpm);
  synth::voice v(key);
  v.setvelocity(velocity, false);
  v.setfilter(0, cutoff, resonance);
  s.startnote(v, pitch, steps);

  // Render until the release has died away (at most a minute), then a tenth of a second more.
  std::vector<float> audio;
  // Two floats per frame, for 1024 frames.
  std::vector<float> block(2 * 1024);
  // Counted in frames, not floats. Blocks are whole, so the loop may pass the limit by up to 1023
  // frames.
  const int limit = 60 * synth::synthesizer::samplerate;
  int rendered = 0;
  while (rendered < limit && s.notecount() > 0) {
    s.render(block.data(), 1024);
    audio.insert(audio.end(), block.begin(), block.end());
    rendered += 1024;
  }
  // Two floats per frame times a tenth of the sample rate, all zero; a rate of 44100 would give
  // 8820 floats, or 4410 frames.
  audio.resize(audio.size() + 2 * synth::synthesizer::samplerate / 10, 0.0f);

  const auto written = platform::atomicwrite(outpath, synth::encodewav(audio));
  if (!written.ok()) {
    std::fprintf(stderr, "tone: %s: %s\n", outpath.c_str(), written.message.c_str());
    return 1;
  }
  std::printf("%s: %s, pitch %d, %d steps at %d bpm, %.2f s\n", outpath.c_str(), key.c_str(), pitch, steps,
              bpm, double(audio.size() / 2) / synth::synthesizer::samplerate);
  return 0;
}

const clicommand::registrar reg({"tone", "render one note of a preset to a WAV file", usage, runtone});

}  // namespace
