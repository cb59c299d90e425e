/*
 * Makes single MIDI events and gathers them into a file held in memory. The free functions fill in
 * an smfevent; the builder's methods pass such events to add, which appends them to the track
 * chosen by target. Events are not put in order as they are added: file() does that and brings the
 * end ticks up to date.
 */
#include <algorithm>

#include "midi/smf.h"

namespace {

std::int64_t attick(std::int64_t tick) { return std::max<std::int64_t>(tick, 0); }

}  // namespace

smfevent smfchannelmessage(std::int64_t tick, int command, int channel, int data1, int data2) {
  smfevent e;
  e.tick = attick(tick);
  // `command` must have its low four bits clear, or they would mix with the channel: 0x90 with
  // channel 3 gives 0x93.
  e.status = static_cast<std::uint8_t>(command | (channel & 0x0F));
  e.data1 = static_cast<std::uint8_t>(data1 & 0x7F);
  e.data2 = smfdatalength(e.status) == 2 ? static_cast<std::uint8_t>(data2 & 0x7F) : 0;
  return e;
}

smfevent smfmetaevent(std::int64_t tick, int type, std::vector<std::uint8_t> payload) {
  smfevent e;
  e.tick = attick(tick);
  e.status = 0xFF;
  e.metatype = static_cast<std::uint8_t>(type);
  e.payload = std::move(payload);
  return e;
}

smfevent smftempoevent(std::int64_t tick, std::uint32_t microsecondsperquarter) {
  // Three bytes hold the value, so a larger one is capped; without this 0x1000000 would lose its
  // top byte and be stored as 0. At 120 bpm, 500000 is stored as 07 A1 20.
  const std::uint32_t m = std::min<std::uint32_t>(microsecondsperquarter, 0xFFFFFF);
  return smfmetaevent(
      tick, smfmetatempo,
      {static_cast<std::uint8_t>(m >> 16), static_cast<std::uint8_t>(m >> 8), static_cast<std::uint8_t>(m)});
}

smfevent smftimesignatureevent(std::int64_t tick, int numerator, int denominatorpower, int clocksperclick,
                               int thirtysecondsperquarter) {
  return smfmetaevent(
      tick, smfmetatimesignature,
      {static_cast<std::uint8_t>(numerator), static_cast<std::uint8_t>(denominatorpower),
       static_cast<std::uint8_t>(clocksperclick), static_cast<std::uint8_t>(thirtysecondsperquarter)});
}

smfevent smftracknameevent(std::int64_t tick, std::string_view name) {
  return smfmetaevent(tick, smfmetatrackname, std::vector<std::uint8_t>(name.begin(), name.end()));
}

smfbuilder::smfbuilder(std::uint16_t format, std::uint16_t division) {
  built.format = format;
  built.division = division;
}

int smfbuilder::addtrack() {
  built.tracks.emplace_back();
  return static_cast<int>(built.tracks.size()) - 1;
}

int smfbuilder::nexttrack() {
  current = addtrack();
  return current;
}

void smfbuilder::selecttrack(int t) {
  if (t >= 0 && t < static_cast<int>(built.tracks.size())) current = t;
}

smftrack& smfbuilder::target() {
  // Tracks made by addtrack alone leave `current` at -1, so the first of them is taken here and
  // stays current. The returned reference lasts only until another track is appended, which can
  // move the vector's elements.
  if (current < 0) {
    if (built.tracks.empty()) addtrack();
    current = 0;
  }
  return built.tracks[static_cast<std::size_t>(current)];
}

void smfbuilder::add(smfevent e) { target().events.push_back(std::move(e)); }

void smfbuilder::meta(std::int64_t tick, int type, std::vector<std::uint8_t> payload) {
  add(smfmetaevent(tick, type, std::move(payload)));
}

void smfbuilder::tempo(std::int64_t tick, std::uint32_t microsecondsperquarter) {
  add(smftempoevent(tick, microsecondsperquarter));
}

void smfbuilder::timesignature(std::int64_t tick, int numerator, int denominatorpower, int clocksperclick,
                               int thirtysecondsperquarter) {
  add(smftimesignatureevent(tick, numerator, denominatorpower, clocksperclick, thirtysecondsperquarter));
}

void smfbuilder::trackname(std::int64_t tick, std::string_view name) { add(smftracknameevent(tick, name)); }

void smfbuilder::program(std::int64_t tick, int channel, int program) {
  add(smfchannelmessage(tick, smfprogram, channel, program, 0));
}

void smfbuilder::controller(std::int64_t tick, int channel, int number, int value) {
  add(smfchannelmessage(tick, smfcontroller, channel, number, value));
}

void smfbuilder::noteon(std::int64_t tick, int channel, int pitch, int velocity) {
  add(smfchannelmessage(tick, smfnoteon, channel, pitch, velocity));
}

void smfbuilder::noteoff(std::int64_t tick, int channel, int pitch, int velocity) {
  add(smfchannelmessage(tick, smfnoteoff, channel, pitch, velocity));
}

void smfbuilder::note(int channel, int pitch, int velocity, std::int64_t start, std::int64_t length) {
  noteon(start, channel, pitch, velocity);
  // The end is counted from the start as it is stored, not as it was passed: start -10 with length
  // 30 gives 0 and 30, where the raw sum would end the note at 20.
  noteon(attick(start) + std::max<std::int64_t>(length, 0), channel, pitch, 0);
}

const smffile& smfbuilder::file() {
  for (smftrack& t : built.tracks) {
    const auto earlier = [](const smfevent& a, const smfevent& b) { return a.tick < b.tick; };
    // The sort must be stable: a note's end and the next start of that pitch can share a tick, and
    // their order of appending decides whether the new note sounds on. It works in place, so more
    // events may be added and file() called again.
    if (!std::is_sorted(t.events.begin(), t.events.end(), earlier))
      std::stable_sort(t.events.begin(), t.events.end(), earlier);
    // With the events sorted, the last one has the highest tick; the end tick only ever grows, and
    // a track without events keeps the one it has.
    if (!t.events.empty()) t.endtick = std::max(t.endtick, t.events.back().tick);
  }
  return built;
}
