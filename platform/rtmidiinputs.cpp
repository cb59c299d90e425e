// The real MIDI input: RtMidi over the ALSA sequencer and JACK. One RtMidiIn per
// interface looks for ports; each port connected gets an RtMidiIn of its own, whose
// callback runs on RtMidi's thread for that port.
#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/midiinput.h"

namespace platform {

namespace {

class rtmidiinputs : public midiinputs {
 public:
  explicit rtmidiinputs(const std::string& clientname) : client_(clientname) {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    for (RtMidi::Api api : apis) {
      if (api != RtMidi::LINUX_ALSA && api != RtMidi::UNIX_JACK) continue;
      try {
        auto scanner = std::make_unique<RtMidiIn>(api, client_);
        scanner->setErrorCallback(&quiet, nullptr);
        scanners_.push_back(std::move(scanner));
      } catch (const RtMidiError& e) {
        problems_.push_back(RtMidi::getApiDisplayName(api) + ": " + e.getMessage());
      }
    }
  }

  void connectall(listener l) override {
    listener_.store(l);
    for (const auto& scanner : scanners_) {
      const RtMidi::Api api = scanner->getCurrentApi();
      const unsigned count = scanner->getPortCount();
      for (unsigned i = 0; i < count; i++) {
        const std::string name = scanner->getPortName(i);
        // Our own input ports are not keyboards.
        if (name.empty() || name.find(client_) != std::string::npos) continue;
        const std::string shown = RtMidi::getApiDisplayName(api) + ": " + name;
        if (std::find(names_.begin(), names_.end(), shown) != names_.end()) continue;
        try {
          auto in = std::make_unique<RtMidiIn>(api, client_);
          in->setErrorCallback(&quiet, nullptr);
          in->ignoreTypes(true, true, true);
          in->setCallback(&received, this);
          in->openPort(i, "input " + std::to_string(names_.size() + 1));
          inputs_.push_back(std::move(in));
          names_.push_back(shown);
        } catch (const RtMidiError&) {
          // The port went between the look and the connection; the next look tries again.
        }
      }
    }
  }

  std::vector<std::string> connected() const override { return names_; }

  std::string problem() const override {
    if (!scanners_.empty() || problems_.empty()) return "";
    return problems_.front();
  }

 private:
  static void quiet(RtMidiError::Type, const std::string&, void*) {}

  static void received(double, std::vector<unsigned char>* message, void* self) {
    if (message == nullptr) return;
    const listener l = static_cast<rtmidiinputs*>(self)->listener_.load();
    if (l == nullptr) return;
    if (const auto n = readmidinote(message->data(), message->size())) l(*n);
  }

  std::string client_;
  std::atomic<listener> listener_{nullptr};
  std::vector<std::unique_ptr<RtMidiIn>> scanners_, inputs_;
  std::vector<std::string> names_, problems_;
};

}  // namespace

std::unique_ptr<midiinputs> makertmidiinputs(const std::string& clientname) {
  return std::make_unique<rtmidiinputs>(clientname);
}

}  // namespace platform
