/*
 * Runs the file dialogs against small shell scripts that stand in for zenity and kdialog, so
 * processes, arguments, output and exit codes are real but no window opens. The scripts sit in a
 * temporary folder at the front of PATH and talk to the tests through the environment: ZL_ARGS
 * names the file they write to, ZL_REPLY holds the path they print. A typical test installs a
 * script, starts a dialog, polls until the result comes and checks outcome, path and recorded
 * arguments. The environment must be in place before the start, since the child process inherits
 * it then. The last tests need no process: they cover the filter parser and the dialogs that
 * answer from a queue.
 */
#include "platform/dialogs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "testfolder.h"

namespace {

using namespace std::chrono_literals;
using platform::dialogoutcome;
using platformtest::envsetting;
using platformtest::readfile;
using platformtest::testfolder;
using platformtest::writefile;

const platform::filefilter vebo{"Vebo", {"*.vebo"}};

// A folder with fake dialog tools first on PATH, a home with a desktop, and a display.
class tooldialogstest : public ::testing::Test {
 protected:
  // The settings of the machine running the tests must not leak in, so the variables for the
  // configuration folder and Wayland are removed and HOME points into the test folder. PATH keeps
  // /usr/bin and /bin at its end because some scripts call yes, head or sleep.
  tooldialogstest()
      : path_("PATH", dir / "bin:/usr/bin:/bin"),
        home_("HOME", dir / "home"),
        config_("XDG_CONFIG_HOME", std::nullopt),
        display_("DISPLAY", ":99"),
        wayland_("WAYLAND_DISPLAY", std::nullopt),
        args_("ZL_ARGS", dir / "args"),
        reply_("ZL_REPLY", std::nullopt) {
    std::filesystem::create_directories(dir / "bin");
    // With no folder given, an open dialog is expected to start on the desktop, so there has to be
    // one.
    std::filesystem::create_directories(dir / "home/Desktop");
  }

  // Calling this again with the same name replaces the script, which is how the exit code cases
  // share one tool.
  void faketool(const std::string& name, const std::string& body) {
    const std::string p = dir / ("bin/" + name);
    writefile(p, "#!/bin/sh\n" + body);
    ::chmod(p.c_str(), 0755);
  }
  // Records every argument (NUL-terminated) to $ZL_ARGS, then prints $ZL_REPLY as the tool does.
  void recordingtool(const std::string& name) {
    faketool(
        name,
        "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$ZL_ARGS\"\nprintf '%s\\n' \"$ZL_REPLY\"\n");
  }
  // Splits the recording at the NUL that recordingtool writes after every argument. No argument
  // can contain a NUL, so spaces, quotes and newlines stay inside their entry, and an empty
  // argument comes back as an empty string. With no recording the list is empty.
  std::vector<std::string> recordedargs() {
    std::vector<std::string> out;
    const std::string all = readfile(dir / "args").value_or("");
    for (std::size_t at = 0; at < all.size();) {
      const auto end = all.find('\0', at);
      out.push_back(all.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }

  // Polls as the main loop does, once per logic step, until the result comes.
  static platform::dialogresult waitresult(platform::dialogs& d) {
    // 600 steps of 33 ms make just under 20 seconds.
    for (int step = 0; step < 30 * 20; ++step) {
      if (auto r = d.poll()) return *r;
      std::this_thread::sleep_for(33ms);
    }
    ADD_FAILURE() << "no dialog result after 20 seconds";
    return {};
  }

  // Members are built in order of declaration and destroyed in reverse. The folder has to stay
  // above the settings, whose values are paths inside it.
  testfolder dir;

 private:
  envsetting path_, home_, config_, display_, wayland_, args_, reply_;
};

TEST_F(tooldialogstest, chosenpath) {
  faketool("zenity", "printf '%s\\n' '/home/me/tune.vebo'\n");
  platform::tooldialogs d;
  ASSERT_TRUE(d.startsave("Save .vebo File", "", "*.vebo", vebo));
  const auto r = waitresult(d);
  EXPECT_EQ(r.outcome, dialogoutcome::chosen);
  // The script prints a newline after the path, as the real tool does; it must not end up in the
  // result.
  EXPECT_EQ(r.path, "/home/me/tune.vebo");
  EXPECT_FALSE(d.isopen());
  EXPECT_FALSE(d.poll().has_value()) << "a result comes once";
}

// Exit code 1, or 0 without output, counts as the user backing out. Any other ending is a failure.
// The last two scripts exit with 0, so it is their output alone that makes them fail: a path has
// to be one line of reasonable length.
TEST_F(tooldialogstest, exitcodes) {
  struct testcase {
    const char* name;
    const char* body;
    dialogoutcome want;
  } cases[] = {
      {"cancel", "exit 1\n", dialogoutcome::cancelled},
      {"confirmed with nothing", "exit 0\n", dialogoutcome::cancelled},
      {"timeout or error code", "exit 5\n", dialogoutcome::failed},
      {"crash", "kill -9 $$\n", dialogoutcome::failed},
      {"two lines", "printf '/a\\n/b\\n'\n", dialogoutcome::failed},
      {"endless output", "yes /a/very/long/path | head -c 200000\n", dialogoutcome::failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    faketool("zenity", c.body);
    platform::tooldialogs d;
    ASSERT_TRUE(d.startopen("Load .vebo File", "", vebo));
    const auto r = waitresult(d);
    EXPECT_EQ(r.outcome, c.want);
    if (c.want == dialogoutcome::failed) {
      EXPECT_EQ(r.error, "FILE DIALOG FAILED");
    }
    // The path stays empty even when the tool did print something, as in the two line case.
    EXPECT_TRUE(r.path.empty());
  }
}

// The file name, title and folder reach the tool as single arguments, unchanged, and
// nothing in them runs; the chosen path comes back byte for byte.
TEST_F(tooldialogstest, hostilenamesarriveasoneargument) {
  recordingtool("zenity");
  const std::string hostile =
      "a; touch PWNED1 $(touch PWNED2) `touch PWNED3` \"q\" 'q' && rm -rf x | y > z *.vebo";
  const std::string folder = dir / "my songs; $(touch PWNED4)";
  std::filesystem::create_directories(folder);
  const std::string reply = folder + "/it's a \"song\"; $(touch PWNED5)  .vebo";
  envsetting answer("ZL_REPLY", reply);
  const auto oldcwd = std::filesystem::current_path();
  // The working directory belongs to the whole process. It goes back only once the tool has ended,
  // and before the test folder is removed.
  std::filesystem::current_path(dir.path());  // where a command run by mistake would leave its files
  platform::tooldialogs d;
  ASSERT_TRUE(d.startsave("Title \"x\" $(touch PWNED6)", folder, hostile, vebo));
  const auto r = waitresult(d);
  std::filesystem::current_path(oldcwd);

  EXPECT_EQ(r.outcome, dialogoutcome::chosen);
  EXPECT_EQ(r.path, reply);
  // Folder and proposed name are joined into a single --filename argument. The quotes and the
  // $(...) in it must arrive as plain characters.
  const std::vector<std::string> want{"--file-selection",
                                      "--save",
                                      "--confirm-overwrite",
                                      "--title=Title \"x\" $(touch PWNED6)",
                                      "--filename=" + folder + "/" + hostile,
                                      "--file-filter=Vebo | *.vebo"};
  EXPECT_EQ(recordedargs(), want);
  // Both folders are searched, as a stray touch could have run in the working directory or in the
  // chosen folder.
  for (const auto& n : dir.names()) EXPECT_FALSE(n.starts_with("PWNED")) << n;
  for (const auto& n : dir.names("my songs; $(touch PWNED4)")) EXPECT_FALSE(n.starts_with("PWNED")) << n;
}

TEST_F(tooldialogstest, opendialogstartsatthedesktopwithitsfilter) {
  recordingtool("zenity");
  envsetting answer("ZL_REPLY", "/x/a.mid");
  platform::tooldialogs d;
  ASSERT_TRUE(
      d.startopen("Load .mid File", "", platform::filefilter::parse("Standard MIDI File", "*.mid;*.midi;")));
  EXPECT_EQ(waitresult(d).path, "/x/a.mid");
  // The slash at the end makes zenity open the folder itself instead of proposing a file called
  // Desktop. The patterns are joined with spaces, and the empty piece after the last semicolon is
  // gone.
  const std::vector<std::string> want{"--file-selection", "--title=Load .mid File",
                                      "--filename=" + dir / "home/Desktop/",
                                      "--file-filter=Standard MIDI File | *.mid *.midi"};
  EXPECT_EQ(recordedargs(), want);
  ASSERT_FALSE(d.lastcommand().empty());
  // The command holds the full path of the tool as found on PATH, not just its name.
  EXPECT_EQ(d.lastcommand()[0], dir / "bin/zenity");
}

TEST_F(tooldialogstest, kdialogwhenzenityismissing) {
  recordingtool("kdialog");
  // The recording script still works with this short PATH, because it uses only what the shell has
  // built in and names its interpreter by absolute path.
  envsetting path("PATH", dir / "bin");  // the real zenity is out of reach
  envsetting answer("ZL_REPLY", "/x/song.xm");
  platform::tooldialogs d;
  ASSERT_TRUE(d.startsave("Export .XM module file", dir / "out", "*.xm", {"XM", {"*.xm"}}));
  const auto r = waitresult(d);
  EXPECT_EQ(r.outcome, dialogoutcome::chosen);
  EXPECT_EQ(r.path, "/x/song.xm");
  // kdialog takes folder and name as one plain argument, and its filter has the patterns before
  // the description, the reverse of zenity's.
  const std::vector<std::string> want{"--title", "Export .XM module file", "--getsavefilename",
                                      dir / "out/*.xm", "*.xm|XM"};
  EXPECT_EQ(recordedargs(), want);
}

// Starting succeeds even when no dialog can be shown; the reason arrives through poll like any
// other result, so callers handle errors in one place. The fixture has already removed
// WAYLAND_DISPLAY, so taking DISPLAY away as well leaves no display at all.
TEST_F(tooldialogstest, failurestostart) {
  struct testcase {
    const char* name;
    std::optional<std::string> path, display;
    const char* error;
  } cases[] = {
      {"no tool installed", dir / "bin", ":99", "NO FILE DIALOG: INSTALL ZENITY OR KDIALOG"},
      {"no display", dir / "bin:/usr/bin:/bin", std::nullopt, "NO DISPLAY FOR THE FILE DIALOG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    envsetting path("PATH", c.path);
    envsetting display("DISPLAY", c.display);
    platform::tooldialogs d;
    ASSERT_TRUE(d.startopen("Load .vebo File", "", vebo));
    const auto r = waitresult(d);
    EXPECT_EQ(r.outcome, dialogoutcome::failed);
    EXPECT_EQ(r.error, c.error);
  }
  // A tool that cannot be run (no interpreter) fails the same way.
  faketool("zenity", "");
  writefile(dir / "bin/zenity", "#!/nonexistent/shell\n");
  platform::tooldialogs d;
  ASSERT_TRUE(d.startopen("Load .vebo File", "", vebo));
  const auto r = waitresult(d);
  EXPECT_EQ(r.outcome, dialogoutcome::failed);
  // The wording is left open here; it only has to say something.
  EXPECT_FALSE(r.error.empty());
}

// The dialog runs beside the program: start returns at once, polls see nothing until
// the tool ends, and a second dialog is refused meanwhile.
TEST_F(tooldialogstest, runswhiletheprogramgoeson) {
  faketool("zenity", "read line < \"$ZL_ARGS.go\"\nprintf '/a/b.vebo\\n'\n");
  // The script blocks opening this fifo until the test writes to it, which keeps the dialog open
  // for as long as needed. The fifo must exist before the start, or the redirection fails and the
  // script prints its path at once.
  ASSERT_EQ(::mkfifo((dir / "args.go").c_str(), 0600), 0);
  platform::tooldialogs d;
  ASSERT_TRUE(d.startopen("Load .vebo File", "", vebo));
  for (int step = 0; step < 5; ++step) {
    EXPECT_FALSE(d.poll().has_value());
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(d.isopen());
  EXPECT_FALSE(d.startopen("Load .mid File", "", vebo));
  // The user picks a file. Non-blocking open, so a tool that never started cannot hang the test.
  int fifo = -1;
  for (int i = 0; i < 1000 && fifo < 0; ++i) {
    // A non-blocking open for writing fails until the script has the fifo open for reading, hence
    // the retries, for up to 10 seconds.
    fifo = ::open((dir / "args.go").c_str(), O_WRONLY | O_NONBLOCK);
    if (fifo < 0) std::this_thread::sleep_for(10ms);
  }
  ASSERT_GE(fifo, 0);
  // The newline completes the script's read, and it goes on to print the path.
  ASSERT_EQ(::write(fifo, "go\n", 3), 3);
  ::close(fifo);
  const auto r = waitresult(d);
  EXPECT_EQ(r.path, "/a/b.vebo");
  EXPECT_TRUE(d.startopen("again", "", vebo)) << "a new dialog may open after the result";
}

TEST_F(tooldialogstest, closingtheprogramendsanopendialog) {
  // The script writes its process id and then becomes the sleep through exec, so the recorded id
  // is that of the process which has to end.
  faketool("zenity", "echo $$ > \"$ZL_ARGS\"\nexec sleep 1000\n");
  pid_t child = 0;
  {
    platform::tooldialogs d;
    ASSERT_TRUE(d.startopen("Load .vebo File", "", vebo));
    // Waiting for the newline makes sure the number is complete before it is read.
    for (int step = 0; step < 600 && !readfile(dir / "args").value_or("").ends_with("\n"); ++step)
      std::this_thread::sleep_for(10ms);
    child = std::stoi(readfile(dir / "args").value_or("0"));
    ASSERT_GT(child, 0);
  }
  // Signal 0 sends nothing and only asks whether the process exists. One that had ended but was
  // not yet waited for would still be found, so ESRCH shows that the destructor did both.
  EXPECT_EQ(::kill(child, 0), -1) << "the dialog process is gone and reaped";
  EXPECT_EQ(errno, ESRCH);
}

TEST(filefilter, parsesapatternlist) {
  const auto f = platform::filefilter::parse("Standard MIDI File", "*.mid;*.midi;");
  EXPECT_EQ(f.description, "Standard MIDI File");
  EXPECT_EQ(f.patterns, (std::vector<std::string>{"*.mid", "*.midi"}));
  // A piece holding only a space is dropped just like an empty one.
  EXPECT_TRUE(platform::filefilter::parse("none", ";; ;").patterns.empty());
}

TEST(scripteddialogs, answersinorderafterthegivenpolls) {
  platform::scripteddialogs d;
  // Two polls find nothing and the third brings the answer.
  d.setpollsuntilanswer(3);
  d.answerpath("/d/one.vebo");
  d.answercancel();
  ASSERT_TRUE(d.startsave("Save .vebo File", "/d", "*.vebo", vebo));
  EXPECT_FALSE(d.startopen("second", "", vebo));
  EXPECT_FALSE(d.poll());
  EXPECT_FALSE(d.poll());
  const auto first = d.poll();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, "/d/one.vebo");
  ASSERT_TRUE(d.startopen("Load .vebo File", "", vebo));
  // The new count applies to the dialog that is already open, so the very next poll answers.
  d.setpollsuntilanswer(1);
  const auto second = d.poll();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->outcome, dialogoutcome::cancelled);
  // The refused second start leaves no entry, so only the two accepted ones are recorded.
  ASSERT_EQ(d.requests().size(), 2u);
  EXPECT_EQ(d.requests()[0].proposedname, "*.vebo");
  EXPECT_EQ(d.requests()[1].kind, platform::dialogkind::open);
  // With no answer queued the dialog stays open, as if the user were still choosing.
  ASSERT_TRUE(d.startopen("Load .vebo File", "", vebo));
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(d.poll());
  d.answerpath("/late.vebo");
  // The ten empty polls have long used up the count, so an answer queued late comes with the next
  // poll.
  EXPECT_EQ(d.poll()->path, "/late.vebo");
}

}  // namespace
