// Standard MIDI File speed: reading and pairing a 1 MB file and a large one of
// 16 tracks x 100,000 events, writing 100,000 notes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "midi/smf.h"

namespace {

// A file shaped like an export, with `notes` notes spread over 8 channels in
// 15 tracks, chords of four notes on every step at 120 ticks a quarter.
smfbuilder manynotes(int notes) {
  smfbuilder b;
  // The first track holds just the time signature and the tempo: 4/4, the 2 being a power of two,
  // and 500000 microseconds a quarter, or 120 beats a minute.
  b.nexttrack();
  b.timesignature(0, 4, 2);
  b.tempo(0, 500000);
  // Fifteen tracks share eight channels, so tracks for t = 0 and t = 8 both set a program on
  // channel 0; the highest program is 14 * 7 = 98, within MIDI's 127.
  for (int t = 0; t < 15; ++t) {
    b.nexttrack();
    b.program(0, t % 8, t * 7);
  }
  for (int i = 0; i < notes; ++i) {
    // Four notes in a row go to one track, and the 1 + skips the tempo track. Chord 0 lands on
    // track 1, channel 0; chord 15 is back on track 1 but on channel 7, so a track mixes channels.
    b.selecttrack(1 + (i / 4) % 15);
    const int step = i / 4;
    // Pitches run from 36 to 95, velocities from 64 to 127, lengths 30, 60 or 90 ticks. A
    // channel's next chord comes 8 * 30 = 240 ticks later, so its notes have ended by then and
    // pairing stays unambiguous.
    b.note(step % 8, 36 + (i * 7) % 60, 64 + i % 64, std::int64_t{step} * 30, 30 + (i % 3) * 30);
  }
  return b;
}

// About 1 MB of notes.
const std::vector<std::uint8_t>& onemegabyte() {
  // Built on the first call and then shared; the benchmarks call this before their loops, which
  // keeps the building out of the time.
  static const std::vector<std::uint8_t> bytes = manynotes(125'000).bytes();
  return bytes;
}

// 16 tracks of 100,000 events each: 50,000 notes a track on its own channel,
// a note-on and its note-off (a note-on of velocity 0) 30 ticks apart.
const std::vector<std::uint8_t>& sixteenbyhundredthousand() {
  static const std::vector<std::uint8_t> bytes = [] {
    smfbuilder b;
    for (int t = 0; t < 16; ++t) {
      b.nexttrack();
      // Velocity starts at 1 because a note-on of velocity 0 would count as a note-off.
      for (int i = 0; i < 50'000; ++i)
        b.note(t, 30 + (i * 5 + t) % 80, 1 + i % 127, std::int64_t{i} * 30, 30);
    }
    return b.bytes();
  }();
  return bytes;
}

void smfread16x100k(benchmark::State& state) {
  const auto& bytes = sixteenbyhundredthousand();
  std::size_t events = 0;
  for (auto _ : state) {
    const smfreadresult r = readsmf(bytes);
    // Reset on each pass, so the count is that of one file and can be multiplied by the iterations
    // below.
    events = 0;
    for (const smftrack& t : r.file.tracks) events += t.events.size();
    benchmark::DoNotOptimize(r.file.tracks.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * events));
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(smfread16x100k)->Unit(benchmark::kMillisecond);

void smfreadandpair16x100k(benchmark::State& state) {
  const auto& bytes = sixteenbyhundredthousand();
  std::size_t notes = 0;
  for (auto _ : state) {
    // Times reading and pairing together; the difference from smfread16x100k is the cost of
    // pairing.
    const smfnotes n = pairnotes(readsmf(bytes).file);
    notes = n.notes.size();
    benchmark::DoNotOptimize(n.notes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(smfreadandpair16x100k)->Unit(benchmark::kMillisecond);

void smfreadandpair1mb(benchmark::State& state) {
  const auto& bytes = onemegabyte();
  std::size_t notes = 0;
  for (auto _ : state) {
    const smfreadresult r = readsmf(bytes);
    const smfnotes n = pairnotes(r.file);
    notes = n.notes.size();
    benchmark::DoNotOptimize(n.notes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(smfreadandpair1mb)->Unit(benchmark::kMillisecond);

// Reading alone, to be set against smfreadandpair1mb on the same bytes.
void smfread1mb(benchmark::State& state) {
  const auto& bytes = onemegabyte();
  for (auto _ : state) {
    const smfreadresult r = readsmf(bytes);
    benchmark::DoNotOptimize(r.file.tracks.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(smfread1mb)->Unit(benchmark::kMillisecond);

void smfwrite100knotes(benchmark::State& state) {
  // The notes are put together before the loop, so the time is that of writesmf alone.
  smfbuilder b = manynotes(100'000);
  const smffile& file = b.file();
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> out = writesmf(file);
    size = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  // Items are notes here, while smfread16x100k counts events.
  state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(smfwrite100knotes)->Unit(benchmark::kMillisecond);

void smfbuildandwrite100knotes(benchmark::State& state) {
  for (auto _ : state) {
    // Building is inside the loop, so this time covers both adding the notes and turning them into
    // bytes.
    smfbuilder b = manynotes(100'000);
    const std::vector<std::uint8_t> out = b.bytes();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(smfbuildandwrite100knotes)->Unit(benchmark::kMillisecond);

}  // namespace
