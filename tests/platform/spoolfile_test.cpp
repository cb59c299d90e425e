// A file written piece by piece and put in place at the end: what lands where, and what is
// left when anything fails (nothing but the old file).
#include "platform/spoolfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "testfolder.h"

namespace {

using platform::fileerror;
using platform::spoolfile;
using platformtest::readfile;
using platformtest::testfolder;
using platformtest::writefile;

// Drives one spool file at a time through create, append, overwrite and then placeat or discard,
// inside a fresh folder per test. Results are read back with the folder helpers, so the class
// never vouches for itself. Until placeat succeeds the data sits under a temporary name, and
// success also closes the spool. This helper only borrows the string's memory: a temporary passed
// to it lives until the end of the calling statement, long enough for one append but not for a
// stored span.
std::span<const std::uint8_t> bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(spoolfile, piecesandarewrittenheaderlandinplace) {
  testfolder dir;
  writefile(dir / "song.wav", "old contents");
  ::chmod((dir / "song.wav").c_str(), 0640);
  spoolfile f;
  ASSERT_TRUE(f.create(dir.path(), "song.wav").ok());
  EXPECT_TRUE(f.isopen());
  ASSERT_TRUE(f.append(bytes("HEAD")).ok());
  std::string body;
  // 300 runs of 1000 letters make 300000 bytes. The cut at 123456 falls inside run 123, a run of
  // 't', so a lost or swapped piece changes the text.
  for (int i = 0; i < 300; ++i) body += std::string(1000, char('a' + i % 26));
  ASSERT_TRUE(f.append(bytes(body.substr(0, 123456))).ok());
  ASSERT_TRUE(f.append(bytes(body.substr(123456))).ok());
  EXPECT_EQ(f.size(), 4 + body.size());
  ASSERT_TRUE(f.overwrite(0, bytes("head")).ok());
  // The size is 300004, so two bytes at offset 300003 would end at 300005, one too far. The whole
  // write is refused, as the full comparison after placing confirms.
  EXPECT_FALSE(f.overwrite(f.size() - 1, bytes("xy")).ok()) << "nothing past the end";
  const std::vector<std::string> during = dir.names();
  // Asserted because the next line indexes the list. Names come sorted and '.' precedes 's', so
  // the temporary file is first.
  ASSERT_EQ(during.size(), 2u);
  EXPECT_TRUE(during[0].starts_with(".song.wav.tmp")) << during[0];
  EXPECT_EQ(readfile(dir / "song.wav"), "old contents") << "untouched until placed";

  ASSERT_TRUE(f.placeat(dir / "song.wav").ok());
  EXPECT_FALSE(f.isopen());
  EXPECT_EQ(readfile(dir / "song.wav"), "head" + body);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"song.wav"});
  struct stat st {};
  ASSERT_EQ(::stat((dir / "song.wav").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the old file's permissions";
}

TEST(spoolfile, afilenotplacedisremoved) {
  testfolder dir;
  {
    spoolfile f;
    ASSERT_TRUE(f.create(dir.path(), "a").ok());
    ASSERT_TRUE(f.append(bytes("x")).ok());
    ASSERT_TRUE(f.create(dir.path(), "b").ok());  // the first one goes
    EXPECT_EQ(dir.names().size(), 1u);
  }
  EXPECT_TRUE(dir.names().empty());
  spoolfile f;
  ASSERT_TRUE(f.create(dir.path(), "c").ok());
  f.discard();
  EXPECT_TRUE(dir.names().empty());
  EXPECT_FALSE(f.append(bytes("x")).ok());
}

// Recorded on one disk, saved on another: copied beside the target and renamed there.
TEST(spoolfile, placesacrossdisks) {
  testfolder dir;
  struct stat here {
  }, shm{};
  // With equal device numbers a plain rename would do and the copy would go untested.
  if (::stat("/dev/shm", &shm) != 0 || ::stat(dir.path().c_str(), &here) != 0 || shm.st_dev == here.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  std::string body(3 << 20, 'q');  // more than one copy piece
  // One odd byte keeps the content from being uniform, so shifted data would show.
  body[12345] = 'x';
  spoolfile f;
  ASSERT_TRUE(f.create("/dev/shm", "zavolirrum-test").ok());
  const std::string temp = f.temppath();
  ASSERT_TRUE(f.append(bytes(body)).ok());
  ASSERT_TRUE(f.placeat(dir / "far.wav").ok());
  EXPECT_EQ(readfile(dir / "far.wav"), body);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"far.wav"});
  EXPECT_FALSE(std::filesystem::exists(temp));
}

// A place that fails leaves the target as it was and keeps the file for another try.
TEST(spoolfile, afailedplacekeepsbothfiles) {
  testfolder dir;
  std::filesystem::create_directory(dir / "folder");
  writefile(dir / "keep", "old");
  ::symlink("/dev/null", (dir / "device").c_str());
  spoolfile f;
  ASSERT_TRUE(f.create(dir.path(), "rec").ok());
  ASSERT_TRUE(f.append(bytes("new")).ok());
  // All cases run on the same open spool, so each failure must leave it usable for the next one
  // and for the final successful place.
  struct placecase {
    std::string path;
    fileerror want;
  } cases[] = {{dir / "folder", fileerror::isfolder},
               {dir / "nosuch/x", fileerror::notfound},
               {dir / "device", fileerror::notafile},
               {"", fileerror::isfolder},
               {"/proc/zavolirrum-test", fileerror::notfound}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto w = f.placeat(c.path);
    EXPECT_FALSE(w.ok());
    // For this row only the message prefix is checked; its listed error value is never compared.
    if (c.path.starts_with("/proc")) {
      EXPECT_TRUE(w.message.starts_with("CANNOT WRITE FILE: ")) << w.message;
    } else {
      EXPECT_EQ(w.error, c.want);
    }
    EXPECT_TRUE(f.isopen());
  }
  EXPECT_FALSE(std::filesystem::exists("/proc/zavolirrum-test"));
  ASSERT_TRUE(f.placeat(dir / "keep").ok());
  EXPECT_EQ(readfile(dir / "keep"), "new");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"device", "folder", "keep"}));
}

// The disk fills up half-way: the failure sticks, the file cannot be placed, and once it is
// dropped nothing is left.
TEST(spoolfile, afulldiskspoilsthefile) {
  testfolder dir;
  writefile(dir / "song.wav", "old");
  // Runs in a forked child, where a failed EXPECT would not reach the parent's results. The checks
  // are therefore gathered in one bool that returns as the exit status.
  EXPECT_TRUE(platformtest::underfilesizelimit(4096, [&] {
    spoolfile f;
    bool right = f.create(dir.path(), "song.wav").ok() && f.append(bytes(std::string(3000, 'a'))).ok();
    // The first 3000 bytes fit under 4096; these would reach 6000.
    const auto full = f.append(bytes(std::string(3000, 'b')));
    right = right && full.error == fileerror::diskfull && full.message == "CANNOT WRITE FILE: DISK FULL";
    right = right && f.append(bytes("c")).error == fileerror::diskfull;
    right = right && f.placeat(dir / "song.wav").error == fileerror::diskfull;
    f.discard();
    return right;
  }));
  EXPECT_EQ(readfile(dir / "song.wav"), "old");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"song.wav"});
}

}  // namespace
