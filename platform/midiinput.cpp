/*
 * Decodes single MIDI messages into notes and keeps an in-memory set of input ports for tests. A
 * port has to appear and be taken in by connectall before send can pass its notes to the listener,
 * on the sender's thread. One mutex guards the port lists and the listener.
 */
#include "platform/midiinput.h"

#include <algorithm>

namespace platform {

// 0x93 0x3C 0x64 gives a note on with channel 3, note 60, velocity 100; bytes after the third are
// ignored.
std::optional<midinote> readmidinote(const unsigned char* bytes, std::size_t size) {
  if (bytes == nullptr || size < 3) return std::nullopt;
  const int status = bytes[0] & 0xF0, channel = bytes[0] & 0x0F;
  const int note = bytes[1], velocity = bytes[2];
  if (note > 127 || velocity > 127) return std::nullopt;  // a data byte with its top bit set
  if (status == 0x90 && velocity > 0) return midinote{true, channel, note, velocity};
  if (status == 0x80 || status == 0x90) return midinote{false, channel, note, 0};
  return std::nullopt;
}

void fakemidiinputs::appear(const std::string& name) {
  const std::lock_guard<std::mutex> hold(lock_);
  present_.push_back(name);
}

bool fakemidiinputs::send(const std::string& name, const std::vector<unsigned char>& message) {
  listener l = nullptr;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    if (std::find(connected_.begin(), connected_.end(), name) == connected_.end()) return false;
    // Copied under the lock but called after its release, so a listener may call back into this
    // object without deadlock.
    l = listener_;
  }
  if (l == nullptr) return false;
  if (const auto n = readmidinote(message.data(), message.size())) l(*n);
  return true;
}

void fakemidiinputs::connectall(listener l) {
  const std::lock_guard<std::mutex> hold(lock_);
  listener_ = l;
  for (const std::string& p : present_)
    if (std::find(connected_.begin(), connected_.end(), p) == connected_.end()) connected_.push_back(p);
}

std::vector<std::string> fakemidiinputs::connected() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return connected_;
}

}  // namespace platform
