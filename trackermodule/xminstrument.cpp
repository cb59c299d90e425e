/*
 * Holds samples up to a fixed limit and lets keymap entries be set only to samples already held,
 * which stay valid because samples are never removed.
 */
#include "trackermodule/xminstrument.h"

#include <cstddef>

XMInstrument::XMInstrument() { samples_.reserve(XMFormat::maxSamples); }

bool XMInstrument::addSample(const XMSample& sample) {
  if (samples_.size() >= XMFormat::maxSamples) return false;
  samples_.push_back(sample);
  return true;
}

int XMInstrument::addSamples(std::span<const XMSample> samples) {
  int taken = 0;
  for (const auto& s : samples) {
    // Stops at the first refusal: with 14 held and 5 offered, 2 are taken.
    if (!addSample(s)) break;
    ++taken;
  }
  return taken;
}

bool XMInstrument::setKeymapAssignment(int entry, int sample) {
  if (entry < 0 || entry >= XMFormat::keymapNotes) return false;
  if (sample < 0 || static_cast<std::size_t>(sample) >= samples_.size()) return false;
  keymap_[static_cast<std::size_t>(entry)] = static_cast<uint8_t>(sample);
  return true;
}
