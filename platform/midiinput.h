#pragma once
// Live MIDI input: the MIDI keyboards present, every one connected, each note on and off
// handed to a listener on the input's own thread. The real one (rtmidiinputs) reads the
// ALSA sequencer and JACK through RtMidi; tests use fakemidiinputs.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A note as a MIDI message gives it.
struct midinote {
  bool on = true;
  int channel = 0;   // 0..15
  int note = 60;     // 0..127
  int velocity = 0;  // 1..127 for a note on; a note on of velocity 0 is a note off
};

// The note in one MIDI message, or nothing for any other message (or a broken one).
std::optional<midinote> readmidinote(const unsigned char* bytes, std::size_t size);

class midiinputs {
 public:
  // Called on the input's own thread, one note at a time; must not block.
  using listener = void (*)(const midinote& n);
  virtual ~midiinputs() = default;
  // [interface] Connects every input port present that is not connected yet, with
  // `l` listening; call again to take in ports that appeared since.
  virtual void connectall(listener l) = 0;
  // [interface] The names of the inputs connected, in the order they were connected.
  virtual std::vector<std::string> connected() const = 0;
  // [interface] Why there is no MIDI input at all ("" when there is, or simply no keyboard).
  virtual std::string problem() const = 0;
};

// RtMidi over every interface it was built with (ALSA sequencer, JACK) that can start.
std::unique_ptr<midiinputs> makertmidiinputs(const std::string& clientname);

// For tests: ports that appear when told, and notes sent from the calling thread.
class fakemidiinputs : public midiinputs {
 public:
  void appear(const std::string& name);
  // The message as if the port `name` (connected) had sent it; false when not connected.
  bool send(const std::string& name, const std::vector<unsigned char>& message);
  void connectall(listener l) override;
  std::vector<std::string> connected() const override;
  std::string problem() const override { return ""; }

 private:
  mutable std::mutex lock_;
  std::vector<std::string> present_, connected_;
  listener listener_ = nullptr;
};

}  // namespace platform
