#pragma once
// The worker thread that writes recovery copies. The interface thread captures
// the song (a songrecord, taken under the audio lock) and hands it over; the
// worker turns it into text and writes it, so neither the audio lock nor the
// interface thread waits for the text or the disk. A song handed over while
// one is being written waits; a newer one replaces it.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "files/songrecord.h"

namespace files {

class recoverywriter {
 public:
  explicit recoverywriter(std::filesystem::path folder);
  ~recoverywriter();  // writes what is waiting, then ends the thread
  recoverywriter(const recoverywriter&) = delete;
  recoverywriter& operator=(const recoverywriter&) = delete;

  // Interface thread: a copy of `song`, from the file at `origin` ("" for none).
  void submit(songrecord song, std::string origin);
  // Waits until nothing is waiting or being written (tests, the end of the program).
  void flush();
  // The failure of the last write, empty after a good one; any thread.
  std::string lasterror();
  const std::filesystem::path& folder() const { return folder_; }

 private:
  struct job {
    songrecord song;
    std::string origin;
  };
  void run();

  std::filesystem::path folder_;
  std::mutex m_;
  std::condition_variable wake_, idle_;
  std::optional<job> waiting_;  // guarded by m_
  bool busy_ = false;           // guarded by m_: a job is being written
  bool stop_ = false;           // guarded by m_
  std::string error_;           // guarded by m_
  std::thread worker_;          // last: starts once the rest exists
};

}  // namespace files
