// The loudness a file's channel volume and expression controllers give each channel.
#include "midi/smf.h"

namespace {

constexpr int channelvolumecontroller = 7;
constexpr int expressioncontroller = 11;

}  // namespace

void smflevelpicker::pick::see(std::int64_t tick, std::int64_t firstnote, int value) {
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

double smflevelpicker::pick::gain() const {
  const int v = before >= 0 ? before : after >= 0 ? after : 127;
  const double x = v / 127.0;
  return x * x;
}

void smflevelpicker::event(const smfevent& e) {
  if (!e.ischannel() || e.command() != smfcontroller) return;
  const auto c = static_cast<std::size_t>(e.channel());
  if (e.data1 == channelvolumecontroller) volume[c].see(e.tick, firstnote[c], e.data2);
  if (e.data1 == expressioncontroller) expression[c].see(e.tick, firstnote[c], e.data2);
}

std::array<double, 16> smflevelpicker::levels() const {
  std::array<double, 16> levels{};
  for (std::size_t c = 0; c < levels.size(); ++c)
    levels[c] = firstnote[c] == smfnever ? 1.0 : volume[c].gain() * expression[c].gain();
  return levels;
}

std::array<double, 16> smfchannellevels(const smffile& file) {
  smfnotepairer first;  // without a sink: the first note-ons only
  feedsmf(file, first);
  smflevelpicker picker(first.found().firstnoteon);
  feedsmf(file, picker);
  return picker.levels();
}
