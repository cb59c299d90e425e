// Builds one effect of the global chain from the song's positional parameters. The
// meaning of each parameter, its unit, range and default stand beside its kind in
// delay.h, chorus.h, reverb.h, distortion.h, lowboost.h, compressor.h and highpass.h.
// A kind outside the seven gives no effect (nullptr), which leaves the slot empty.
#include <memory>

#include "synth/effect.h"
#include "synth/effects/chorus.h"
#include "synth/effects/compressor.h"
#include "synth/effects/delay.h"
#include "synth/effects/distortion.h"
#include "synth/effects/highpass.h"
#include "synth/effects/lowboost.h"
#include "synth/effects/reverb.h"

namespace synth {

std::unique_ptr<effect> makeeffect(effectkind kind, std::span<const double> params) {
  using namespace fx;
  switch (kind) {
    case effectkind::delay:
      return std::make_unique<stereodelay>(delaysettings::fromparams(params));
    case effectkind::chorus:
      return std::make_unique<stereochorus>(chorussettings::fromparams(params));
    case effectkind::reverb:
      return std::make_unique<stereoreverb>(reverbsettings::fromparams(params));
    case effectkind::distortion:
      return std::make_unique<distortion>(distortionsettings::fromparams(params));
    case effectkind::lowboost:
      return std::make_unique<lowboost>(lowboostsettings::fromparams(params));
    case effectkind::compressor:
      return std::make_unique<compressor>(compressorsettings::fromparams(params));
    case effectkind::highpass:
      return std::make_unique<highpass>(highpasssettings::fromparams(params));
  }
  return nullptr;
}

}  // namespace synth
