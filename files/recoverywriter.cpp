/*
 * Passes songs from the submitting thread to one worker through a single slot under a mutex. One
 * condition variable wakes the worker; the other tells flush that slot and worker are both idle.
 */
#include "files/recoverywriter.h"

#include <ctime>
#include <utility>

#include "files/recovery.h"
#include "files/songwriter.h"

namespace files {

recoverywriter::recoverywriter(std::filesystem::path folder)
    : folder_(std::move(folder)), worker_([this] { run(); }) {}

recoverywriter::~recoverywriter() {
  {
    std::lock_guard<std::mutex> hold(m_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void recoverywriter::submit(songrecord song, std::string origin) {
  {
    std::lock_guard<std::mutex> hold(m_);
    waiting_ = job{std::move(song), std::move(origin)};
  }
  wake_.notify_all();
}

void recoverywriter::flush() {
  std::unique_lock<std::mutex> hold(m_);
  idle_.wait(hold, [this] { return !waiting_ && !busy_; });
}

std::string recoverywriter::lasterror() {
  std::lock_guard<std::mutex> hold(m_);
  return error_;
}

void recoverywriter::run() {
  std::unique_lock<std::mutex> hold(m_);
  for (;;) {
    wake_.wait(hold, [this] { return waiting_ || stop_; });
    // The slot is checked before stopping, so a song submitted before destruction is still
    // written.
    if (!waiting_) break;  // stopping with nothing left to write
    job j = std::move(*waiting_);
    waiting_.reset();
    // Set under the same hold that empties the slot; otherwise flush could return while this job
    // is still unwritten.
    busy_ = true;
    hold.unlock();
    const std::string text = writesongtext(j.song);
    std::string error = writerecovery(folder_, j.origin, text, std::time(nullptr));
    hold.lock();
    busy_ = false;
    error_ = std::move(error);
    idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace files
