// Parsing a 1 MB MML text shaped like a song export: voice definitions, then tracks of
// 6-character sixteenth elements with octave marks, ties, rests and bar comments.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "synth/mml/mmlparser.h"
#include "synth/mml/mmlwriter.h"

namespace {

// Returns at least the asked number of bytes: the size is tested before each track and each bar,
// so the text runs past it by the rest of a bar at most, plus the track's end.
std::string exportlike(std::size_t bytes) {
  static const char* const names[] = {"c ", "c+", "d ", "d+", "e ", "f ", "f+", "g ", "g+", "a ", "a+", "b "};
  // The fixed seed gives the same text on every run, which keeps timings comparable.
  std::mt19937 rng(2024);
  std::string t = "/** Music Macro Language (MML) exported from Zavo Lirrum */\n";
  for (int v = 0; v < 16; ++v) {
    synth::fmpatch p;
    p.algorithm = v % 8;
    p.op[v % 4].tl = 8 * v;
    t += "// instrument \"voice " + std::to_string(v) + "\"\n" + synth::fmpatchtext(p, v) + "\n\n";
  }
  int track = 0;
  while (t.size() < bytes) {
    t += "\n// ---- track\n\nt120 l16 // timing (tempo and note length)\n";
    for (int bar = 0; bar < 64 && t.size() < bytes; ++bar) {
      t += "\n// pattern ";
      t += std::to_string(bar % 40);
      t += "\n%6@";
      t += std::to_string(track % 16);
      t += " v16 @f128,0\n";
      // Pitches 36 to 83 give octaves 3 to 6, so -1 matches no neighbour and a bar's first note
      // names its octave in full.
      int octave = -1;
      for (int step = 0; step < 16; ++step) {
        if (rng() % 4 == 0) {
          t += "  r   ";
          continue;
        }
        const int pitch = 36 + static_cast<int>(rng() % 48);
        const int o = pitch / 12;
        // Each branch adds two characters, as do the note name and the tie, which makes six like
        // the rest above. After octave 3, pitch 49 is octave 4, name 1: "< c+" and then the tie or
        // two spaces.
        if (o == octave) {
          t += "  ";
        } else if (o == octave + 1) {
          t += "< ";
        } else if (o == octave - 1) {
          t += "> ";
        } else {
          t += 'o';
          t += std::to_string(o);
        }
        octave = o;
        t += names[pitch % 12];
        t += rng() % 3 == 0 ? "& " : "  ";
      }
    }
    t += ";\n";
    ++track;
  }
  return t;
}

void BM_mmlparse1mb(benchmark::State& state) {
  const std::string text = exportlike(1 << 20);
  std::size_t notes = 0;
  for (auto _ : state) {
    auto r = synth::parsemml(text);
    if (!r) {
      state.SkipWithError(r.error().text().c_str());
      return;
    }
    // Counts one parse; the totals below multiply it by the iterations.
    notes = 0;
    for (const auto& t : r.score().tracks) notes += t.notes.size();
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["notes"] = static_cast<double>(notes);
  // kIsRate divides by the elapsed time, so the value passed is the notes of all iterations
  // together.
  state.counters["notes/s"] = benchmark::Counter(
      static_cast<double>(notes) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_mmlparse1mb)->Unit(benchmark::kMillisecond);

}  // namespace
