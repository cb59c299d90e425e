// The loudness a file's channel volume and expression controllers give each channel.
#include <limits>

#include "midi/smf.h"

namespace {

constexpr int channelvolumecontroller = 7;
constexpr int expressioncontroller = 11;
constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

// The value in force for one controller of one channel, found over every track.
struct controllerpick {
  std::int64_t beforetick = -1;  // tick of the latest value at or before the first note
  int before = -1;
  std::int64_t aftertick = never;  // tick of the earliest value after it
  int after = -1;

  void see(std::int64_t tick, std::int64_t firstnote, int value) {
    if (tick <= firstnote) {
      if (tick >= beforetick) {  // at equal ticks the later event in file order wins
        beforetick = tick;
        before = value;
      }
    } else if (tick < aftertick) {
      aftertick = tick;
      after = value;
    }
  }
  double gain() const {
    const int v = before >= 0 ? before : after >= 0 ? after : 127;
    const double x = v / 127.0;
    return x * x;
  }
};

}  // namespace

std::array<double, 16> smfchannellevels(const smffile& file) {
  std::array<std::int64_t, 16> firstnote{};
  firstnote.fill(never);
  for (const smftrack& t : file.tracks)
    for (const smfevent& e : t.events)
      if (e.ischannel() && e.command() == smfnoteon && e.data2 > 0 &&
          e.tick < firstnote[std::size_t(e.channel())])
        firstnote[std::size_t(e.channel())] = e.tick;

  std::array<controllerpick, 16> volume{}, expression{};
  for (const smftrack& t : file.tracks)
    for (const smfevent& e : t.events) {
      if (!e.ischannel() || e.command() != smfcontroller) continue;
      const auto c = std::size_t(e.channel());
      if (e.data1 == channelvolumecontroller) volume[c].see(e.tick, firstnote[c], e.data2);
      if (e.data1 == expressioncontroller) expression[c].see(e.tick, firstnote[c], e.data2);
    }

  std::array<double, 16> levels{};
  for (std::size_t c = 0; c < levels.size(); ++c)
    levels[c] = firstnote[c] == never ? 1.0 : volume[c].gain() * expression[c].gain();
  return levels;
}
