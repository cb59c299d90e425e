/*
 * Runs platform::readwholefile and platform::atomicwrite against real files, folders, links, pipes
 * and kernel paths. Both calls report through a result holding an error code and a message, and
 * the tests pin the codes and, where it matters, the exact text. After a write the tests look at
 * the target's contents and often at the folder's list of names, so a leftover temporary file
 * shows up. Where a test takes permissions away or changes the current folder, it puts them back
 * before checking, because the checks and later tests depend on them.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "testfolder.h"

namespace {

using platform::fileerror;
using platformtest::readfile;
using platformtest::testfolder;
using platformtest::writefile;

// Makes n bytes that do not repeat every 256: the i / 251 term shifts the sequence, so byte 0 is 0
// but byte 256 is 1 and byte 4096 is 16. Blocks that were swapped, dropped or read twice therefore
// compare unequal. Zero bytes occur too, which would expose code that stops at a terminator.
std::string pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 251) & 0xff);
  return s;
}

TEST(readwholefile, givesthewholefile) {
  testfolder dir;
  // The sizes cover an empty file, both sides of a 4096-byte block, and a file exactly as large as
  // the limit passed below.
  for (std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, 300000u}) {
    SCOPED_TRACE(size);
    const std::string bytes = pattern(size);
    writefile(dir / "f", bytes);
    const auto r = platform::readwholefile(dir / "f", 300000);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(platformtest::bytesof(r.bytes), bytes);
    EXPECT_TRUE(r.message.empty());
  }
}

TEST(readwholefile, sizelimitisinclusive) {
  testfolder dir;
  writefile(dir / "f", pattern(1000));
  EXPECT_TRUE(platform::readwholefile(dir / "f", 1000).ok());
  const auto r = platform::readwholefile(dir / "f", 999);
  EXPECT_EQ(r.error, fileerror::toolarge);
  // A refused file hands back no bytes at all, not the part that would fit.
  EXPECT_TRUE(r.bytes.empty());
  EXPECT_EQ(r.message, "CANNOT READ FILE: FILE TOO LARGE");
}

// A huge (sparse) file is refused from its size: nothing of it is read or allocated.
TEST(readwholefile, refuseshugefilewithoutreadingit) {
  testfolder dir;
  // Made with plain system calls, since ftruncate can set the size without writing any data.
  const int fd = ::open((dir / "huge").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0);  // 1 TiB of holes
  ::close(fd);
  const auto r = platform::readwholefile(dir / "huge", 1 << 20);
  EXPECT_EQ(r.error, fileerror::toolarge);
}

// Files that report size 0 but have contents (kernel files) are read to their end,
// and still held to the limit.
TEST(readwholefile, filesthatlieabouttheirsize) {
  const auto r = platform::readwholefile("/proc/self/status", 1 << 20);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NE(platformtest::bytesof(r.bytes).find("Pid:"), std::string::npos);
  // The reported size of 0 passes any check made up front, so the limit of 16 bytes has to be
  // applied while reading.
  EXPECT_EQ(platform::readwholefile("/proc/self/status", 16).error, fileerror::toolarge);
}

// Every refusal needs its own code and text. A path that goes through something that is not a
// folder counts as not found, just like a missing one. The device is refused for its type, as
// reading /dev/zero would never come to an end.
TEST(readwholefile, refusals) {
  testfolder dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // opening it must not wait for a writer
  std::filesystem::create_directory(dir / "folder");
  // The link's target is never created, so the link itself exists but opening it finds nothing.
  std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
  struct testcase {
    const char* name;
    std::string path;
    fileerror want;
    const char* message;
  } cases[] = {
      {"missing", dir / "nosuch.vebo", fileerror::notfound, "FILE NOT FOUND"},
      {"missing folder", dir / "nosuch/x.vebo", fileerror::notfound, "FILE NOT FOUND"},
      {"below a file", dir / "pipe/x", fileerror::notfound, "FILE NOT FOUND"},
      {"empty path", "", fileerror::notfound, "FILE NOT FOUND"},
      {"dangling link", dir / "dangling", fileerror::notfound, "FILE NOT FOUND"},
      {"folder", dir / "folder", fileerror::isfolder, "CANNOT READ FILE: IT IS A FOLDER"},
      {"pipe", dir / "pipe", fileerror::notafile, "CANNOT READ FILE: NOT A REGULAR FILE"},
      {"device", "/dev/zero", fileerror::notafile, "CANNOT READ FILE: NOT A REGULAR FILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = platform::readwholefile(c.path, 1 << 20);
    EXPECT_EQ(r.error, c.want);
    EXPECT_EQ(r.message, c.message);
    EXPECT_FALSE(r.ok());
  }
}

TEST(readwholefile, unreadablefile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its permission bits";
  testfolder dir;
  writefile(dir / "secret", "x");
  ::chmod((dir / "secret").c_str(), 0);
  EXPECT_EQ(platform::readwholefile(dir / "secret", 100).error, fileerror::noaccess);
}

TEST(atomicwrite, newfile) {
  testfolder dir;
  const std::string bytes = pattern(100000);
  const auto w = platform::atomicwrite(dir / "song.vebo", bytes);
  ASSERT_TRUE(w.ok()) << w.message;
  EXPECT_EQ(readfile(dir / "song.vebo"), bytes);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"song.vebo"});  // no temporary file left
}

TEST(atomicwrite, emptycontents) {
  testfolder dir;
  writefile(dir / "f", "old");
  // A default string_view has a null data pointer and length 0. Writing it must still replace the
  // old text with an empty file.
  ASSERT_TRUE(platform::atomicwrite(dir / "f", std::string_view()).ok());
  EXPECT_EQ(readfile(dir / "f"), "");
}

TEST(atomicwrite, replacesandkeepspermissions) {
  testfolder dir;
  writefile(dir / "song.vebo", pattern(5000));
  ::chmod((dir / "song.vebo").c_str(), 0640);
  // The new contents are 6 bytes against 5000 before, so a write that left the old tail in place
  // would be noticed.
  ASSERT_TRUE(platform::atomicwrite(dir / "song.vebo", "3,120,").ok());
  EXPECT_EQ(readfile(dir / "song.vebo"), "3,120,");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "song.vebo").c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"song.vebo"});
}

TEST(atomicwrite, relativepathinthecurrentfolder) {
  testfolder dir;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // A bare name has no folder part, so the folder to write in has to be taken as the current one.
  const auto w = platform::atomicwrite("plain.txt", "abc");
  // The current folder belongs to the whole process. It is restored before the ASSERT, which would
  // leave the test early and keep later tests in this folder.
  std::filesystem::current_path(old);
  ASSERT_TRUE(w.ok()) << w.message;
  EXPECT_EQ(readfile(dir / "plain.txt"), "abc");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"plain.txt"});
}

TEST(atomicwrite, linkstaysalink) {
  testfolder dir;
  std::filesystem::create_directory(dir / "real");
  writefile(dir / "real/song.vebo", "old");
  std::filesystem::create_symlink(dir / "real/song.vebo", dir / "link.vebo");
  ASSERT_TRUE(platform::atomicwrite(dir / "link.vebo", "new").ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.vebo"));
  EXPECT_EQ(readfile(dir / "real/song.vebo"), "new");
  // The real file's own folder is checked as well, since that is where a temporary file for it
  // could be left behind.
  EXPECT_EQ(dir.names("real"), std::vector<std::string>{"song.vebo"});
}

// Writes that cannot happen leave no trace: an error text, and nothing new on disk.
TEST(atomicwrite, refusals) {
  testfolder dir;
  std::filesystem::create_directory(dir / "folder");
  writefile(dir / "folder/inside", "keep");
  writefile(dir / "plainfile", "keep");
  // An empty path and one ending in a slash name no file to write, and both are reported as a
  // folder. Reading differs here: there an empty path is not found.
  struct testcase {
    const char* name;
    std::string path;
    fileerror want;
  } cases[] = {
      {"target is a folder", dir / "folder", fileerror::isfolder},
      {"trailing slash", dir / "new/", fileerror::isfolder},
      {"folder missing", dir / "nosuch/song.vebo", fileerror::notfound},
      {"below a file", dir / "plainfile/song.vebo", fileerror::notfound},
      {"device", "/dev/null", fileerror::notafile},
      {"empty path", "", fileerror::isfolder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto w = platform::atomicwrite(c.path, "new contents");
    EXPECT_EQ(w.error, c.want);
    EXPECT_TRUE(w.message.starts_with("CANNOT WRITE FILE: ")) << w.message;
  }
  // The list also shows that the path with the trailing slash did not create an entry called new.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"folder", "plainfile"}));
  EXPECT_EQ(dir.names("folder"), std::vector<std::string>{"inside"});
  EXPECT_EQ(readfile(dir / "plainfile"), "keep");
  EXPECT_EQ(platform::atomicwrite(dir / "folder", "x").message, "CANNOT WRITE FILE: IT IS A FOLDER");
}

// A write-protected file stays as it is, whoever asks (root included), also through a
// link; the rename that replaces a file would otherwise need only the folder's permission.
TEST(atomicwrite, writeprotectedfileisrefused) {
  testfolder dir;
  writefile(dir / "ro.vebo", "keep");
  std::filesystem::create_symlink(dir / "ro.vebo", dir / "link.vebo");
  // The modes include 0555, 0400 and 0, so it is the missing write permission that counts,
  // whatever the other bits are.
  for (const unsigned mode : {0444u, 0555u, 0400u, 0u}) {
    SCOPED_TRACE(mode);
    ::chmod((dir / "ro.vebo").c_str(), mode);
    for (const char* name : {"ro.vebo", "link.vebo"}) {
      const auto w = platform::atomicwrite(dir / name, "new");
      EXPECT_EQ(w.error, fileerror::noaccess);
      EXPECT_EQ(w.message, "CANNOT WRITE FILE: NO PERMISSION");
    }
    ::chmod((dir / "ro.vebo").c_str(), 0600);
    // Read only after the mode is back at 0600, because mode 0 would keep the test itself from
    // opening the file when it is not run by root.
    EXPECT_EQ(readfile(dir / "ro.vebo"), "keep");
  }
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"link.vebo", "ro.vebo"}));
  ::chmod((dir / "ro.vebo").c_str(), 0200);  // its owner may write it
  // Mode 0200 allows writing but not reading, so replacing a file must not depend on being able to
  // read the old one.
  EXPECT_TRUE(platform::atomicwrite(dir / "ro.vebo", "new").ok());
}

// /proc takes no new files, whoever asks (root included).
TEST(atomicwrite, folderwherenobodymaywrite) {
  const auto w = platform::atomicwrite("/proc/zavolirrum-test-file", "x");
  // Only the failure and the presence of a message are checked, not which error code comes back.
  EXPECT_FALSE(w.ok());
  EXPECT_FALSE(w.message.empty());
  EXPECT_FALSE(std::filesystem::exists("/proc/zavolirrum-test-file"));
}

TEST(atomicwrite, readonlyfolderkeepsoldfile) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root writes into read-only folders; the full-disk case below covers failure for root";
  testfolder dir;
  const std::string old = pattern(3000);
  writefile(dir / "song.vebo", old);
  ::chmod(dir.path().c_str(), 0500);
  const auto w = platform::atomicwrite(dir / "song.vebo", "new");
  ::chmod(dir.path().c_str(), 0700);
  // The folder is writable again by now. The old file could have been written in place, but
  // without a new file beside it the write is refused and the old contents stay.
  EXPECT_EQ(w.error, fileerror::noaccess);
  EXPECT_EQ(w.message, "CANNOT WRITE FILE: NO PERMISSION");
  EXPECT_EQ(readfile(dir / "song.vebo"), old);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"song.vebo"});
}

// The disk fills up half-way through the write (a file size limit on a child process).
TEST(atomicwrite, fulldiskkeepsoldfile) {
  testfolder dir;
  const std::string old = pattern(3000);
  writefile(dir / "song.vebo", old);
  // The limit of 1024 bytes is far below the 200000 to be written, so the write breaks off
  // part-way. The lambda returns its verdict as a bool, as a gtest failure recorded in the child
  // would not reach this process.
  EXPECT_TRUE(platformtest::underfilesizelimit(1024, [&] {
    const auto w = platform::atomicwrite(dir / "song.vebo", pattern(200000));
    return w.error == fileerror::diskfull && w.message == "CANNOT WRITE FILE: DISK FULL";
  })) << "the write should have failed as a full disk";
  // Checked in the parent, after the child's attempt: the old 3000 bytes are whole and no partial
  // file lies beside them.
  EXPECT_EQ(readfile(dir / "song.vebo"), old);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"song.vebo"});
}

}  // namespace
