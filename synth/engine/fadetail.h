#pragma once
// Notes cut before their end (stolen past the cap, all-notes-off, stop) do not stop dead: their
// next `fadeframes` samples are rendered at once, faded to silence, and kept here to be added
// to the output as it is produced. The note's pool slot is free again straight away.
#include <array>

#include "synth/engine/constants.h"
#include "synth/engine/note.h"

namespace synth::engine {

class fadetail {
 public:
  // Renders the rest of `n` (faded) into the tail, starting at the current output sample.
  void add(note& n);
  // Adds the next `frames` samples of the tail to left and right and moves on.
  void mix(float* left, float* right, int frames);
  void clear();

 private:
  static constexpr int ringsize = 256;  // power of two, at least fadeframes
  static_assert(ringsize >= fadeframes && (ringsize & (ringsize - 1)) == 0);
  std::array<float, ringsize> left_{}, right_{};
  int head_ = 0;                                        // ring index of the current output sample
  int pending_ = 0;                                     // samples from head_ that may hold tail
  std::array<float, fadeframes> mono_{}, sl_{}, sr_{};  // scratch for one note's fade
};

}  // namespace synth::engine
