/*
 * Runs one file request at a time and hands its result to the handlers given with it. askfile
 * stores them and starts the dialog; pumpdialogs polls and, once a result comes, calls finished
 * before chosen or failed. Cancelling calls finished alone.
 */
#include "platform/dialogservice.h"

#include <utility>

namespace platform {

namespace {

struct waiting {
  bool open = false;
  dialoghandler chosen, failed;
  std::function<void()> finished;
  std::string failure;  // set when the request could not even start
};

dialogs* service = nullptr;
waiting now;

}  // namespace

void usedialogs(dialogs* d) {
  service = d;
  // Drops a waiting request without calling its handlers.
  now = {};
}

dialogs* currentdialogs() { return service; }

bool askfile(const dialogrequest& request, dialoghandler chosen, dialoghandler failed,
             std::function<void()> finished) {
  if (now.open) return false;
  if (service != nullptr && service->isopen()) return false;
  now = {true, std::move(chosen), std::move(failed), std::move(finished), {}};
  if (service == nullptr) {
    // Still accepted: the failure is delivered by the next pumpdialogs, not from inside askfile.
    now.failure = "NO FILE DIALOG AVAILABLE";
  } else if (!service->start(request)) {
    now.failure = "FILE DIALOG BUSY";
  }
  return true;
}

void pumpdialogs() {
  if (!now.open) return;
  std::optional<dialogresult> r;
  if (!now.failure.empty()) {
    r = dialogresult{dialogoutcome::failed, {}, now.failure};
  } else {
    r = service->poll();
    if (!r) return;
  }
  // The handlers may ask for the next dialog: this one is closed first.
  waiting done = std::move(now);
  // Moving leaves the open flag set, and askfile would refuse a handler's request.
  now = {};
  if (done.finished) done.finished();
  if (r->outcome == dialogoutcome::chosen && done.chosen) done.chosen(r->path);
  if (r->outcome == dialogoutcome::failed && done.failed) done.failed(r->error);
}

bool dialogopen() { return now.open; }

}  // namespace platform
