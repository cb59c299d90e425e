#include "midi/midiexporter.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace {

constexpr int defaultbpm = 120;
constexpr std::int64_t microsecondsperminute = 60'000'000;
constexpr int maxvelocity = 127;

}  // namespace

Midiexporter::Midiexporter() : midifile(1, ticksperquarter) {}

void Midiexporter::addnewtrack() { midifile.addtrack(); }

void Midiexporter::nexttrack() {
  flushnotes();
  currenttrack = midifile.nexttrack();
}

void Midiexporter::writetimesig(int numerator, int denominator) {
  int power = 0;
  while (power < 4 && (1 << power) < denominator) ++power;
  // 24 MIDI clocks make a quarter note; the click falls on every beat.
  midifile.timesignature(0, numerator, power, 96 >> power, 8);
}

void Midiexporter::writetrackname(std::string_view name) { midifile.trackname(0, name); }

void Midiexporter::writetempo(int tempo) {
  if (tempo <= 0) tempo = defaultbpm;
  midifile.tempo(0, static_cast<std::uint32_t>(microsecondsperminute / tempo));
}

void Midiexporter::writeinstrument(int instr, int channel) { midifile.program(0, channel, instr); }

void Midiexporter::writenote(int channel, int pitch, std::int64_t time, std::int64_t length, int volume) {
  if (currenttrack < 0) nexttrack();  // as the builder does: a first track of its own
  const int velocity = std::clamp(volume / 2, 1, maxvelocity);
  pending.push_back(
      {channel, pitch, velocity, std::max<std::int64_t>(time, 0), std::max<std::int64_t>(length, 0)});
}

void Midiexporter::flushnotes() {
  if (pending.empty()) return;
  // One entry per note-on and note-off: tick, then the order within the tick
  // (ends of earlier notes, starts, ends of notes of length 0), then the order
  // of writing.
  struct edge {
    std::int64_t tick;
    int rank;
    std::size_t note;
    bool on;
  };
  std::vector<edge> edges;
  edges.reserve(pending.size() * 2);
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const pendingnote& n = pending[i];
    edges.push_back({n.start, 1, i, true});
    edges.push_back({n.start + n.length, n.length > 0 ? 0 : 2, i, false});
  }
  std::sort(edges.begin(), edges.end(), [](const edge& a, const edge& b) {
    return std::tie(a.tick, a.rank, a.note, a.on) < std::tie(b.tick, b.rank, b.note, b.on);
  });
  for (const edge& e : edges) {
    const pendingnote& n = pending[e.note];
    midifile.noteon(e.tick, n.channel, n.pitch, e.on ? n.velocity : 0);
  }
  pending.clear();
}

std::vector<std::uint8_t> Midiexporter::bytes() {
  flushnotes();
  return midifile.bytes();
}
