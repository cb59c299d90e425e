// Until the window exists the program runs a short command-line demo of the song model.
#include <cstdio>

#include "model/control.h"

int main() {
  std::printf("Zavo Lirrum 0.1.0\n");
  control::reset();

  // A pattern in A minor: a rising arpeggio, one note per beat.
  musicphraseclass& p = control::musicbox[0];
  control::changekey(9);
  control::changescale(control::SCALE_MINOR);
  for (int beat = 0; beat < 4; ++beat) {
    const int row = control::rowofpitch(57) + beat * 2;  // A3, then every other scale note
    p.addnote(beat * 4, control::pianoroll[static_cast<std::size_t>(row)], 2);
  }

  std::printf(
      "pattern 1 in %s, %s, %d rows\n", control::notename[static_cast<std::size_t>(control::key)].c_str(),
      control::scalename[static_cast<std::size_t>(control::currentscale)].c_str(), control::pianorollsize);
  const int low = control::rowofpitch(p.bottomnote), high = control::rowofpitch(p.topnote);
  for (int row = high; row >= low; --row) {
    const int pitch = control::pianoroll[static_cast<std::size_t>(row)];
    // Octave numbers count from 60 = C4.
    std::printf("%-2s%d |", control::notename[static_cast<std::size_t>(pitch)].c_str(), pitch / 12 - 1);
    for (int step = 0; step < 16; ++step) std::printf("%c", p.noteat(step, pitch) ? '#' : '.');
    std::printf("|\n");
  }

  // Bars 0 to 3 play it, twice in channel 0 and once in channel 1 at bar 3.
  control::arrange.addpattern(1, 0, 0);
  control::arrange.addpattern(3, 1, 0);
  std::printf("song length: %d bars\n", control::arrange.lastbar);
  return 0;
}
