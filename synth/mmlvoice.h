#pragma once
// A voice as a definition of our MML dialect ("#OPN@n{...};", synth/mml/mmlparser.h), for MML
// export and for rendering a voice's notes through MML text.
#include <string>

#include "synth/fmpatch.h"
#include "synth/preset.h"
#include "synth/voice.h"

namespace synth {

// The FM patch that stands for `p` in MML text: an FM preset's own patch (each field held to
// its range, as the engine plays it, so the text always parses); for chip and noise
// presets, whose sound the dialect cannot describe, the nearest plain FM sound (a pure sine
// for sine and triangle waves, a feedback operator for saw-like and noisy ones, a hollow
// two-operator tone for square and pulse waves).
fmpatch mmlpatch(const preset& p);

// What of `p` the dialect cannot say and mmlpatch therefore leaves out, as one comment line
// ("// ..."), or empty when the definition plays exactly as the preset does.
std::string mmlleftout(const preset& p);

// "#OPN@n{...};" of the voice's preset (mmlpatch), numbered n (0..255). Any thread.
std::string mmlvoicetext(const voice& v, int n);

}  // namespace synth
