#pragma once
// Helpers shared by the MML tests: a compact text form of parsed notes, so a table can
// state the expected events on one line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "synth/mml/mmlparser.h"

namespace mmltest {

// "pitch:start:length" per note in ticks, blank-separated, '~' before a legato note,
// " | " between tracks. 480 ticks are a quarter note.
inline std::string notestext(const synth::mmlscore& s) {
  std::string out;
  for (std::size_t t = 0; t < s.tracks.size(); ++t) {
    if (t > 0) out += " |";
    for (const auto& n : s.tracks[t].notes) {
      if (!out.empty() && out.back() != ' ') out += ' ';
      if (n.legato) out += '~';
      out += std::to_string(n.pitch) + ":" + std::to_string(n.start) + ":" + std::to_string(n.length);
    }
  }
  return out;
}

// Parses text that must be valid; a failure names the error.
inline synth::mmlscore parseok(std::string_view text) {
  auto r = synth::parsemml(text);
  if (!r) {
    ADD_FAILURE() << "refused: " << r.error().text() << "\nin: " << text;
    return {};
  }
  return std::move(r).score();
}

}  // namespace mmltest
