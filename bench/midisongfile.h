#pragma once
// A MIDI file like a song's for the import benchmarks: 1000 bars of 4/4 at 96 ticks a
// quarter, 15 melodic channels with programs and the drums, `perbar` notes per bar and
// channel (8 make about 1 MB). `distinct` false repeats every channel's bars in a cycle of
// four, as songs do; true makes every bar differ, so nothing merges.
#include <cstdint>
#include <vector>

#include "midi/smf.h"

namespace benchmidi {

inline std::vector<std::uint8_t> songfile(int perbar, bool distinct) {
  smfbuilder b(1, 96);
  b.nexttrack();
  b.tempo(0, 500000);
  b.timesignature(0, 4, 2);
  for (int ch = 0; ch < 16; ++ch) {
    b.nexttrack();
    if (ch != 9) b.program(0, ch, ch * 8);
    for (int bar = 0; bar < 1000; ++bar) {
      const int shape = distinct ? bar : bar % 4;
      for (int n = 0; n < perbar; ++n) {
        const int pitch = ch == 9 ? 35 + (n + shape) % 12 : 36 + (ch * 5 + n * 3 + shape) % 60;
        const int length = distinct ? 24 * (1 + bar / 60 % 17) : 24 + (n + shape) % 3 * 24;
        b.note(ch, pitch, 100, std::int64_t{bar} * 16 * 24 + std::int64_t{n} * 16 * 24 / perbar, length);
      }
    }
  }
  return b.bytes();
}

}  // namespace benchmidi
