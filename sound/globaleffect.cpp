// The global effect of control (updateeffects), from the effect registry's rows
// (synth/effects/registry.h). What each parameter means is documented beside its kind in
// synth/effects/.
#include "sound/globaleffect.h"

#include <memory>

#include "model/control.h"
#include "sound/soundlock.h"
#include "synth/synthesizer.h"

namespace globaleffect {

setting settingfor(int type, int value) {
  setting e;
  if (value <= offvalue || type < 0 || type >= control::numeffects) return e;
  const synth::effectentry& row = synth::effectregistry()[static_cast<std::size_t>(type)];
  e.on = true;
  e.kind = row.kind;
  e.count = row.parameters(value / 100.0, e.params);
  return e;
}

std::unique_ptr<synth::effect> make(int type, int value) {
  const setting e = settingfor(type, value);
  return e.on ? synth::makeeffect(e.kind, e.passed()) : nullptr;
}

}  // namespace globaleffect

void control::updateeffects() {
  if (musicsynth == nullptr) return;
  std::unique_ptr<synth::effect> next = globaleffect::make(effecttype, effectvalue);
  std::unique_ptr<synth::effect> old;
  {
    soundlock hold;
    old = musicsynth->swapeffect(0, std::move(next));
  }
}  // the old effect is freed here, after the lock

const std::string& control::currenteffectname() {
  const bool known = effecttype >= 0 && effecttype < numeffects;
  return effectname[static_cast<std::size_t>(known ? effecttype : 0)];
}
