#include "export/wavexport.h"

#include <sys/stat.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "export/wavcapture.h"
#include "files/askfile.h"
#include "files/filecommands.h"
#include "model/control.h"
#include "platform/paths.h"
#include "platform/spoolfile.h"
#include "platform/tempfiles.h"
#include "sound/offlinerender.h"
#include "sound/soundlock.h"
#include "synth/synthesizer.h"

namespace wavexport {

namespace {

constexpr const char* spoolname = "zavolirrum-recording.wav";

struct exportstate {
  std::unique_ptr<capturering> ring;  // made by the first export, kept for the run
  platform::spoolfile file;           // the recording: header, then the samples so far
  phase now = phase::idle;
  bool dialogopen = false;    // our save dialog is open
  bool cut = false;           // the recording stopped at the format's limit
  std::int64_t lastseen = 0;  // frames streamed at the last logic step
  int stalled = 0;            // logic steps since a buffer last came
};

exportstate& state_() {
  static exportstate s;
  return s;
}

// The ring the audio thread writes to; set while the audio lock is held, read by the hooks.
std::atomic<capturering*> live{nullptr};

void follow(bool on) {
  if (setfollowmode != nullptr) setfollowmode(on);
}

void mouse() {
  if (fixmouseclicks != nullptr) fixmouseclicks();
}

std::string folderforrecording() {
  if (!spoolfolder.empty()) return spoolfolder;
  const std::string cache = platform::ourcachefolder();
  ::mkdir(platform::cachefolder().c_str(), 0700);  // both made private when missing, as XDG asks
  ::mkdir(cache.c_str(), 0700);
  return platform::isfolder(cache) ? cache : platform::desktopfolder();
}

// Ends the capture without a file: playback stops, the text shows.
phase abandon(std::string_view text) {
  exportstate& s = state_();
  if (s.ring) s.ring->stop();
  s.file.discard();
  s.now = phase::idle;
  {
    soundlock hold;
    control::nowexporting = false;
    control::stopmusic();
  }
  follow(false);
  control::showmessage(text);
  return s.now;
}

// Moves what the ring holds to the file; false (and the capture abandoned) on failure.
bool flush() {
  exportstate& s = state_();
  platform::writeresult w;
  const bool good = s.ring->drain([&](std::span<const std::uint8_t> bytes) {
    w = s.file.append(bytes);
    return w.ok();
  });
  if (!good) abandon(w.message);
  return good;
}

// The song (or the format's room) is over: the file gets its header and waits for a name.
phase complete() {
  exportstate& s = state_();
  s.cut = s.ring->limitreached();
  s.ring->stop();
  if (!flush()) return s.now;
  const std::uint64_t data = s.file.size() - synth::wavheaderbytes;
  if (const platform::writeresult w = s.file.overwrite(0, synth::wavheader(std::uint32_t(data))); !w.ok())
    return abandon(w.message);
  {
    soundlock hold;
    control::nowexporting = false;
    if (s.cut) control::stopmusic();  // still playing: the step callback never saw the end
  }
  follow(false);
  if (s.cut) control::showmessage(limittext);
  s.now = phase::asking;
  s.dialogopen = false;
  return s.now;
}

}  // namespace

void install() {
  control::onstreamhook = &onStream;
  control::savewavhook = &savewav;
}

void exportwav() {
  exportstate& s = state_();
  if (s.now == phase::asking) return;
  if (control::musicsynth == nullptr) {
    control::showmessage(nosoundtext);
    return;
  }
  if (!s.ring) s.ring = std::make_unique<capturering>();
  live.store(s.ring.get(), std::memory_order_release);
  s.ring->stop();  // a capture running starts over

  const std::array<std::uint8_t, synth::wavheaderbytes> placeholder{};
  platform::writeresult w = s.file.create(folderforrecording(), spoolname);
  if (w.ok()) w = s.file.append(placeholder);
  if (!w.ok()) {
    if (s.now == phase::capturing) {
      abandon(w.message);
    } else {
      s.file.discard();
      control::showmessage(w.message);
    }
    return;
  }

  if (showarrangement != nullptr) showarrangement();
  soundlock hold;  // from here on the step callback's song and transport change
  // The loop region becomes the whole song, one bar at least (a song whose lastbar is 0
  // still plays its first bar), and stays so afterwards.
  arrangementclass& a = control::arrange;
  a.loopstart = 0;
  a.loopend = a.lastbar;
  if (a.loopend <= a.loopstart) a.loopend = a.loopstart + 1;
  control::musicplaying = true;
  control::looptime = 0;
  a.currentbar = a.loopstart;
  // A fresh effect and a restarted step clock: the first step falls on the first sample
  // recorded, and what sounded before fades out within 3 ms rather than ring into the file,
  // so the recording is the song alone, the same as an offline render of it.
  control::updateeffects();
  control::restartstreaming();
  control::SetSwing();

  s.ring->begin(capturelimit);
  s.now = phase::capturing;
  s.cut = false;
  s.lastseen = 0;
  s.stalled = 0;
  control::nowexporting = true;
  follow(true);
}

void onStream(const float* interleaved, int frames) {
  if (capturering* r = live.load(std::memory_order_acquire)) r->put(interleaved, frames);
}

void savewav() {
  capturering* r = live.load(std::memory_order_acquire);
  // Inside the step call the synthesizer's position is the sample this call falls on,
  // counted from the restart that began the capture, as the ring counts its frames.
  if (r != nullptr && control::musicsynth != nullptr) r->end(control::musicsynth->position());
}

phase pump() {
  exportstate& s = state_();
  if (s.now != phase::capturing) return s.now;
  if (!flush()) return s.now;
  if (s.ring->overflowed()) return abandon(lostsoundtext);
  if (s.ring->ended() || s.ring->limitreached()) return complete();
  const std::int64_t streamed = s.ring->streamed();
  if (streamed != s.lastseen) {
    s.lastseen = streamed;
    s.stalled = 0;
  } else if (++s.stalled >= stallsteps) {
    return abandon(nosoundtext);
  }
  return s.now;
}

void logicstep(platform::dialogs& d) {
  exportstate& s = state_();
  if (pump() != phase::asking) return;
  if (!s.dialogopen) {
    // Another dialog still open (one started before the export): try again next step.
    if (d.startsave(std::string(dialogtitle), files::dialogfolder(), std::string(proposedname),
                    {"WAV", {"*.wav"}})) {
      s.dialogopen = true;
      mouse();
    }
    return;
  }
  const std::optional<platform::dialogresult> answer = d.poll();
  if (!answer) return;
  s.dialogopen = false;
  mouse();
  switch (answer->outcome) {
    case platform::dialogoutcome::chosen:
      onsavewav(answer->path);
      break;
    case platform::dialogoutcome::cancelled:
      s.file.discard();
      s.now = phase::idle;
      break;
    case platform::dialogoutcome::failed:
      s.file.discard();
      s.now = phase::idle;
      control::showmessage(answer->error);
      break;
  }
}

platform::writeresult onsavewav(const std::string& file) {
  exportstate& s = state_();
  if (s.now != phase::asking || !s.file.isopen())
    return {platform::fileerror::notfound, "NO WAV RECORDING TO SAVE"};
  const std::string path =
      files::fileHasExtension(file, "wav") ? file : files::addExtensionToFile(file, "wav");
  const platform::writeresult w = s.file.placeat(path);
  s.file.discard();
  s.now = phase::idle;
  control::showmessage(w.ok() ? (s.cut ? exportedcuttext : exportedtext) : std::string_view(w.message));
  return w;
}

phase state() { return state_().now; }

std::int64_t frames() {
  const exportstate& s = state_();
  return s.ring ? std::int64_t(s.ring->kept() / capturering::framebytes) : 0;
}

void reset() {
  exportstate& s = state_();
  if (s.ring) s.ring->stop();
  s.file.discard();
  s.now = phase::idle;
  s.dialogopen = false;
  s.cut = false;
  soundlock hold;
  control::nowexporting = false;
}

songwav writesongwav(const std::string& file, int buffersize) {
  songwav out;
  out.path = files::fileHasExtension(file, "wav") ? file : files::addExtensionToFile(file, "wav");
  const auto oldstream = control::onstreamhook;
  const auto oldsave = control::savewavhook;
  const std::string oldfolder = spoolfolder;
  // Recorded beside the target, so putting it in place is a rename.
  const std::string folder = std::filesystem::path(out.path).parent_path().string();
  spoolfolder = folder.empty() ? "." : folder;
  {
    offlinerender r(buffersize);
    install();
    exportwav();
    std::vector<float> scratch;
    scratch.reserve(2 * std::size_t(r.synthesizer().buffersize()));
    while (pump() == phase::capturing) {
      scratch.clear();
      r.render(r.synthesizer().buffersize(), scratch);
    }
  }
  control::onstreamhook = oldstream;
  control::savewavhook = oldsave;
  spoolfolder = oldfolder;
  out.frames = frames();
  if (state() == phase::asking) {
    out.result = onsavewav(out.path);
  } else {
    out.result = {platform::fileerror::ioerror, control::message};
  }
  return out;
}

}  // namespace wavexport
