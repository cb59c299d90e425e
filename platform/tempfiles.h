#pragma once
// Our temporary files (the hidden files every save, export and recording is written to
// before it is renamed into place) are never left behind: an end by SIGINT or SIGTERM
// removes the ones being written, and the next start removes what a run that was killed
// outright, or crashed, left.
//
// spoolfile watches every file it creates, so atomicwrite and the recordings are covered
// without their callers doing anything. A program turns on the rest at start-up with
// guardtempfiles(ourcachefolder()), which is:
//   platform::settempjournal(folder + "/journal");  // a note per file being written
//   platform::removestaletemps({folder});           // what dead runs left
//   platform::removetempsonsignal();
#include <span>
#include <string>
#include <string_view>

namespace platform {

// [any thread] Watches the temporary file at `path` until forgettempfile(ticket): it is removed
// should the program end by a signal, and noted in the journal (when one is set) until then.
// Returns the ticket; -1 when too many files are watched at once (the file is then only
// removed by its owner).
int watchtempfile(const std::string& path);
// [any thread] The file is placed or removed: no longer watched, its journal note removed.
// -1 does nothing.
void forgettempfile(int ticket);

// [start-up] SIGINT and SIGTERM remove every watched file and its note, then end the program as
// the signal would have. Replaces the handlers that were there (SDL's among them); a signal
// the program was started ignoring stays ignored.
void removetempsonsignal();

// [start-up] The folder for the journal's notes, made when missing; empty turns the journal off
// (the default: tests and tools that never set it write no notes).
void settempjournal(const std::string& folder);

// True when `name` (a bare file name) has the shape of our temporary files, with the process
// id that made it in `pid`.
bool istempname(std::string_view name, long& pid);

// [start-up] Removes what runs that are no longer running left behind: every file the journal's
// notes name (where they have the shape of ours), and our temporary files in each of `folders`
// (not below them). Files of a run still going are kept. Returns how many files were removed.
int removestaletemps(std::span<const std::string> folders);

// <cache folder>/zavolirrum: the program's recordings and the journal.
std::string ourcachefolder();

// [start-up] The three above for a program whose cache folder is `folder` (made when missing).
// Returns how many stale files were removed.
int guardtempfiles(const std::string& folder);

}  // namespace platform
