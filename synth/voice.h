#pragma once
// A voice: the parameter object that notes are started with. An instrument slot
// owns one and changes it from the interface thread while the audio lock is held;
// notes that are sounding keep a pointer to it, so a voice must outlive its notes
// (slots live for the whole run).
#include <string>
#include <string_view>

namespace synth {

// The low-pass filter setting of a voice, read back and set as three values.
struct filtersetting {
  int mode = 0;       // always 0: low-pass
  int cutoff = 128;   // 0 (closed) to 128 (fully open)
  int resonance = 0;  // 0 (none) to 9 (strongest)
  bool operator==(const filtersetting&) const = default;
};

class voice {
 public:
  voice() = default;  // a blank voice: plays the default sine preset
  explicit voice(std::string_view presetkey) : key_(presetkey) {}

  // The preset key this voice plays ("gm.0", "fm.bass.12", "chip.square", ...).
  const std::string& key() const { return key_; }
  void setkey(std::string_view presetkey) {
    key_ = presetkey;
    ++generation_;
  }

  // Velocity 0 to 256 (256 = full level). With volumeupdate, notes already
  // sounding on this voice follow the new velocity; without, only new notes do.
  int velocity() const { return velocity_; }
  bool volumeupdate() const { return volumeupdate_; }
  void setvelocity(int v, bool volumeupdate) {
    velocity_ = v;
    volumeupdate_ = volumeupdate;
  }

  const filtersetting& filter() const { return filter_; }
  void setfilter(int mode, int cutoff, int resonance) { filter_ = {mode, cutoff, resonance}; }

  // Grows whenever the key changes, so the synthesizer can re-resolve a cached preset.
  unsigned generation() const { return generation_; }

 private:
  std::string key_;
  int velocity_ = 256;
  bool volumeupdate_ = false;
  filtersetting filter_;
  unsigned generation_ = 0;
};

}  // namespace synth
