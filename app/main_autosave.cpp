// Main: autosave, the recovery copies written while the song has unsaved changes.
#include <utility>

#include "app/main.h"
#include "files/recoverywriter.h"
#include "files/songcontrol.h"
#include "model/control.h"
#include "model/history/history.h"

namespace {

constexpr double mingap = 2000;   // ms between two copies at least
constexpr double settle = 1000;   // ms without a change before a copy is taken...
constexpr double longest = 7000;  // ...unless changes have waited this long (a long drag)

}  // namespace

void Main::autosave() {
  if (!recovery_) return;
  const double t = parts_.clock();
  const std::uint64_t c = history::changecount();
  // A gesture still going on (a long drag) is a change too.
  if (c != seenchange_ || history::isopen()) {
    seenchange_ = c;
    lastchange_ = t;
    if (pendingsince_ < 0) pendingsince_ = t;
  }
  const std::string error = recovery_->lasterror();
  if (error != shownerror_) {
    shownerror_ = error;
    if (!error.empty()) control::showmessage(error);
  }
  if (pendingsince_ < 0) return;
  if (!history::modified() && !history::isopen()) {  // saved, or undone back to it: nothing to recover
    pendingsince_ = -1;
    return;
  }
  if (t - lastcopy_ < mingap) return;
  if (t - lastchange_ < settle && t - pendingsince_ < longest) return;
  // The copy needs no audio lock (files/songcontrol.h); text and disk are the worker's.
  recovery_->submit(files::capturesong(), history::songfile());
  lastcopy_ = t;
  pendingsince_ = -1;
}
