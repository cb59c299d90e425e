#pragma once
// Writing a songrecord as a version-3 song text: every field the decimal text
// of an int followed by ",", in the order the readers expect.
#include <string>

#include "files/songrecord.h"

namespace files {

// The version-3 text of `song`, whatever version it was read from. Graph
// triples (volume, cutoff, resonance) are written for all 32 steps of every
// pattern with filter recording on.
std::string writesongtext(const songrecord& song);

}  // namespace files
