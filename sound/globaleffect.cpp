// The global effect of control (updateeffects) and the parameter table behind it. What each
// parameter means is documented beside its kind in synth/effects/.
#include "sound/globaleffect.h"

#include <memory>

#include "model/control.h"
#include "sound/soundlock.h"
#include "synth/synthesizer.h"

namespace globaleffect {

setting settingfor(int type, int value) {
  setting e;
  if (value <= offvalue || type < 0 || type >= control::numeffects) return e;
  const double v = value / 100.0;
  e.on = true;
  e.kind = static_cast<synth::effectkind>(type);
  auto put = [&e](std::initializer_list<double> p) {
    e.count = 0;
    for (double x : p) e.params[static_cast<std::size_t>(e.count++)] = x;
  };
  switch (e.kind) {
    case synth::effectkind::delay:  // echo ms, feedback, ping-pong (no)
      put({300 * v, 0.1, 0});
      break;
    case synth::effectkind::chorus:  // centre ms, rate Hz, depth ms, mix %
      put({20, 0.2, 4, 10 + 50 * v});
      break;
    case synth::effectkind::reverb:  // dry, room size, width, wet
      put({0.7, 0.4 + 0.5 * v, 0.8, 0.3});
      break;
    case synth::effectkind::distortion:  // drive, low cut Hz, tone Hz, mix
      put({-20 - 80 * v, 18, 2400, 1});
      break;
    case synth::effectkind::lowboost:  // top Hz, slope, boost dB
      put({3000, 1, 4 + 6 * v});
      break;
    case synth::effectkind::compressor:  // mix, release ms, attack ms, pivot dB, threshold dB, slope
      put({0.7, 50, 20, 20, -6, 0.2 + 0.6 * v});
      break;
    case synth::effectkind::highpass:  // corner position, resonance
      put({v, 0.9});
      break;
  }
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
