#pragma once
// Native open and save dialogs. A dialog runs while the program goes on (sound plays,
// frames are drawn): start one, then poll once per logic step until its result comes.
// The real dialogs are zenity, or kdialog where zenity is missing, run as a child
// process from an argument vector (never through a shell). Interface thread only.
#include <sys/types.h>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct filefilter {
  std::string description;            // shown by the dialog, e.g. "Vebo"
  std::vector<std::string> patterns;  // e.g. {"*.vebo"}; none: every file
  // From a ';'-separated pattern list; empty items are dropped ("*.mid;*.midi;").
  static filefilter parse(std::string description, std::string_view patternlist);
};

enum class dialogkind { open, save };

struct dialogrequest {
  dialogkind kind = dialogkind::open;
  std::string title;         // e.g. "Load .vebo File"
  std::string folder;        // where the dialog starts; empty: the user's desktop folder
  std::string proposedname;  // what the name field starts with, e.g. "*.vebo"; empty: none
  filefilter filter;
};

enum class dialogoutcome {
  chosen,     // path holds the chosen file
  cancelled,  // closed without a choice: the caller does nothing
  failed,     // no dialog tool, or it broke: error holds a status-line text
};

struct dialogresult {
  dialogoutcome outcome = dialogoutcome::cancelled;
  std::string path;
  std::string error;
};

class dialogs {
 public:
  virtual ~dialogs() = default;
  // Opens a dialog and returns at once. False, and nothing happens, while another is
  // still open. Every accepted start gives exactly one result through poll, a failure
  // to start the dialog tool included.
  virtual bool start(const dialogrequest& request) = 0;
  // Nothing while no dialog is open or the open one has not finished; otherwise the
  // result, once. Never blocks.
  virtual std::optional<dialogresult> poll() = 0;
  virtual bool isopen() const = 0;  // started and its result not yet taken

  bool startopen(std::string title, std::string folder, filefilter filter);
  bool startsave(std::string title, std::string folder, std::string proposedname, filefilter filter);
};

// The real dialogs. The tools are looked up on $PATH at each start, zenity first.
class tooldialogs : public dialogs {
 public:
  tooldialogs() = default;
  ~tooldialogs() override;  // a dialog still open is closed (its process killed)
  tooldialogs(const tooldialogs&) = delete;
  tooldialogs& operator=(const tooldialogs&) = delete;

  bool start(const dialogrequest& request) override;
  std::optional<dialogresult> poll() override;
  bool isopen() const override { return open_; }

  // The argument vector of the last dialog started (the tool's path first); for logs.
  const std::vector<std::string>& lastcommand() const { return command_; }

 private:
  void finish();
  void drain();  // reads what the child has printed so far, up to maxoutput
  bool open_ = false;
  pid_t child_ = -1;
  int out_ = -1;        // read end of the child's standard output, non-blocking
  std::string output_;  // what it printed so far
  bool overflow_ = false;
  std::optional<dialogresult> pending_;  // a result known at start (no tool, spawn failed)
  std::vector<std::string> command_;
};

// The argument vector for a request (program path first), for the tool at toolpath
// (its file name says which of the two it is). folder must already be resolved.
std::vector<std::string> dialogcommand(const std::string& toolpath, const dialogrequest& request);

// The test dialogs: records each request and answers from a script.
class scripteddialogs : public dialogs {
 public:
  // Queues the answer for a later dialog; each start takes the next answer.
  void answer(dialogresult result) { answers_.push_back(std::move(result)); }
  void answerpath(std::string path) { answer({dialogoutcome::chosen, std::move(path), {}}); }
  void answercancel() { answer({dialogoutcome::cancelled, {}, {}}); }
  // How many polls a dialog stays open before its answer comes (1: the first poll after
  // start already has it). A start with no answer queued stays open until one is queued.
  void setpollsuntilanswer(int polls) { delay_ = polls < 1 ? 1 : polls; }

  bool start(const dialogrequest& request) override;
  std::optional<dialogresult> poll() override;
  bool isopen() const override { return open_; }

  const std::vector<dialogrequest>& requests() const { return requests_; }
  int polls() const { return polls_; }

 private:
  std::deque<dialogresult> answers_;
  std::vector<dialogrequest> requests_;
  int delay_ = 1;
  int waited_ = 0;
  int polls_ = 0;
  bool open_ = false;
};

}  // namespace platform
