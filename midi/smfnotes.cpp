/*
 * Turns a stream of MIDI file events into notes with a start and a length, and gathers tempos,
 * time signatures, program changes and per-channel note summaries. A note-on waits in `open` until
 * a note-off for its channel and pitch takes it out and hands the finished note to the sink. The
 * header must come before the events, since it decides whether tempo events count. Calling found()
 * ends the run and moves the result out.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "midi/smf.h"

namespace {

std::uint32_t be24(const std::vector<std::uint8_t>& p) {
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
}

void readmeta(const smfevent& e, bool usetempo, smfnotes& out) {
  const auto& p = e.payload;
  // A tempo of zero is dropped because firstbpm divides by the value.
  if (e.metatype == smfmetatempo && usetempo && p.size() >= 3 && be24(p) > 0) {
    out.tempos.push_back(smftempo{e.tick, be24(p)});
  } else if (e.metatype == smfmetatimesignature && p.size() >= 2) {
    smftimesig s;
    s.tick = e.tick;
    s.numerator = p[0];
    // The byte is an exponent of two, so 3 gives 8; one above 15 gives 0.
    s.denominator = p[1] <= 15 ? 1 << p[1] : 0;
    if (p.size() >= 4) {
      s.clocksperclick = p[2];
      s.thirtysecondsperquarter = p[3];
    }
    out.timesigs.push_back(s);
  }
}

int smpteticksperquarter(std::uint16_t division) {
  // The high byte is the frame rate negated: in 0xE728, 0xE7 is -25 and 0x28 is 40, so 25 * 40 / 2
  // gives 500 ticks. The halving matches the half-second quarter that header sets.
  const int fps = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
  const double rate = fps == 29 ? 29.97 : fps;
  return std::max(1, static_cast<int>(std::lround(rate * (division & 0xFF) / 2.0)));
}

int notekey(const smfevent& e) { return e.channel() * 128 + e.data1; }

}  // namespace

void smfnotepairer::header(std::uint16_t, std::uint16_t division) {
  smpte = (division & 0x8000) != 0;
  out.ticksperquarter = smpte ? smpteticksperquarter(division) : division;
  if (smpte) out.tempos.push_back(smftempo{0, 500000});
}

void smfnotepairer::endtrack(std::int64_t endtick) { out.lasttick = std::max(out.lasttick, endtick); }

void smfnotepairer::event(const smfevent& e) {
  out.lasttick = std::max(out.lasttick, e.tick);
  if (e.ismeta()) {
    readmeta(e, !smpte, out);
    return;
  }
  if (!e.ischannel()) return;
  const auto c = static_cast<std::size_t>(e.channel());
  switch (e.command()) {
    case smfnoteon:
      if (e.data2 > 0) {
        // The running number keeps notes of equal key and tick apart.
        if (sink) open.emplace(openkey{notekey(e), e.tick, opened++}, opennote{e.data2, current});
        out.loudest[c] = std::max<int>(out.loudest[c], e.data2);
        out.firstnoteon[c] = std::min(out.firstnoteon[c], e.tick);
      } else {
        close(e);
      }
      break;
    case smfnoteoff:
      close(e);
      break;
    case smfprogram:
      out.programs.push_back(smfprogramchange{e.tick, e.channel(), e.data1, current});
      break;
    default:
      break;
  }
}

void smfnotepairer::close(const smfevent& e) {
  if (!sink) return;
  // The first open note past (key, tick) is found; the one before it is the
  // latest start at or before the tick, opened last among equal starts.
  auto it = open.lower_bound(openkey{notekey(e), e.tick + 1, 0});
  if (it == open.begin()) return;
  --it;
  const auto& [k, start, order] = it->first;
  if (k != notekey(e)) return;
  // `start` refers into the entry, so the erase comes last. With starts at 0 and 100 open, an off
  // at 150 gives the later one, length 50.
  sink(smfnote{start, e.tick - start, e.data1, it->second.velocity, e.channel(), it->second.track});
  open.erase(it);
}

smfnotes smfnotepairer::found() {
  const auto bytick = [](const auto& a, const auto& b) { return a.tick < b.tick; };
  // Later tracks can step back in time, and tempoat's binary search needs order. At equal ticks
  // the tempo read last stays last and wins there.
  std::stable_sort(out.tempos.begin(), out.tempos.end(), bytick);
  std::stable_sort(out.timesigs.begin(), out.timesigs.end(), bytick);
  // Notes still without a note-off are dropped.
  open.clear();
  return std::move(out);
}

smfnotes pairnotes(const smffile& file) {
  std::vector<smfnote> notes;
  smfnotepairer pairer([&notes](const smfnote& n) { notes.push_back(n); });
  feedsmf(file, pairer);
  smfnotes out = pairer.found();
  out.notes = std::move(notes);
  return out;
}

std::uint32_t smfnotes::tempoat(std::int64_t tick) const {
  const auto after = std::upper_bound(tempos.begin(), tempos.end(), tick,
                                      [](std::int64_t t, const smftempo& m) { return t < m.tick; });
  return after == tempos.begin() ? 500000 : std::prev(after)->microsecondsperquarter;
}

double smfnotes::firstbpm() const {
  return tempos.empty() ? 0.0 : 60'000'000.0 / tempos.front().microsecondsperquarter;
}
