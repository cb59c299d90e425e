#pragma once
// WAV export: the whole song played once through the live synthesizer, its output recorded
// as it is produced and written as a 16-bit stereo 44100 Hz WAV file.
//
// The road of one export:
//   exportwav()        "EXPORT .wav": loop region = the whole song, playback from step 0 of
//                      bar 0, the capture begins (nowexporting).
//   onStream()         every rendered buffer, on the audio thread: into the capture ring.
//   savewav()          the step callback passed the song's end: the capture is marked ended.
//   logicstep(dialogs) every logic step: the ring goes to a file on disk; after the end, the
//                      file is completed and the save dialog "Export .wav File" opens; the
//                      chosen file gets the recording ("SONG EXPORTED AS WAV").
// The recording goes to a hidden file as it is made (in our cache folder), so memory holds
// seconds of sound however long the song is; placing it is a rename, or a copy on another
// disk. Any failure shows a status message and leaves no file behind.
//
// Threads: onStream and savewav run on the audio thread inside the render and only touch
// the ring; everything else is interface-thread work. exportwav runs inside a logic step;
// logicstep, pump and onsavewav run after the step, without the audio lock, so moving
// the recording to disk and placing the file never stall the sound: each takes the lock
// only for the moment it changes the transport or nowexporting.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "synth/wavfile.h"

namespace wavexport {

// Status texts.
inline constexpr std::string_view exportedtext = "SONG EXPORTED AS WAV";
inline constexpr std::string_view exportedcuttext = "SONG EXPORTED AS WAV, CUT AT 4 GB";
inline constexpr std::string_view limittext = "WAV FILE FULL AT 4 GB: SONG CUT SHORT";
inline constexpr std::string_view lostsoundtext = "WAV EXPORT FAILED: SOUND WAS LOST";
inline constexpr std::string_view nosoundtext = "WAV EXPORT FAILED: NO SOUND OUTPUT";

// The save dialog.
inline constexpr std::string_view dialogtitle = "Export .wav File";
inline constexpr std::string_view proposedname = "*.wav";

// Logic steps without a single rendered buffer after which a capture gives up: nothing is
// pulling the synthesizer (no sound device, or it went away).
inline constexpr int stallsteps = 150;

enum class phase {
  idle,
  capturing,  // nowexporting: the song plays and is recorded
  asking,     // the recording is complete; the save dialog is (or is about to be) open
};

// The live capture's calls up to the interface, made on the interface thread inside a
// logic step (exportwav, logicstep); an unset one is skipped. The window's EXPORT .wav
// renders in the background instead (export/exportjob.h), so the program sets none of
// them today; the capture's tests set recorders.
inline void (*showarrangement)() = nullptr;       // ARRANGEMENT tab shown, the choosing click spent
inline void (*setfollowmode)(bool on) = nullptr;  // the arrangement view follows the playing bar
inline void (*fixmouseclicks)() = nullptr;        // a native dialog opened or closed

// Where recordings are kept while they run; empty: <cache folder>/zavolirrum, made when
// missing, else the desktop folder.
inline std::string spoolfolder;
// The most sample bytes a capture keeps: the format's limit (tests lower it).
inline std::uint64_t capturelimit = synth::maxwavdatabytes;

// Points control's capture hooks (onstreamhook, savewavhook) at onStream and savewav.
void install();

// "EXPORT .wav". Starts a capture; a capture running starts over, empty. Ignored while the
// save dialog of the last one is open. Without a synthesizer, or when no recording file can
// be made, nothing starts and a status message says why.
void exportwav();
// [audio] The synthesizer's buffer event: the buffer goes into the capture.
void onStream(const float* interleaved, int frames);
// [audio] The step callback passed the end of the song: the capture ends at this call.
void savewav();

// The logic step's part: moves the recorded sound to disk and ends the capture when it is
// over (the song's end, the 4 GB limit, or a failure, which is shown). Returns the phase
// after it. logicstep calls it; a tool with no dialog calls it alone.
phase pump();
// pump, then the save dialog: opened on `d` in the step after the capture ended, then
// polled until its answer comes (nobody else may poll `d` meanwhile). A chosen file goes
// to onsavewav; a cancel writes nothing and shows nothing; a dialog that fails shows why.
void logicstep(platform::dialogs& d);
// The file chosen for the finished recording: ".wav" is appended unless its name has that
// extension (any letter case); the recording replaces any file there in one step. Shows
// "SONG EXPORTED AS WAV" or why not, and returns the result. The recording is gone after.
platform::writeresult onsavewav(const std::string& file);

phase state();
// Frames in the recording so far (all of it once the capture has ended).
std::int64_t frames();

// Back to idle with nothing recorded and no file left (tests, the end of the program).
void reset();

// What writesongwav did: the result of the write, the file written, its length in frames,
// and the status text (control::message) on failure.
struct songwav {
  platform::writeresult result;
  std::string path;
  std::int64_t frames = 0;
};

// The song once, as exportwav plays it, pulled offline as fast as the processor allows and
// written to `file` (".wav" appended as for the dialog's choice, recorded in the same
// folder). It is the live capture's own path fed by the offline renderer, so the file holds
// the same samples. A tool's only thread; not while the live sound plays.
songwav writesongwav(const std::string& file, int buffersize = 2048);

}  // namespace wavexport
