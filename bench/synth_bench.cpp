// How many notes the synthesizer renders at once in real time on one core, by kind of
// source: FM, chip waves, noise drums. Each run holds `voices` notes sounding (sustained,
// spread over four octaves, started on different samples) and renders one second of audio
// in buffers of 2048 frames.
// The counter "realtime" is the number of such notes that would render at exactly 1x real
// time on this core: voices x (audio seconds / CPU seconds).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "synth/mml/mmlwriter.h"
#include "synth/mmlplayer.h"
#include "synth/preset.h"
#include "synth/synthesizer.h"
#include "synth/voice.h"
#include "tests/synth/engine_support.h"

namespace {

constexpr int rate = synth::synthesizer::samplerate;
constexpr int block = 2048;

// A typical FM voice: two modulator-carrier pairs (algorithm 4), feedback on operator 1.
synth::preset fmpair() {
  synth::preset p = enginetest::fmbright();
  p.fm.algorithm = 4;
  return p;
}

// Noise held at full level (the built-in drums die away too quickly to measure a steady load).
synth::preset heldnoise(synth::noisekind k, double rate) {
  synth::preset p;
  p.kind = synth::sourcekind::noise;
  p.noise = k;
  p.noiserate = rate;
  p.amp = {0.001, 0.0, 1.0, 0.05};
  return p;
}

void registerbenchpresets() {
  static const bool done = [] {
    synth::registerpreset("bench.fmpair", fmpair());
    synth::registerpreset("bench.fmchain", enginetest::fmbright());  // four operators in one chain
    synth::registerpreset("bench.whitenoise", heldnoise(synth::noisekind::white, 0.0));
    synth::registerpreset("bench.pitchednoise", heldnoise(synth::noisekind::white, 8.0));
    synth::registerpreset("bench.periodicnoise", heldnoise(synth::noisekind::periodic, 31.0));
    return true;
  }();
  (void)done;
}

void notesinrealtime(benchmark::State& state, const char* key, int cutoff) {
  registerbenchpresets();
  const int voices = int(state.range(0));
  synth::synthesizer s(block, voices);
  synth::voice v(key);
  v.setfilter(0, cutoff, cutoff < 128 ? 4 : 0);
  std::vector<float> out(2 * block);
  for (int i = 0; i < voices; ++i) {
    // Starts spread over the first samples, as a song's notes fall anywhere.
    if (i % 10 == 9) s.render(out.data(), 3);
    s.startnote(v, 36 + (i * 7) % 48, 1'000'000);
  }
  s.render(out.data(), block);  // past every attack
  for (auto _ : state) {
    for (int at = 0; at < rate; at += block) s.render(out.data(), std::min(block, rate - at));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  if (s.notecount() != voices) state.SkipWithError("notes ended during the run");
  state.counters["realtime"] =
      benchmark::Counter(double(voices) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(key);
}

// Notes of the FM sources, open filter and with the low-pass filter running.
BENCHMARK_CAPTURE(notesinrealtime, fm, "bench.fmpair", 128)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, fmchain, "bench.fmchain", 128)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, fmfiltered, "bench.fmpair", 70)->Arg(1000)->Unit(benchmark::kMillisecond);
// General MIDI voices that hold their level: strings, organ and a saw lead.
BENCHMARK_CAPTURE(notesinrealtime, gmstrings, "gm.48", 128)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, gmorgan, "gm.16", 128)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, gmsawlead, "gm.81", 128)->Arg(1000)->Unit(benchmark::kMillisecond);
// Chip waves.
BENCHMARK_CAPTURE(notesinrealtime, chipsquare, "chip.square", 128)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, chipsaw, "chip.saw", 128)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, chippulse, "chip.pulse", 128)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, chipdualsaw, "chip.dualsaw", 128)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, chipfiltered, "chip.saw", 70)->Arg(3000)->Unit(benchmark::kMillisecond);
// Noise drums.
BENCHMARK_CAPTURE(notesinrealtime, whitenoise, "bench.whitenoise", 128)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, pitchednoise, "bench.pitchednoise", 128)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notesinrealtime, periodicnoise, "bench.periodicnoise", 128)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// An MML text like a song export: 8 tracks of sixteenth notes and ties over 16 FM voices,
// rendered offline whole. "realtime" is audio seconds per CPU second.
void mmlrenderspeed(benchmark::State& state) {
  static const char* const names[] = {"c", "d", "e", "f", "g", "a", "b"};
  std::string text;
  for (int v = 0; v < 16; ++v) {
    synth::fmpatch p = enginetest::fmbright().fm;
    p.algorithm = v % 8;
    text += synth::fmpatchtext(p, v) + "\n";
  }
  for (int t = 0; t < 8; ++t) {
    text += "t130 l16 %6@" + std::to_string(t * 2) + " o" + std::to_string(3 + t % 3) + " ";
    for (int step = 0; step < 16 * 32; ++step)
      text += step % 5 == 4 ? "r " : std::string(names[(step * (t + 3)) % 7]) + (step % 3 ? " " : " & ");
    text += ";\n";
  }
  double seconds = 0.0;
  for (auto _ : state) {
    const auto r = synth::rendermml(text);
    seconds += double(r.stereo.size() / 2) / synth::synthesizer::samplerate;
    benchmark::DoNotOptimize(r.stereo.data());
  }
  state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(mmlrenderspeed)->Unit(benchmark::kMillisecond);

}  // namespace
