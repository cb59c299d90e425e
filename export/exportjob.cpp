#include "export/exportjob.h"

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "model/control.h"
#include "platform/dialogservice.h"
#include "platform/paths.h"
#include "platform/tempfiles.h"

namespace exportjob {

namespace {

using clock = std::chrono::steady_clock;

struct jobstate {
  phase now = phase::idle;
  job current;
  std::thread worker;
  std::atomic<bool> stop{false};      // the worker is asked to give up
  std::atomic<bool> finished{false};  // the worker has returned
  std::atomic<double> done{0};        // share rendered, written by the worker
  clock::time_point started{};
  audioexport::renderedexport rendered;  // the worker's until finished, then ours
  bool asked = false;                    // the save dialog has been opened
  bool answered = false;                 // it has closed
  std::string chosen;                    // the file it chose; empty: none
  int generation = 0;                    // counts exports, so a late dialog answer of an old one is ignored
};

jobstate& state_() {
  static jobstate s;
  return s;
}

std::string folderforfiles() {
  if (!spoolfolder.empty()) return spoolfolder;
  const std::string cache = platform::ourcachefolder();
  ::mkdir(platform::cachefolder().c_str(), 0700);
  ::mkdir(cache.c_str(), 0700);
  return platform::isfolder(cache) ? cache : platform::desktopfolder();
}

void mouse() { control::fixmouseclicks = true; }  // a native dialog opened or closed

void joinworker() {
  jobstate& s = state_();
  if (s.worker.joinable()) s.worker.join();
}

void toidle() {
  jobstate& s = state_();
  s.rendered.discard();
  s.now = phase::idle;
  s.asked = s.answered = false;
  s.chosen.clear();
  s.current = {};
}

void opendialog() {
  jobstate& s = state_();
  const std::string ext(audioexport::infoof(s.current.request.format).extension);
  platform::dialogrequest r;
  r.kind = platform::dialogkind::save;
  r.title = s.current.title;
  r.proposedname = "*." + ext;
  r.filter = {std::string(audioexport::infoof(s.current.request.format).name), {"*." + ext}};
  const int generation = s.generation;
  const auto current = [generation] {
    return state_().generation == generation && state_().now == phase::asking;
  };
  const bool opened = platform::askfile(
      r,
      // Placed by the next logicstep: a copy to another disk is no work for the audio lock
      // the dialog's answer comes under.
      [current](const std::string& path) {
        if (current()) state_().chosen = path;
      },
      [current](const std::string& error) {
        if (!current()) return;
        control::showmessage(error);
        toidle();
      },
      [current] {
        mouse();
        if (current()) state_().answered = true;
      });
  if (opened) {
    s.asked = true;
    mouse();
  }
}

}  // namespace

void start(job j) {
  jobstate& s = state_();
  if (s.now != phase::idle) {
    s.stop.store(true);
    joinworker();
    toidle();
  }
  const std::string folder = folderforfiles();
  ++s.generation;
  s.current = std::move(j);
  s.stop.store(false);
  s.finished.store(false);
  s.done.store(0);
  s.started = clock::now();
  s.now = phase::rendering;
  const std::string name =
      "zavolirrum-export." + std::string(audioexport::infoof(s.current.request.format).extension);
  s.worker = std::thread([folder, name] {
    jobstate& w = state_();
    w.rendered.render(w.current.request, folder, name, w.current.make, [](int, double done) {
      state_().done.store(done);
      return !state_().stop.load();
    });
    w.finished.store(true);
  });
}

void cancel() {
  jobstate& s = state_();
  if (s.now == phase::rendering) {
    s.stop.store(true);
  } else if (s.now == phase::asking) {
    toidle();
    control::showmessage(audioexport::cancelledtext);
  }
}

void logicstep() {
  jobstate& s = state_();
  if (s.now == phase::rendering && s.finished.load()) {
    joinworker();
    if (s.rendered.cancelled()) {
      toidle();
      control::showmessage(audioexport::cancelledtext);
    } else if (!s.rendered.result().ok()) {
      const std::string why = s.rendered.result().message;
      toidle();
      control::showmessage(why);
    } else {
      s.now = phase::asking;
      s.asked = s.answered = false;
    }
  }
  if (s.now != phase::asking) return;
  if (!s.asked) {
    opendialog();  // another dialog still open: tried again next step
  } else if (s.answered) {
    if (!s.chosen.empty()) {
      const platform::writeresult w = s.rendered.placeat(s.chosen);
      control::showmessage(w.ok() ? s.rendered.message() : w.message);
    }
    toidle();  // closed with no choice: the files go, nothing is shown
  }
}

phase state() { return state_().now; }

progressinfo progress() {
  const jobstate& s = state_();
  progressinfo p;
  p.label = s.current.label;
  p.done = s.now == phase::rendering ? s.done.load() : s.now == phase::asking ? 1.0 : 0.0;
  const double spent = std::chrono::duration<double>(clock::now() - s.started).count();
  if (s.now == phase::rendering && p.done > 0.02) p.secondsleft = spent * (1 - p.done) / p.done;
  return p;
}

void reset() {
  jobstate& s = state_();
  s.stop.store(true);
  joinworker();
  toidle();
  s.stop.store(false);
}

}  // namespace exportjob
