// zavolirrum-cli likeness: how much the General MIDI voices sound like their instruments,
// measured against a sampled General MIDI set rendered by fluidsynth (an outside program,
// used here as a measuring reference only; nothing of its sounds goes into our presets).
// Prints the programs whose nearest reference program lies in their own family, per family.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "midi/smf.h"
#include "synth/presets/audition.h"
#include "tools/cli/command.h"
#include "tools/cli/likenessmeasure.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the child
// runs with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: zavolirrum-cli likeness [--soundfont FILE] [--cache DIR] [--programs] [--detail] [--self]\n"
    "Renders C4 (velocity 100, held 1 s) of each of the 128 General MIDI programs with our\n"
    "synthesizer and, through fluidsynth, with the sound font FILE (default the Debian\n"
    "FluidR3 set), and counts per family the programs whose nearest reference program is of\n"
    "their own family. --cache keeps the reference render in DIR for the next run; --programs\n"
    "lists each program's nearest (and the distances to it and to the nearest of its own family),\n"
    "--detail its band powers, brightness and envelope against the reference's;\n"
    "--self measures our voices against themselves (a check of\n"
    "the measure: every program finds itself). Exit status 1 when the reference cannot be made.";

// Used when --soundfont is absent; runlikeness checks that the file exists before anything is
// rendered from it.
constexpr const char* defaultfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// These two figures and the tempo in referencemidi depend on each other: 480 ticks in a quarter
// note of 500000 microseconds make 960 a second. Change one and the notes no longer lie where
// referencenotes cuts them.
constexpr int ticksperquarter = 480;  // at 120 bpm: 960 ticks a second
constexpr int tickspersecond = 960;
// Must exceed the 0.1 s lead plus the 3 s that are measured, or one note's cut would run into the
// next. Four seconds leave 0.9 s spare for the release to die away.
constexpr int slotseconds = 4;  // each program's note starts this far after the last one's
// Both the reference file and ournote use this velocity and the pitch below, so that the two sides
// play the same note.
constexpr int velocity = 100;   // of 127
constexpr int middlec = 60;

// One file playing every program's note in turn on channel 1.
std::vector<std::uint8_t> referencemidi() {
  // Format 1 with one further track begun before any event is added.
  smfbuilder b(1, ticksperquarter);
  b.nexttrack();
  b.tempo(0, 500000);
  for (int p = 0; p < likeness::programs; ++p) {
    // Program 2 gets its slot at 2 * 4 * 960 = 7680 ticks, which is 8 s.
    const std::int64_t at = std::int64_t(p) * slotseconds * tickspersecond;
    // The program change comes 96 ticks, or 0.1 s, ahead of the note, so the new instrument is in
    // place when the note starts. referencenotes skips the same 0.1 s as its lead of 4410 samples.
    b.program(at, 0, p);
    b.note(0, middlec, velocity, at + tickspersecond / 10, std::int64_t(likeness::notehold * tickspersecond));
  }
  return b.bytes();
}

bool writebytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

// Runs a program with its arguments (no shell) and waits; its output goes nowhere.
int runprogram(const std::vector<std::string>& argv) {
  // The pointers borrow the strings of argv, which outlive the call. The const_cast is there
  // because posix_spawnp takes char* elements, and the closing null marks the end of the list.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 0, 1 and 2 are all redirected in the child, so it can neither consume a song on
  // our standard input nor mix its messages into our report.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  // Looks the program up along PATH. Failure comes back as a nonzero error number and not through
  // errno.
  const int started = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // A child ended by a signal has no exit status and gives -1, as do a failed start and a failed
  // wait. Zero therefore means that the program ran and reported success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The mid signal of a 16-bit PCM WAV file (any channel count), empty when it is not one.
std::vector<float> readmono(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reads little-endian, highest byte first into v: 44 AC 00 00 gives 0xAC44 = 44100. The uint8_t
  // cast stops a negative char from spreading its sign bits. Neither reader checks bounds, so
  // callers must.
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | std::uint8_t(bytes[at + std::size_t(k)]);
    return v;
  };
  auto u16 = [&](std::size_t at) {
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
  };
  std::vector<float> out;
  // The header is "RIFF", a 4-byte size and "WAVE", 12 bytes in all; the length test comes first
  // so that memcmp stays inside the buffer.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return out;
  int channels = 0, bits = 0;
  // Walks the chunks, each a 4-byte name, a 4-byte size and a body, and steps over those it does
  // not know. The condition guarantees a whole chunk header at every turn.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = u32(at + 4);
    const std::size_t body = at + 8;
    // Within the body the channel count is at offset 2 and the bits per sample at offset 14, hence
    // the need for 16 bytes.
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
      channels = u16(body + 2);
      // A data chunk counts only once a format chunk has set these values; with any depth other
      // than 16 bits the walk goes on and ends with an empty result.
      bits = u16(body + 14);
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && channels > 0 && bits == 16) {
      // The size in the header may exceed what the file holds, so the end is capped at the file's
      // last byte. The loop condition then drops an incomplete final frame.
      const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
      const std::size_t frame = 2 * std::size_t(channels);
      for (std::size_t f = body; f + frame <= end; f += frame) {
        double sum = 0.0;
        // Averages the channels: a stereo frame of 16384 and -8192 gives (0.5 - 0.25) / 2 = 0.125.
        for (int c = 0; c < channels; ++c) sum += std::int16_t(u16(f + 2 * std::size_t(c))) / 32768.0;
        out.push_back(float(sum / channels));
      }
      return out;
    }
    // RIFF chunks are padded to an even length, so a body of 5 bytes takes up 6. Without the added
    // bit every later chunk would be read one byte off.
    at = body + size + (size & 1u);
  }
  return out;
}

// The reference set's notes, one per program, each from its note-on.
bool referencenotes(const std::string& font, const fs::path& cache, std::vector<std::vector<float>>& notes,
                    std::string& problem) {
  // A WAV found under this name is used as it is, and neither the MIDI file nor fluidsynth is
  // needed. This is how --cache saves the render on later runs.
  const fs::path wav = cache / "likeness_reference.wav";
  if (!fs::exists(wav)) {
    const fs::path mid = cache / "likeness_reference.mid";
    if (!writebytes(mid, referencemidi())) {
      problem = "cannot write " + mid.string();
      return false;
    }
    // Reverb and chorus are switched off (-R 0, -C 0) so that the dry instruments are compared,
    // and the rate is fixed at the 44100 Hz that the cuts below count in.
    const int status = runprogram({"fluidsynth", "-ni", "-q", "-R", "0", "-C", "0", "-r", "44100", "-T",
                                   "wav", "-F", wav.string(), font, mid.string()});
    if (status != 0) {
      problem = "fluidsynth did not render the reference (is it installed?)";
      // A partial file left here would pass the exists test on the next run and be taken for a
      // finished render.
      fs::remove(wav);
      return false;
    }
  }
  const std::vector<float> all = readmono(wav);
  // In samples: a slot is 176400, the lead 4410 (the 0.1 s before each note-on) and the length
  // 132300.
  const auto slot = std::size_t(slotseconds * 44100), lead = std::size_t(4410);
  const auto length = std::size_t(likeness::span * 44100);
  // The last note must have at least half its span, which makes the minimum 176400 * 127 + 4410 +
  // 66150 = 22473360 samples. An unreadable WAV gives an empty vector and is turned away here too.
  if (all.size() < slot * (likeness::programs - 1) + lead + length / 2) {
    problem = "the reference render is too short";
    return false;
  }
  for (int p = 0; p < likeness::programs; ++p) {
    // Program 1 is cut from sample 180810 to 313110. For the last program the end may be the end
    // of the render, and measure treats the rest as silence.
    const std::size_t from = std::size_t(p) * slot + lead;
    const std::size_t to = std::min(all.size(), from + length);
    notes.emplace_back(all.begin() + std::ptrdiff_t(from), all.begin() + std::ptrdiff_t(to));
  }
  return true;
}

// Renders one program's preset, "gm.0" for program 0, held for 1 s and followed for 2 s more to
// fill the measured span. The velocity is rescaled in integers: 100 * 256 / 127 = 201.
std::vector<float> ournote(int program) {
  const synth::renderednote n =
      synth::rendernote("gm." + std::to_string(program), middlec, likeness::notehold,
                        likeness::span - likeness::notehold, velocity * 256 / 127);
  return n.mid();
}

// Measures our voices, then obtains the reference features by one of two ways, and compares the
// two lists. In both lists the index is the program number, which everything below relies on.
int runlikeness(const clicommand::arguments& args) {
  const std::string font = args.text("soundfont", defaultfont);
  std::vector<likeness::features> ours;
  for (int p = 0; p < likeness::programs; ++p) ours.push_back(likeness::measure(ournote(p)));

  std::vector<likeness::features> reference;
  if (args.has("self")) {
    // Comparing the list with a copy of itself needs neither the sound font nor fluidsynth.
    reference = ours;
  } else {
    if (!fs::exists(font)) return clicommand::failure(args.name(), font, "no such sound font");
    const bool keep = args.has("cache");
    // The process id keeps runs that go on at the same time in separate temporary directories.
    fs::path cache = keep ? fs::path(args.text("cache"))
                          : fs::temp_directory_path() / ("zavolirrum-likeness-" + std::to_string(getpid()));
    std::error_code ec;
    // The error code is not examined here: if the directory is missing, writing the MIDI file
    // fails and referencenotes reports that.
    fs::create_directories(cache, ec);
    std::vector<std::vector<float>> notes;
    std::string problem;
    const bool made = referencenotes(font, cache, notes, problem);
    // Clears up after success and failure alike, which is why the result is kept in made and
    // tested afterwards. The notes are already in memory, and a directory given with --cache is
    // left alone.
    if (!keep) fs::remove_all(cache, ec);
    if (!made) return clicommand::failure(args.name(), "", problem);
    for (const auto& n : notes) reference.push_back(likeness::measure(n));
  }

  const std::vector<int> near = likeness::nearest(ours, reference);
  const std::vector<std::vector<double>> apart = likeness::distances(ours, reference);
  std::array<int, 16> hits{};
  int total = 0;
  for (int p = 0; p < likeness::programs; ++p) {
    // Integer division gives the family: programs 24 to 31 are all family 3, so for program 27 a
    // nearest of 30 is a hit and 32 is a miss.
    const bool hit = near[std::size_t(p)] / 8 == p / 8;
    hits[std::size_t(p / 8)] += hit ? 1 : 0;
    total += hit ? 1 : 0;
    if (args.has("programs")) {
      // How far the program is from its nearest, and from the nearest of its own family.
      const std::vector<double>& row = apart[std::size_t(p)];
      // p / 8 * 8 rounds down to the family's first program: for 27 the search covers 24 to 31. On
      // a hit this finds the same distance as the overall nearest.
      const auto own = std::min_element(row.begin() + p / 8 * 8, row.begin() + p / 8 * 8 + 8);
      std::printf("program %3d nearest %3d %s at %5.2f, own family's %3d at %5.2f\n", p, near[std::size_t(p)],
                  hit ? "family" : "-", row[std::size_t(near[std::size_t(p)])], int(own - row.begin()), *own);
    }
    if (args.has("detail")) {
      // Band power in pairs of bands (ours less the reference's) and every other envelope slice,
      // dB: where a voice differs from its instrument.
      const likeness::features& fa = ours[std::size_t(p)];
      const likeness::features& fb = reference[std::size_t(p)];
      std::printf("  bands ours-ref dB:");
      // Prints the mean difference of two neighbouring bands, 20 figures for 40 bands. Bands at
      // -10 and -14 dB against -12 and -16 print +2.
      for (std::size_t k = 0; k + 1 < likeness::bands; k += 2)
        std::printf(" %+.0f", (fa[k] + fa[k + 1] - fb[k] - fb[k + 1]) / 2);
      std::printf("\n  envelope ours/ref dB:");
      for (std::size_t k = likeness::bands; k < likeness::featurecount; k += 2)
        std::printf(" %.0f/%.0f", fa[k], fb[k]);
      std::printf("\n");
      const likeness::summary a = likeness::summarise(ours[std::size_t(p)]);
      const likeness::summary b = likeness::summarise(reference[std::size_t(p)]);
      std::printf(
          "  ours: %5.0f Hz attack %2d levels %4.0f %4.0f %4.0f %4.0f | reference: %5.0f Hz attack %2d "
          "levels %4.0f %4.0f %4.0f %4.0f\n",
          a.centroidhz, a.attackslice, a.levels[0], a.levels[1], a.levels[2], a.levels[3], b.centroidhz,
          b.attackslice, b.levels[0], b.levels[1], b.levels[2], b.levels[3]);
    }
  }
  if (args.has("bands")) {
    const int p = args.integer("bands", 0, 0, likeness::programs - 1);
    std::printf("program %d, band dB and slice dB, ours / reference:\n", p);
    // Ten pairs to a row; the envelope slices begin at index 40 with a row of their own.
    for (int k = 0; k < likeness::featurecount; ++k)
      std::printf("%s%3.0f/%3.0f",
                  k == likeness::bands ? "\n"
                  : k % 10 == 0 && k   ? "\n"
                                       : " ",
                  ours[std::size_t(p)][std::size_t(k)], reference[std::size_t(p)][std::size_t(k)]);
    std::printf("\n");
  }
  std::printf("likeness against %s\n", args.has("self") ? "our own voices" : font.c_str());
  for (int f = 0; f < 16; ++f)
    std::printf("%-22s %d/8\n", likeness::familynames()[std::size_t(f)], hits[std::size_t(f)]);
  // Adding 64, half the divisor, rounds to the nearest percent: 83 hits give 8364 / 128 = 65,
  // where plain division would give 64.
  std::printf("total %d/128 (%d%%)\n", total, (total * 100 + 64) / 128);
  return 0;
}

// Options with an empty third field are read with has alone; the others name the value they take.
const clicommand::registrar reg(
    {.name = "likeness",
     .summary = "measure how like their instruments the General MIDI voices sound",
     .usage = usage,
     .options = {{"soundfont", 0, "FILE", "the reference sound font"},
                 {"cache", 0, "DIR", "keep the reference render here"},
                 {"programs", 0, "", "list each program's nearest reference"},
                 {"self", 0, "", "measure against our own voices"},
                 {"detail", 0, "", "print brightness and envelope figures per program"},
                 {"bands", 0, "N", "print program N's features, ours and the reference's"}},
     .run = runlikeness});

}  // namespace
