/*
 * Notes may arrive in any order, while the stream writer needs ticks that never go back. Tempo,
 * name and similar events go straight to the writer at tick 0; a note becomes two edges in a
 * queue, which release drains in order. Ending a track empties that queue first, so no edge
 * crosses into the next track.
 */
#include "midi/midiexporter.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int defaultbpm = 120;
constexpr std::int64_t microsecondsperminute = 60'000'000;
constexpr int maxvelocity = 127;

}  // namespace

Midiexporter::Midiexporter() : midifile(1, ticksperquarter) {}

bool Midiexporter::later::operator()(const edge& a, const edge& b) const {
  // A priority queue keeps its largest element on top, so the comparison is reversed to bring the
  // earliest edge there.
  return std::tie(a.tick, a.rank, a.note, a.on) > std::tie(b.tick, b.rank, b.note, b.on);
}

void Midiexporter::endcurrent() {
  release(true, 0);
  midifile.endtrack();
  for (; emptytracks > 0; --emptytracks) midifile.starttrack();
  midifile.endtrack();
}

void Midiexporter::addnewtrack() {
  if (currenttrack < 0) {
    midifile.starttrack();  // before any track: it comes first
    midifile.endtrack();
    return;
  }
  ++emptytracks;
}

void Midiexporter::nexttrack() {
  endcurrent();
  midifile.starttrack();
  // Read from the writer because endcurrent may just have added pending empty tracks: with track 0
  // current and two pending, this one is 3.
  currenttrack = midifile.tracks() - 1;
  notes = 0;
}

void Midiexporter::track() {
  if (currenttrack < 0) nexttrack();
}

void Midiexporter::writetimesig(int numerator, int denominator) {
  track();
  // The denominator's exponent, rounded up and capped at 4: 8 gives power 3 and 96 >> 3 = 12
  // clocks per click.
  int power = 0;
  while (power < 4 && (1 << power) < denominator) ++power;
  // 24 MIDI clocks make a quarter note; the click falls on every beat.
  midifile.add(smftimesignatureevent(0, numerator, power, 96 >> power, 8));
}

void Midiexporter::writetrackname(std::string_view name) {
  track();
  midifile.add(smftracknameevent(0, name));
}

void Midiexporter::writetempo(int tempo) {
  track();
  if (tempo <= 0) tempo = defaultbpm;
  midifile.add(smftempoevent(0, static_cast<std::uint32_t>(microsecondsperminute / tempo)));
}

void Midiexporter::writeinstrument(int instr, int channel) {
  track();
  midifile.add(smfchannelmessage(0, smfprogram, channel, instr, 0));
}

void Midiexporter::writenote(int channel, int pitch, std::int64_t time, std::int64_t length, int volume) {
  track();
  const auto velocity = static_cast<std::uint8_t>(std::clamp(volume / 2, 1, maxvelocity));
  const auto ch = static_cast<std::uint8_t>(channel & 0x0F);
  const auto p = static_cast<std::uint8_t>(pitch & 0x7F);
  const std::int64_t start = std::max<std::int64_t>(time, 0);
  const std::int64_t ticks = std::max<std::int64_t>(length, 0);
  const std::uint64_t n = notes++;
  waiting.push({start, n, 1, true, ch, p, velocity});
  waiting.push({start + ticks, n, static_cast<std::uint8_t>(ticks > 0 ? 0 : 2), false, ch, p, velocity});
}

void Midiexporter::releasebefore(std::int64_t tick) { release(false, tick); }

void Midiexporter::release(bool all, std::int64_t before) {
  // Edges on `before` itself stay queued, since a note starting on that tick may still come and
  // must be ordered among them.
  while (!waiting.empty() && (all || waiting.top().tick < before)) {
    const edge& e = waiting.top();
    midifile.add(smfchannelmessage(e.tick, smfnoteon, e.channel, e.pitch, e.on ? e.velocity : 0));
    waiting.pop();
  }
}

std::vector<std::uint8_t> Midiexporter::bytes() {
  endcurrent();
  currenttrack = -1;
  return midifile.finish();
}
