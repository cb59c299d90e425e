// fuzz-libs: zl::synth
// Any bytes given to the MML parser: a score that keeps every promise of mmlscore, or an
// error placed inside the text. Every voice of a score also goes through the writer and
// must read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "synth/mml/mmlparser.h"
#include "synth/mml/mmlwriter.h"

namespace {

void require(bool held) {
  if (!held) std::abort();
}

void checkscore(const synth::mmlscore& s) {
  for (const auto& t : s.tracks) {
    std::int64_t until = 0;
    for (const auto& n : t.notes) {
      require(n.pitch >= 0 && n.pitch <= 127);
      require(n.start >= until && n.length >= 1);
      require(n.voice == -1 || s.voices.contains(n.voice));
      require(n.volume >= 0 && n.volume <= 16);
      require(n.cutoff >= 0 && n.cutoff <= 128 && n.resonance >= 0 && n.resonance <= 9);
      until = n.start + n.length;
    }
    require(t.end >= until && t.end <= synth::mmlmaxticks);
  }
  require(!s.tempos.empty() && s.tempos[0].tick == 0);
  for (std::size_t i = 1; i < s.tempos.size(); ++i)
    require(s.tempos[i].tick > s.tempos[i - 1].tick && s.tempos[i].bpm != s.tempos[i - 1].bpm);
  for (const auto& [n, p] : s.voices) {
    require(synth::fmpatchinrange(p));
    const auto again = synth::parsemml(synth::fmpatchtext(p, n));
    require(again.ok() && again.score().voices.size() == 1 && again.score().voices.at(n) == p);
  }
  (void)s.sampleat(s.end(), 44100);
}

void checkerror(std::string_view text, const synth::mmlerror& e) {
  std::size_t lines = 1;
  for (const char c : text) lines += c == '\n';
  require(e.line >= 1 && static_cast<std::size_t>(e.line) <= lines);
  require(e.column >= 1 && static_cast<std::size_t>(e.column) <= text.size() + 1);
  require(!e.message.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto r = synth::parsemml(text);
  if (r.ok()) {
    checkscore(r.score());
  } else {
    checkerror(text, r.error());
  }
  return 0;
}
