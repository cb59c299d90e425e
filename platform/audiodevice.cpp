#include "platform/audiodevice.h"

#include <algorithm>

namespace platform {

namespace {

// 10 becomes 64 and 100000 becomes 32768, so the result also fits the Uint16 that SDL takes.
int heldbuffersize(int frames) { return std::clamp(frames, minaudiobuffer, maxaudiobuffer); }

class sdlaudiodevice : public audiodevice {
 public:
  sdlaudiodevice(audiocallback callback, void* context) : callback_(callback), context_(context) {}
  // Both steps are conditional because open can fail halfway; the device must close before its
  // subsystem goes.
  ~sdlaudiodevice() override {
    if (id_ != 0) SDL_CloseAudioDevice(id_);         // joins the audio thread
    if (inited_) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // SDL counts inits per subsystem
  }
  sdlaudiodevice(const sdlaudiodevice&) = delete;
  sdlaudiodevice& operator=(const sdlaudiodevice&) = delete;

  // Empty on success, else why not.
  std::string open(int frames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("NO SOUND: ") + SDL_GetError();
    inited_ = true;
    SDL_AudioSpec want{};
    want.freq = audiorate;
    want.format = AUDIO_F32SYS;
    want.channels = audiochannels;
    want.samples = static_cast<Uint16>(frames);
    want.callback = &sdlaudiodevice::trampoline;
    // SDL keeps this raw address, so the object must stay put while the device is open; moving the
    // unique_ptr that owns it does not move it.
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to the device's own format behind our back, so
    // the callback always sees float stereo at 44100 Hz in buffers of our size.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id_ == 0) return std::string("NO SOUND: ") + SDL_GetError();
    frames_ = have.samples;
    return {};
  }

  SDL_AudioDeviceID id() const override { return id_; }
  int buffersize() const override { return frames_; }
  void start() override {
    SDL_PauseAudioDevice(id_, 0);
    running_ = true;
  }
  void stop() override {
    SDL_PauseAudioDevice(id_, 1);  // takes the device lock, so a running callback finishes first
    running_ = false;
  }
  bool running() const override { return running_; }
  bool silent() const override { return false; }

 private:
  static void SDLCALL trampoline(void* self, Uint8* stream, int len) {
    auto* d = static_cast<sdlaudiodevice*>(self);
    // len is in bytes and a stereo float frame takes 8, so 4096 bytes are 512 frames.
    const int frames = len / static_cast<int>(audiochannels * sizeof(float));
    d->callback_(d->context_, reinterpret_cast<float*>(stream), frames);
  }

  audiocallback callback_;
  void* context_;
  SDL_AudioDeviceID id_ = 0;
  int frames_ = 0;
  bool running_ = false;
  bool inited_ = false;
};

}  // namespace

nullaudiodevice::nullaudiodevice(int buffersize, audiocallback callback, void* context)
    : frames_(heldbuffersize(buffersize)),
      callback_(callback),
      context_(context),
      buffer_(static_cast<std::size_t>(frames_) * audiochannels) {}

const float* nullaudiodevice::pull() {
  if (running_ && callback_ != nullptr) {
    callback_(context_, buffer_.data(), frames_);
  } else {
    // Overwrites what the last callback left, which would otherwise be heard again after stop.
    std::fill(buffer_.begin(), buffer_.end(), 0.0f);
  }
  return buffer_.data();
}

audioopen openaudiodevice(int buffersize, audiocallback callback, void* context) {
  const int frames = heldbuffersize(buffersize);
  audioopen result;
  // The trampoline calls the callback unchecked, so a null one must never reach the SDL device.
  if (callback == nullptr) {
    result.device = std::make_unique<nullaudiodevice>(frames, callback, context);
    result.error = "NO SOUND: NO AUDIO CALLBACK";
    return result;
  }
  auto dev = std::make_unique<sdlaudiodevice>(callback, context);
  std::string error = dev->open(frames);
  if (error.empty()) {
    result.device = std::move(dev);
    return result;
  }
  dev.reset();
  result.device = std::make_unique<nullaudiodevice>(frames, callback, context);
  result.error = std::move(error);
  return result;
}

}  // namespace platform
