/*
 * Runs both ends of the hand-over by which a second start passes a song path to the copy already
 * running. The listener binds a Unix socket and yields paths through poll; the sender connects,
 * writes a header line and one absolute path, ends its writing side, and waits for a confirmation.
 * Because nothing is confirmed until the listener is polled, the tests send from another thread or
 * process while they poll. Raw clients stand in for peers that break this exchange. The later
 * tests cover where the socket is placed, its permissions, and the user check on both ends.
 */
#include "platform/singleinstance.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

#include "testfolder.h"

namespace {

using namespace std::chrono_literals;
using platform::handoveroutcome;
using platformtest::envsetting;
using platformtest::testfolder;

// Polls the listener as the main loop does until a path comes, or about five seconds pass.
std::optional<std::string> pollfor(platform::instancelistener& l, int steps = 150) {
  // The defaults give 150 waits of 33 ms, or 4.95 seconds. A test that expects nothing passes a
  // small count instead, as it always sits through the full wait.
  for (int i = 0; i < steps; ++i) {
    if (auto p = l.poll()) return p;
    std::this_thread::sleep_for(33ms);
  }
  return std::nullopt;
}

// The second start, on a thread of its own while this one keeps polling.
std::future<platform::handoverresult> secondstart(const std::string& socket, const std::string& song) {
  // The async policy is needed: a deferred call would not start until get, after the polling had
  // already given up. The lambda copies both strings, so the thread does not depend on the
  // caller's.
  return std::async(std::launch::async, [=] { return platform::handovertorunning(socket, song); });
}

// A raw client that sends bytes and closes (or, with keepopen, stays silent and open).
int rawclient(const std::string& socket, const std::string& bytes) {
  // The descriptor is returned open and belongs to the caller, who ends the message with shutdown
  // or close. A failed connect gives -1.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // addr was zeroed and one byte is held back, so the path stays terminated. A longer path would
  // be cut and name another socket.
  std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  // MSG_NOSIGNAL turns a peer that has already closed into an error return; without it SIGPIPE
  // would end the whole test program.
  if (!bytes.empty()) (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  return fd;
}

TEST(singleinstance, secondstarthandsoverthepath) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  EXPECT_FALSE(first.otherrunning);
  // The spaces, semicolon and "$(x)" must arrive untouched: a path is plain bytes here and passes
  // through no shell.
  auto sent = secondstart(sock, "/home/me/song one; $(x).vebo");
  EXPECT_EQ(pollfor(*first.listener), "/home/me/song one; $(x).vebo");
  // Fetched after the polling, since the sender waits for the listener to take the path.
  EXPECT_EQ(sent.get().outcome, handoveroutcome::delivered);
  // A path is given out once; the next poll finds nothing.
  EXPECT_FALSE(first.listener->poll().has_value());
}

TEST(singleinstance, relativepathsaremadeabsolute) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  const auto cwd = std::filesystem::current_path();
  // The working directory belongs to the whole process, so the sending thread resolves its path
  // against it too.
  std::filesystem::current_path(dir.path());
  auto sent = secondstart(sock, "songs/../tune.vebo");
  const auto got = pollfor(*first.listener);
  // Waits for the sender before the directory is put back; otherwise the thread might still be
  // resolving its path against the wrong one.
  const auto result = sent.get();
  std::filesystem::current_path(cwd);
  EXPECT_EQ(result.outcome, handoveroutcome::delivered) << result.error;
  // The folder "songs" does not exist, so "songs/.." is simply folded away and leaves tune.vebo in
  // the test folder.
  EXPECT_EQ(got, std::filesystem::path(dir.path()).lexically_normal().string() + "/tune.vebo");
}

// A real second process, as when the desktop starts the program again with a file.
TEST(singleinstance, secondprocess) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto again = platform::listenforhandovers(sock);
    // A failed check in the child would not reach the parent's test result, so it reports by exit
    // code: 2 for a wrong answer here, 1 for a path not delivered. _exit also skips destructors,
    // and the child's copy of the first listener must not take the socket file away.
    if (again.listener || !again.otherrunning) ::_exit(2);
    const auto r = platform::handovertorunning(sock, "/music/from child.vebo");
    ::_exit(r.outcome == handoveroutcome::delivered ? 0 : 1);
  }
  EXPECT_EQ(pollfor(*first.listener), "/music/from child.vebo");
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(singleinstance, pathsarrivingtogethercomeoneperpoll) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  const std::string message = "ZAVOLIRRUM-OPEN 1\n";
  // Both clients connect and send before the first poll, so the connections wait in the socket's
  // queue until the listener accepts them.
  const int a = rawclient(sock, message + "/a.vebo");
  const int b = rawclient(sock, message + "/b.vebo");
  ::shutdown(a, SHUT_WR);
  ::shutdown(b, SHUT_WR);
  std::this_thread::sleep_for(50ms);
  std::vector<std::string> got;
  // Up to 100 rounds with pauses of 10 ms, about one second. No pause follows a hit, so the second
  // path may come at once.
  for (int i = 0; i < 100 && got.size() < 2; ++i) {
    if (auto p = first.listener->poll())
      got.push_back(*p);
    else
      std::this_thread::sleep_for(10ms);
  }
  // Sorted because the order of arrival is not part of what is checked.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"/a.vebo", "/b.vebo"}));
  ::close(a);
  ::close(b);
}

// No socket file means norunning rather than failed, which tells a start that it is the first copy
// and not that something broke.
TEST(singleinstance, nobodyrunning) {
  testfolder dir;
  EXPECT_EQ(platform::handovertorunning(dir / "none.sock", "/a.vebo").outcome, handoveroutcome::norunning);
}

// A crashed run leaves its socket file behind: the next start is not fooled by it and
// takes its place.
TEST(singleinstance, stalesocketisreplaced) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, sock.c_str(), sizeof addr.sun_path - 1);
    // Binding creates the socket file, and closing the descriptor does not remove it. That leaves
    // the same state as a run that was killed.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    ::close(fd);  // dead, file left
  }
  // Makes sure the leftover is really there; without it the checks below would only repeat the
  // case of nobody running.
  ASSERT_TRUE(std::filesystem::exists(sock));
  EXPECT_EQ(platform::handovertorunning(sock, "/a.vebo").outcome, handoveroutcome::norunning);
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  auto sent = secondstart(sock, "/after/crash.vebo");
  EXPECT_EQ(pollfor(*first.listener), "/after/crash.vebo");
  EXPECT_EQ(sent.get().outcome, handoveroutcome::delivered);
}

// One listener per socket path: the second attempt gets a null listener with otherrunning set. The
// inner block ends the first listener, after which the file must be gone and the path free for a
// new one.
TEST(singleinstance, onlyonelistenerandcleanend) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  {
    auto first = platform::listenforhandovers(sock);
    ASSERT_NE(first.listener, nullptr) << first.error;
    auto second = platform::listenforhandovers(sock);
    EXPECT_EQ(second.listener, nullptr);
    EXPECT_TRUE(second.otherrunning);
    // The refused one left the first one's socket alone.
    auto sent = secondstart(sock, "/still/works.vebo");
    EXPECT_EQ(pollfor(*first.listener), "/still/works.vebo");
    EXPECT_EQ(sent.get().outcome, handoveroutcome::delivered);
  }
  EXPECT_FALSE(std::filesystem::exists(sock)) << "the socket goes with its listener";
  EXPECT_NE(platform::listenforhandovers(sock).listener, nullptr) << "and the next run can listen";
}

// Messages that are not one absolute path are dropped; a silent or broken peer does not
// hold up the others.
TEST(singleinstance, badmessagesaredropped) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  const std::string head = "ZAVOLIRRUM-OPEN 1\n";
  // Each entry breaks one rule. The nul case gives its length, 4 + 1 + 11 = 16 bytes, or the
  // literal would end at the nul and become a valid path. The overlong one is a slash plus
  // maxhandoverpath characters, one byte above the limit.
  const std::string bad[] = {
      "",
      "/no/header.vebo",
      head,
      head + "relative.vebo",
      head + std::string("/nul\0inside.vebo", 16),
      head + "/" + std::string(platform::maxhandoverpath, 'x'),
      "ZAVOLIRRUM-OPEN 2\n/other/version.vebo",
  };
  std::vector<int> fds;
  for (const auto& b : bad) {
    const int fd = rawclient(sock, b);
    ASSERT_GE(fd, 0);
    ::shutdown(fd, SHUT_WR);
    // Kept open so that the missing confirmation can be checked after the polling.
    fds.push_back(fd);
  }
  const int silent = rawclient(sock, "");  // connects and never speaks
  // Ten rounds give the listener time to take in and judge all the connections, the silent one
  // included.
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(first.listener->poll().has_value());
    std::this_thread::sleep_for(10ms);
  }
  auto sent = secondstart(sock, "/good.vebo");
  EXPECT_EQ(pollfor(*first.listener), "/good.vebo");
  EXPECT_EQ(sent.get().outcome, handoveroutcome::delivered);
  for (int fd : fds) {
    char c = 0;
    // recv gives 0 at the end of the stream, so the listener closed the connection without sending
    // a byte. A confirmation would give 1.
    EXPECT_EQ(::recv(fd, &c, 1, 0), 0) << "dropped without a confirmation";
    ::close(fd);
  }
  ::close(silent);
}

TEST(singleinstance, overlongpathisnotsent) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  // The slash makes the path one byte longer than the limit. The sender refuses it by itself, so
  // the user gets an error instead of a cut path.
  const auto r = platform::handovertorunning(sock, "/" + std::string(platform::maxhandoverpath, 'a'));
  EXPECT_EQ(r.outcome, handoveroutcome::failed);
  // Five polls of 33 ms, about 165 ms, are enough to show that nothing was sent.
  EXPECT_FALSE(pollfor(*first.listener, 5).has_value());
  EXPECT_EQ(platform::handovertorunning(sock, "").outcome, handoveroutcome::failed);
}

// The runtime folder is used only while it is closed to other users; otherwise the socket goes to
// a folder under /tmp named after the user id. For id 1000 that is
// /tmp/zavolirrum-1000/instance-_7.0.sock. It is the user's real folder, not part of the test
// folder, and nothing here removes it.
TEST(singleinstance, socketplace) {
  testfolder dir;
  const std::string runtime = dir / "run";
  std::filesystem::create_directory(runtime);
  ::chmod(runtime.c_str(), 0700);
  // Unset so that the socket's name comes from DISPLAY alone, whatever session the tests run in.
  envsetting wayland("WAYLAND_DISPLAY", std::nullopt);
  envsetting x11("DISPLAY", ":7.0");
  {
    envsetting r("XDG_RUNTIME_DIR", runtime);
    // The colon of ":7.0" becomes an underscore, while the dot stays.
    EXPECT_EQ(platform::instancesocketpath().path, runtime + "/zavolirrum-_7.0.sock");
  }
  ::chmod(runtime.c_str(), 0755);  // open to others: not used, the private /tmp folder is
  for (const std::optional<std::string>& r :
       {std::optional<std::string>(runtime), std::optional<std::string>()}) {
    envsetting env("XDG_RUNTIME_DIR", r);
    const auto place = platform::instancesocketpath();
    const std::string folder = "/tmp/zavolirrum-" + std::to_string(::geteuid());
    ASSERT_EQ(place.path, folder + "/instance-_7.0.sock") << place.error;
    struct stat st {};
    // lstat does not follow a link, so a symbolic link in the folder's place would fail the
    // S_ISDIR check instead of passing for its target.
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
  }
}

// One copy per display: each display has its socket, so a start on another display
// finds nobody and opens its own window.
TEST(singleinstance, eachdisplayhasitsown) {
  testfolder dir;
  const std::string runtime = dir / "run";
  std::filesystem::create_directory(runtime);
  ::chmod(runtime.c_str(), 0700);
  envsetting r("XDG_RUNTIME_DIR", runtime);
  envsetting wayland("WAYLAND_DISPLAY", std::nullopt);
  const struct {
    const char* display;
    const char* name;
  } names[] = {{":0", "_0"}, {":1", "_1"}, {"host/../x:0", "host_.._x_0"}};
  // Collected inside the loop, while the matching DISPLAY is set, and used after it. The third
  // name shows why slashes are replaced: "host/../x:0" becomes "host_.._x_0", which stays a single
  // file name and cannot lead out of the folder.
  std::vector<std::string> paths;
  for (const auto& n : names) {
    envsetting x11("DISPLAY", n.display);
    EXPECT_EQ(platform::displayname(), n.name);
    paths.push_back(platform::instancesocketpath().path);
  }
  EXPECT_NE(paths[0], paths[1]);
  {
    envsetting x11("DISPLAY", std::nullopt);
    envsetting w("WAYLAND_DISPLAY", "wayland-0");
    // The prefix "wayland-" is put before the variable's own value, which is why the word appears
    // twice.
    EXPECT_EQ(platform::displayname(), "wayland-wayland-0");
  }
  auto first = platform::listenforhandovers(paths[0]);
  ASSERT_NE(first.listener, nullptr) << first.error;
  // The listener is on the first display's socket, so the second display's path finds nobody, and
  // the listener sees nothing of the attempt.
  EXPECT_EQ(platform::handovertorunning(paths[1], "/a.vebo").outcome, handoveroutcome::norunning);
  EXPECT_FALSE(first.listener->poll().has_value());
}

// The path sent is the file the kernel opens: ".." after a link goes up from where the
// link points, not from the link itself.
TEST(singleinstance, pathsareresolvedthroughlinks) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  std::filesystem::create_directories(dir / "real/deep");
  // L points at real/deep, so the kernel takes L/.. to real. Folding the text alone would give
  // song.vebo in the test folder itself, a file that does not exist.
  std::filesystem::create_directory_symlink(dir / "real/deep", dir / "L");
  platformtest::writefile(dir / "real/song.vebo", "1");
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  // The test folder may itself lie behind a link, so the expected paths start from its resolved
  // form.
  const std::string real = std::filesystem::canonical(dir.path()).string();
  const struct {
    // The second case names a file that does not exist yet: the folder part is resolved through
    // the link and the last name is kept, with the "." dropped.
    std::string given, sent;
  } cases[] = {
      {dir / "L/../song.vebo", real + "/real/song.vebo"},
      {dir / "L/./new name.vebo", real + "/real/deep/new name.vebo"},  // not there yet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    auto sent = secondstart(sock, c.given);
    EXPECT_EQ(pollfor(*first.listener), c.sent);
    EXPECT_EQ(sent.get().outcome, handoveroutcome::delivered);
  }
}

// Connections that stay silent never keep a hand-over out.
TEST(singleinstance, idleconnectionsblocknobody) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  std::vector<int> idle;
  for (int i = 0; i < 40; ++i) {
    // Even numbers say nothing. Odd ones send a header and a path but never end their writing
    // side, so "/half" must not be taken for a finished message.
    idle.push_back(rawclient(sock, i % 2 ? "ZAVOLIRRUM-OPEN 1\n/half" : ""));
    ASSERT_GE(idle.back(), 0);
    first.listener->poll();  // taken in as the main loop would
  }
  auto sent = secondstart(sock, "/wanted.vebo");
  EXPECT_EQ(pollfor(*first.listener), "/wanted.vebo");
  EXPECT_EQ(sent.get().outcome, handoveroutcome::delivered);
  // Closed only now: all 40 connections were open while the wanted path went through.
  for (int fd : idle) ::close(fd);
}

// The mode is exactly 0600, read and write for the owner. On Linux connecting needs write
// permission on the socket file, so other ordinary users are turned away before the listener sees
// them.
TEST(singleinstance, socketisforitsuseronly) {
  testfolder dir;
  const std::string sock = dir / "zl.sock";
  auto first = platform::listenforhandovers(sock);
  ASSERT_NE(first.listener, nullptr) << first.error;
  struct stat st {};
  ASSERT_EQ(::lstat(sock.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A listener of one user ignores a peer of another. Needs two users, so root plays the
// stranger against a listener running as "nobody".
TEST(singleinstance, peerofanotheruserisdropped) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a listener as another user";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user 'nobody'";
  testfolder dir;
  const std::string place = dir / "nobody";
  std::filesystem::create_directory(place);
  // The folder goes to "nobody" so that the child can bind in it after giving up root. The test
  // folder above it is opened to 0755, or the child could not pass through to it.
  ASSERT_EQ(::chown(place.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ::chmod(place.c_str(), 0700);
  ::chmod(dir.path().c_str(), 0755);
  const std::string sock = place + "/zl.sock";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group has to change first: once the user id is dropped, the process may no longer change
    // its group. Exit code 3 marks a failure here and 4 a listener that did not start, so neither
    // is mistaken for a taken path.
    if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(3);
    auto l = platform::listenforhandovers(sock);
    if (!l.listener) ::_exit(4);
    int got = 0;
    // 60 rounds of 33 ms are 1.98 seconds, and both of the parent's attempts have to fall within
    // that time.
    for (int i = 0; i < 60; ++i) {  // two seconds
      if (l.listener->poll()) ++got;
      std::this_thread::sleep_for(33ms);
    }
    ::_exit(got == 0 ? 0 : 1);
  }
  // The child needs a moment to bind, so this waits up to 3 seconds for the socket file to appear.
  // Connecting earlier would find nobody.
  for (int i = 0; i < 300 && !std::filesystem::exists(sock); ++i) std::this_thread::sleep_for(10ms);
  // The listener checks its peer: a valid message from root gets no confirmation.
  const int fd = rawclient(sock, "ZAVOLIRRUM-OPEN 1\n/from/a/stranger.vebo");
  ASSERT_GE(fd, 0);
  ::shutdown(fd, SHUT_WR);
  char ack = 0;
  // 0 is a normal close and -1 a reset; both mean that no confirmation byte came.
  EXPECT_LE(::recv(fd, &ack, 1, 0), 0) << "closed (or reset, being unread) without a confirmation";
  ::close(fd);
  // And a second start checks the listener: it tells a stranger's socket nothing.
  const auto r = platform::handovertorunning(sock, "/from/a/stranger.vebo", 1s);
  // The outcome is failed, not norunning: somebody is listening, but the sender checks the owner
  // and gives up before it reveals the path.
  EXPECT_EQ(r.outcome, handoveroutcome::failed);
  EXPECT_EQ(r.error, "the instance socket belongs to another user");
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Code 0 says the child polled to the end without a path; 1 would mean it accepted one from
  // another user.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the listener must not have taken the stranger's path";
}

// The scripted source stands in for a listener without any socket: paths come out in the order
// they were pushed, one for each poll, and an empty queue gives no value.
TEST(scriptedhandovers, onepathperpoll) {
  platform::scriptedhandovers h;
  h.push("/a.vebo");
  h.push("/b.vebo");
  EXPECT_EQ(h.poll(), "/a.vebo");
  EXPECT_EQ(h.poll(), "/b.vebo");
  EXPECT_FALSE(h.poll());
}

}  // namespace
