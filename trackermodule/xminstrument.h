#pragma once
// One instrument: up to 16 samples and the keymap that picks a sample per note.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trackermodule/xmformat.h"
#include "trackermodule/xmname.h"
#include "trackermodule/xmsample.h"

class XMInstrument {
 public:
  XMInstrument();  // name of 22 blanks, no samples, every note on sample 0

  std::string name() const { return name_.text(); }  // 22 characters, blank-filled
  void setName(std::string_view text) { name_.set(text); }
  const std::array<uint8_t, XMFormat::nameWidth>& nameBytes() const { return name_.bytes(); }

  bool addSample(const XMSample& sample);             // false, and nothing added, once 16 are held
  int addSamples(std::span<const XMSample> samples);  // appends up to 16 in all; returns how many it took
  std::span<const XMSample> samples() const { return samples_; }
  std::span<XMSample> samples() { return samples_; }  // values may change, the count may not

  // Plays notes 1 to 96 (entries 0 to 95) with sample number `sample` (from 0).
  // False, and nothing changed, for an entry past 95 or a sample the
  // instrument does not hold, so add the samples first.
  bool setKeymapAssignment(int entry, int sample);
  const std::array<uint8_t, XMFormat::keymapNotes>& keymapAssignments() const { return keymap_; }

  int volume = 40;  // 0 to 64; not in the file, the converter copies it into drum samples

 private:
  XMName<XMFormat::nameWidth> name_;
  std::vector<XMSample> samples_;                        // at most 16
  std::array<uint8_t, XMFormat::keymapNotes> keymap_{};  // sample number per note, each below samples_.size()
};
