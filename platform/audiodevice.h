#pragma once
// Sound output: the default SDL2 audio device at 44100 Hz, stereo, 32-bit float,
// pulling each buffer from a callback on SDL's audio thread. The null device stands in
// where there is no sound (tests, tools, a machine without audio): same interface, no
// thread, the caller pulls buffers by hand.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

inline constexpr int audiorate = 44100;    // frames per second
inline constexpr int audiochannels = 2;    // interleaved left, right
inline constexpr int minaudiobuffer = 64;  // frames; requests outside are held to these bounds
inline constexpr int maxaudiobuffer = 32768;

// Fills out with frames stereo frames (2 x frames floats, left first, full scale +-1).
// Called on the audio thread of an SDL device (on the caller's thread for the null
// device); it must not allocate, lock, log or touch files. context is the caller's.
using audiocallback = void (*)(void* context, float* out, int frames);

class audiodevice {
 public:
  virtual ~audiodevice() = default;
  // The SDL device id for audiolock; 0 for the null device, where locking does nothing.
  virtual SDL_AudioDeviceID id() const = 0;
  virtual int buffersize() const = 0;  // frames per callback, as in force
  // A device starts paused (silence, no callbacks); start and stop switch the callback
  // on and off. After stop returns, the callback is not running and will not run.
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool running() const = 0;
  virtual bool silent() const = 0;  // true for the null device
};

// While one exists the audio callback is not running. Interface thread.
class audiolock {
 public:
  explicit audiolock(SDL_AudioDeviceID d) : dev(d) { SDL_LockAudioDevice(dev); }
  ~audiolock() { SDL_UnlockAudioDevice(dev); }
  audiolock(const audiolock&) = delete;
  audiolock& operator=(const audiolock&) = delete;

 private:
  SDL_AudioDeviceID dev;
};

// No sound device: pull() runs the callback on the caller's thread when started.
class nullaudiodevice : public audiodevice {
 public:
  nullaudiodevice(int buffersize, audiocallback callback, void* context);
  SDL_AudioDeviceID id() const override { return 0; }
  int buffersize() const override { return frames_; }
  void start() override { running_ = true; }
  void stop() override { running_ = false; }
  bool running() const override { return running_; }
  bool silent() const override { return true; }
  // Renders one buffer of buffersize() frames into the device's own buffer (silence
  // while stopped) and returns it: 2 x buffersize() floats, valid until the next pull.
  const float* pull();

 private:
  int frames_;
  audiocallback callback_;
  void* context_;
  bool running_ = false;
  std::vector<float> buffer_;  // sized once: 2 x frames_
};

struct audioopen {
  std::unique_ptr<audiodevice> device;  // never null: a nullaudiodevice when opening failed
  std::string error;                    // empty when a real device is open, else a status-line text
};

// Opens SDL's default output device (the driver SDL picks, or $SDL_AUDIODRIVER) with
// buffersize frames per callback, held to minaudiobuffer..maxaudiobuffer. The device
// starts paused. When no device can be opened the result is a null device and the
// reason; the program goes on without sound. Interface thread.
audioopen openaudiodevice(int buffersize, audiocallback callback, void* context);

}  // namespace platform
