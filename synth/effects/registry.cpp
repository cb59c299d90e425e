// The effect registry and makeeffect over it. The meaning of each parameter, its unit,
// range and default stand beside its kind in delay.h, chorus.h, reverb.h, distortion.h,
// lowboost.h, compressor.h and highpass.h.
#include "synth/effects/registry.h"

#include <initializer_list>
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

namespace {

template <class fx, class settings>
std::unique_ptr<effect> made(std::span<const double> params) {
  return std::make_unique<fx>(settings::fromparams(params));
}

int put(std::array<double, maxeffectparams>& out, std::initializer_list<double> p) {
  int n = 0;
  for (double x : p) out[static_cast<std::size_t>(n++)] = x;
  return n;
}

using params = std::array<double, maxeffectparams>;

const std::array<effectentry, effectcount> rows{{
    // echo ms, feedback, ping-pong (no)
    {effectkind::delay, "DELAY", &made<fx::stereodelay, fx::delaysettings>,
     [](double v, params& o) {
       return put(o, {300 * v, 0.1, 0});
     }},
    // centre ms, rate Hz, depth ms, mix %
    {effectkind::chorus, "CHORUS", &made<fx::stereochorus, fx::chorussettings>,
     [](double v, params& o) {
       return put(o, {20, 0.2, 4, 10 + 50 * v});
     }},
    // dry, room size, width, wet
    {effectkind::reverb, "REVERB", &made<fx::stereoreverb, fx::reverbsettings>,
     [](double v, params& o) {
       return put(o, {0.7, 0.4 + 0.5 * v, 0.8, 0.3});
     }},
    // drive, low cut Hz, tone Hz, mix
    {effectkind::distortion, "DISTORTION", &made<fx::distortion, fx::distortionsettings>,
     [](double v, params& o) {
       return put(o, {-20 - 80 * v, 18, 2400, 1});
     }},
    // top Hz, slope, boost dB
    {effectkind::lowboost, "LOW BOOST", &made<fx::lowboost, fx::lowboostsettings>,
     [](double v, params& o) {
       return put(o, {3000, 1, 4 + 6 * v});
     }},
    // mix, release ms, attack ms, pivot dB, threshold dB, slope
    {effectkind::compressor, "COMPRESSOR", &made<fx::compressor, fx::compressorsettings>,
     [](double v, params& o) {
       return put(o, {0.7, 50, 20, 20, -6, 0.2 + 0.6 * v});
     }},
    // corner position, resonance
    {effectkind::highpass, "HIGH PASS", &made<fx::highpass, fx::highpasssettings>,
     [](double v, params& o) {
       return put(o, {v, 0.9});
     }},
}};

}  // namespace

const std::array<effectentry, effectcount>& effectregistry() { return rows; }

std::unique_ptr<effect> makeeffect(effectkind kind, std::span<const double> params) {
  for (const effectentry& e : rows)
    if (e.kind == kind) return e.make(params);
  return nullptr;
}

}  // namespace synth
