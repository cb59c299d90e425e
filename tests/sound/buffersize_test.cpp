// The audio buffer size: read from the settings store at start-up, chosen from the list.
#include "platform/settings.h"
#include "soundfixture.h"

namespace {

using namespace soundtest;

class buffersize : public soundtestbase {};

// Besides the number reached, each case pins the write-back: a usable entry causes no flush, while
// a missing, malformed or unlisted one is replaced by 2048 and flushed once. 256 is a proper
// number but not an offered size, so it becomes 2048; " 4096 " with spaces still reads as 4096.
TEST_F(buffersize, startupreadsthestoredsizeorwrites2048back) {
  struct readcase {
    const char* stored;  // settings text
    int want;
    const char* after;  // the store's text afterwards
    int flushes;
  } cases[] = {
      {"", 2048, "buffersize=2048\n", 1},  // first run
      {"buffersize=4096\n", 4096, "buffersize=4096\n", 0},
      {"buffersize=8192\n", 8192, "buffersize=8192\n", 0},
      {"buffersize=2048\n", 2048, "buffersize=2048\n", 0},
      {"buffersize=1024\n", 1024, "buffersize=1024\n", 0},
      {"buffersize=512\n", 512, "buffersize=512\n", 0},
      {"buffersize=256\n", 2048, "buffersize=2048\n", 1},
      {"buffersize= 4096 \n", 4096, "buffersize=4096\n", 0},
      {"buffersize=1234\n", 2048, "buffersize=2048\n", 1},
      {"buffersize=0\n", 2048, "buffersize=2048\n", 1},
      {"buffersize=-4096\n", 2048, "buffersize=2048\n", 1},
      {"buffersize=99999999999\n", 2048, "buffersize=2048\n", 1},
      {"buffersize=4096x\n", 2048, "buffersize=2048\n", 1},
      {"fullscreen=1\nbuffersize=\n", 2048, "fullscreen=1\nbuffersize=2048\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    platform::memorysettings store(c.stored);
    control::settings = &store;
    // Zero is no valid size, so the result cannot be left over from the case before.
    control::buffersize = 0;
    control::readbuffersize();
    EXPECT_EQ(control::buffersize, c.want);
    EXPECT_EQ(store.text(), c.after);
    EXPECT_EQ(store.flushes(), c.flushes);
  }
}

TEST_F(buffersize, withoutastoretheprogramuses2048) {
  // Starting from 8192 shows that the 2048 below is set by the read and not merely kept.
  control::buffersize = 8192;
  control::readbuffersize();
  EXPECT_EQ(control::buffersize, 2048);
  control::setbuffersize(2);
  EXPECT_EQ(control::buffersize, 8192);
}

TEST_F(buffersize, choosingasizestoresitandleavestherunningonealone) {
  platform::memorysettings store;
  control::settings = &store;
  control::readbuffersize();
  control::currentbuffersize = 2048;
  struct choosecase {
    int entry, want;
  } cases[] = {{1, 4096}, {2, 8192}, {0, 2048}, {3, 1024}, {4, 512}, {-1, 512}, {1, 4096}, {9, 4096}};
  // The cases build on each other: -1 and 9 name no list entry, so the size chosen just before
  // stays, 512 and 4096, yet it is still stored and flushed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Counted afresh per case, because reading from the empty store has already flushed once.
    const int flushes = store.flushes();
    control::setbuffersize(c.entry);
    EXPECT_EQ(control::buffersize, c.want);
    EXPECT_EQ(store.get("buffersize"), std::to_string(c.want));
    EXPECT_EQ(store.flushes(), flushes + 1);
    EXPECT_EQ(control::currentbuffersize, 2048);
  }
}

TEST_F(buffersize, afailedflushisshownonthestatusline) {
  platform::memorysettings store;
  store.failflushes("CANNOT WRITE FILE: DISK FULL");
  control::settings = &store;
  control::setbuffersize(1);
  EXPECT_EQ(control::message, "CANNOT WRITE FILE: DISK FULL");
  EXPECT_GT(control::messagedelay, 0);
  // The failed write does not undo the choice; entry 1 stays in force in memory.
  EXPECT_EQ(control::buffersize, 4096);
}

}  // namespace
