#pragma once
// The window's audio exports (EXPORT .wav, .flac, .ogg, .mp3, stems, the exact loop):
// rendered offline on a worker thread from a copy of the song, as fast as the processor
// allows, while the live sound and editing go on; then the save dialog asks where to put
// the files, as EXPORT .wav always has. No sound device is needed.
//
// The road of one export:
//   start()      the song copied (the caller's sourcemaker holds the copy), a worker
//                thread renders into hidden files in our cache folder; progress() tells
//                the share done and the time left; cancel() stops it.
//   logicstep()  every logic step: when the worker is done, the save dialog opens (or the
//                failure, or "EXPORT CANCELLED: NO FILE WRITTEN", is shown); the chosen
//                name gets the files ("SONG EXPORTED AS FLAC"); a cancelled dialog or a
//                failure leaves no file.
//
// Threads: everything here on the interface thread; the worker touches only its sources,
// its files and the progress atomics.
#include <string>
#include <string_view>

#include "export/audioexport.h"

namespace exportjob {

enum class phase {
  idle,
  rendering,  // the worker renders
  asking,     // rendered; the save dialog is (about to be) open
};

// What "EXPORT ..." names: the request, its dialog and how the song is played.
struct job {
  audioexport::exportrequest request;
  audioexport::sourcemaker make;  // called on the worker; must hold everything it plays
  std::string title;              // of the save dialog: "Export .flac File"
  std::string label;              // for the progress panel: "EXPORTING .FLAC"
};

// Where the files are rendered before they are placed; empty: <cache>/zavolirrum (made when
// missing), else the desktop folder.
inline std::string spoolfolder;

// Starts `j`; one running (rendering, or its dialog not yet answered) is cancelled first.
void start(job j);
// Stops the worker at its next block; its files are removed. Nothing when idle.
void cancel();
// The interface's part each logic step (see above), after the dialog service's pump and
// outside the audio lock: placing the files may copy them to another disk.
void logicstep();

phase state();
struct progressinfo {
  double done = 0;          // 0 to 1
  double secondsleft = -1;  // -1 while too early to tell
  std::string label;
};
progressinfo progress();

// Waits for a worker still running and forgets everything (tests, the end of the program).
void reset();

}  // namespace exportjob
