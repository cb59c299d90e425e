/*
 * Turns a file's event lists into finished notes, a tempo map and a time-signature map. pairnotes
 * walks the tracks once, giving note messages to a single notepairer, which holds the open notes
 * and appends each to the result as it closes, and meta events to readmeta. Both maps are sorted
 * after the walk, and tempoat and firstbpm rely on that order.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>

#include "midi/smf.h"

namespace {

// An open note is found by channel and pitch, then by start tick; `order`
// counts the note-ons so that among equal starts the last opened sorts last.
using openkey = std::tuple<int, std::int64_t, std::uint64_t>;  // channel x 128 + pitch, start, order

struct opennote {
  int velocity;
  int track;
};

class notepairer {
 public:
  // Keeps a reference to the caller's list, which must outlive the pairer.
  explicit notepairer(std::vector<smfnote>& out) : done(out) {}

  void open(const smfevent& e, int track) {
    open_.emplace(openkey{key(e), e.tick, count++}, opennote{e.data2, track});
  }

  void close(const smfevent& e) {
    // The first open note past (key, tick) is found; the one before it is the
    // latest start at or before the tick, opened last among equal starts.
    auto it = open_.lower_bound(openkey{key(e), e.tick + 1, 0});
    if (it == open_.begin()) return;
    --it;
    const auto& [k, start, order] = it->first;
    // The entry before may belong to a lower pitch or channel, which means this pitch has no note
    // open that early.
    if (k != key(e)) return;
    done.push_back(
        smfnote{start, e.tick - start, e.data1, it->second.velocity, e.channel(), it->second.track});
    // Erased last, since start and the velocity and track are read from this entry.
    open_.erase(it);
  }

 private:
  static int key(const smfevent& e) { return e.channel() * 128 + e.data1; }

  std::map<openkey, opennote> open_;
  std::uint64_t count = 0;
  std::vector<smfnote>& done;
};

std::uint32_t be24(const std::vector<std::uint8_t>& p) {
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
}

void readmeta(const smfevent& e, bool usetempo, smfnotes& out) {
  const auto& p = e.payload;
  if (e.metatype == smfmetatempo && usetempo && p.size() >= 3 && be24(p) > 0) {
    out.tempos.push_back(smftempo{e.tick, be24(p)});
  } else if (e.metatype == smfmetatimesignature && p.size() >= 2) {
    smftimesig s;
    s.tick = e.tick;
    s.numerator = p[0];
    // A stored power of 3 gives 1 << 3 = 8, as in 6/8.
    s.denominator = p[1] <= 15 ? 1 << p[1] : 0;
    // A payload of 2 or 3 bytes keeps the defaults of 24 clocks and 8 thirty-second notes.
    if (p.size() >= 4) {
      s.clocksperclick = p[2];
      s.thirtysecondsperquarter = p[3];
    }
    out.timesigs.push_back(s);
  }
}

// At 120 bpm a quarter note lasts half a second, hence the division by 2. Division 0xE728 has the
// high byte -25 and 40 ticks per frame, so 25 x 40 / 2 = 500. The result is held to at least 1.
int smpteticksperquarter(std::uint16_t division) {
  const int fps = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
  const double rate = fps == 29 ? 29.97 : fps;
  return std::max(1, static_cast<int>(std::lround(rate * (division & 0xFF) / 2.0)));
}

}  // namespace

smfnotes pairnotes(const smffile& file) {
  smfnotes out;
  const bool smpte = file.issmpte();
  out.ticksperquarter = smpte ? smpteticksperquarter(file.division) : file.division;
  // With this entry tempoat and firstbpm report 120 bpm for an SMPTE file too.
  if (smpte) out.tempos.push_back(smftempo{0, 500000});

  // Declared outside the loop so that open notes carry over from one track to the next.
  notepairer pairer(out.notes);
  for (std::size_t t = 0; t < file.tracks.size(); ++t) {
    const smftrack& track = file.tracks[t];
    out.lasttick = std::max(out.lasttick, track.endtick);
    for (const smfevent& e : track.events) {
      out.lasttick = std::max(out.lasttick, e.tick);
      if (e.ismeta()) {
        readmeta(e, !smpte, out);
        continue;
      }
      if (!e.ischannel()) continue;
      const int c = e.channel();
      switch (e.command()) {
        case smfnoteon:
          if (e.data2 > 0) {
            pairer.open(e, static_cast<int>(t));
            out.loudest[c] = std::max<int>(out.loudest[c], e.data2);
          } else {
            pairer.close(e);
          }
          break;
        case smfnoteoff:
          pairer.close(e);
          break;
        case smfprogram:
          out.programs.push_back(smfprogramchange{e.tick, c, e.data1, static_cast<int>(t)});
          break;
        default:
          break;
      }
    }
  }
  const auto bytick = [](const auto& a, const auto& b) { return a.tick < b.tick; };
  // Ticks start again with each track, so the list is out of order when several tracks hold
  // tempos. The stable sort leaves the later track's event last among equal ticks, and tempoat
  // picks that one.
  std::stable_sort(out.tempos.begin(), out.tempos.end(), bytick);
  std::stable_sort(out.timesigs.begin(), out.timesigs.end(), bytick);
  return out;
}

std::uint32_t smfnotes::tempoat(std::int64_t tick) const {
  const auto after = std::upper_bound(tempos.begin(), tempos.end(), tick,
                                      [](std::int64_t t, const smftempo& m) { return t < m.tick; });
  return after == tempos.begin() ? 500000 : std::prev(after)->microsecondsperquarter;
}

double smfnotes::firstbpm() const {
  // readmeta admits no tempo of 0, so the divisor is nonzero for a map made by pairnotes.
  return tempos.empty() ? 0.0 : 60'000'000.0 / tempos.front().microsecondsperquarter;
}
