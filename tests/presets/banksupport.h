#pragma once
// What the preset bank's tests share: the keys the catalogue and the drum kits ask for, which of
// them are drums, and rendering a key as the catalogue or its kit plays it.
#include <array>
#include <string>
#include <vector>

#include "model/drumkitclass.h"
#include "model/voicelistclass.h"
#include "synth/presets/audition.h"

namespace banktest {

inline const voicelistclass& catalogue() {
  static const voicelistclass list;
  return list;
}

inline const std::array<drumkitclass, 3>& kits() {
  static const auto k = [] {
    std::array<drumkitclass, 3> out;
    for (int t = 0; t < 3; ++t) out[std::size_t(t)].createdrumkit(t);
    return out;
  }();
  return k;
}

// A drum preset, the label its kit gives it and the pitch the kit starts it at (kit 2 for the
// FM percussion that kits 1 and 2 share, since kit 2 plays every one of them).
struct drum {
  std::string key, label;
  int pitch;
};

// The chip rows' three noise drums; every other catalogue source is melodic.
inline constexpr std::array<const char*, 3> noisedrums = {"chip.noisebass", "chip.noisesnare",
                                                          "chip.noisehihat"};

inline bool isnoisedrum(const std::string& key) {
  for (const char* k : noisedrums)
    if (key == k) return true;
  return false;
}

// Every drum of the three kits (each preset once per pitch it is started at), then the noise
// drums, labelled with their catalogue names.
inline std::vector<drum> drums() {
  std::vector<drum> out;
  for (const drumkitclass& k : kits())
    for (std::size_t d = 0; d < std::size_t(k.size); ++d) {
      const drum x{k.voicelist[d].key(), k.voicename[d], k.voicenote[d]};
      bool seen = false;
      for (const drum& y : out) seen = seen || (y.key == x.key && y.pitch == x.pitch);
      if (!seen) out.push_back(x);
    }
  for (int row = 0; row < catalogue().listsize; ++row)
    if (isnoisedrum(catalogue().voice[std::size_t(row)]))
      out.push_back({catalogue().voice[std::size_t(row)], catalogue().name[std::size_t(row)], 60});
  return out;
}

// Every catalogue source that is neither a drum kit nor a noise drum, in row order.
inline std::vector<std::string> melodickeys() {
  std::vector<std::string> out;
  for (const auto& key : catalogue().voice)
    if (!key.starts_with("drumkit") && !isnoisedrum(key)) out.push_back(key);
  return out;
}

constexpr double melodichold = 1.0;  // seconds a melodic note is held
constexpr double drumhold = 0.125;   // one step at 120 bpm, as a kit note usually lasts

inline synth::renderednote melodic(const std::string& key, int pitch = 60) {
  return synth::rendernote(key, pitch, melodichold);
}
inline synth::renderednote struck(const drum& d) { return synth::rendernote(d.key, d.pitch, drumhold); }

}  // namespace banktest
