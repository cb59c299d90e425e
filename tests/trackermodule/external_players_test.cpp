// Independent readers: two module players installed from Debian must accept
// a written module, see its channels, patterns and instruments, and play it
// to audible sound of the expected length. Skipped when a player is missing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/trackermodule/xmplayers.h"
#include "tests/trackermodule/xmtestbytes.h"
#include "trackermodule/xmsong.h"

namespace {

namespace fs = std::filesystem;
using namespace xmplayers;

// The tests build one module in code, write it to a temporary folder and let openmpt123 and xmp
// read it, so the writer is judged by programs that share none of its code. The constants describe
// the song once, for the builder and for the checks on the players' reports. The sample makers
// produce delta-coded data, playersong arranges it in patterns and instruments, and the fixture
// saves the bytes before each test. For each player one test compares the reported counts and
// another renders the module and measures the sound.
constexpr int channels = 8;
constexpr int patterncount = 3;
constexpr int instrumentcount = 4;
constexpr int rowsperpattern = 16;
// Pattern 1 plays twice, so the 4 song positions differ from the 3 patterns and a mix-up of the
// two counts would show.
constexpr int orders[] = {0, 1, 2, 1};
constexpr int tempo = 6;                                                // ticks per row
constexpr int bpm = 125;                                                // a tick lasts 2.5 / bpm seconds
// 4 positions x 16 rows x 6 ticks = 384 ticks of 0.02 s each. The 4 here, in playersong and in the
// count checks must change together with the length of orders.
constexpr double songseconds = 4 * rowsperpattern * tempo * 2.5 / bpm;  // 7.68

// 16-bit points as little-endian deltas from the point before.
std::vector<uint8_t> delta16(const std::vector<int>& points) {
  std::vector<uint8_t> out;
  int previous = 0;
  for (int v : points) {
    // The difference is kept modulo 65536, and a reader that adds in 16 bits gets the point back:
    // from 24000 to -24000 is -48000, stored as 17536, bytes 0x80 0x44.
    const auto d = static_cast<uint16_t>(v - previous);
    out.push_back(static_cast<uint8_t>(d & 0xFF));
    out.push_back(static_cast<uint8_t>(d >> 8));
    previous = v;
  }
  return out;
}

XMSample sinesample() {  // 0.5 s at 8363 Hz, 32 points a period
  std::vector<int> p(4096);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(p.size());
    // The peak of 24000 stays inside the signed 16-bit range, and the fade brings the sound close
    // to zero by the last point, so it does not end in a click.
    p[i] = static_cast<int>(std::lround(24000.0 * fade * std::sin(2 * M_PI * static_cast<double>(i) / 32.0)));
  }
  XMSample s;
  s.setName("sine");
  s.bitsPerSample = 16;
  s.volume = 64;
  s.data = delta16(p);
  return s;
}

XMSample noisesample() {  // a short burst that dies away
  std::vector<int> p(2000);
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same noise on each
  // run.
  uint32_t seed = 12345;
  for (std::size_t i = 0; i < p.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(p.size());
    // The upper half of the seed is 0 to 65535; taking 32768 off centres it on zero, and the
    // factor 0.7 holds it within about 22938 either way.
    p[i] = static_cast<int>(static_cast<double>(static_cast<int>(seed >> 16) - 32768) * 0.7 * fade);
  }
  XMSample s;
  s.setName("noise");
  s.bitsPerSample = 16;
  s.volume = 48;
  s.data = delta16(p);
  return s;
}

XMSample squaresample() {  // 8-bit, looped forever over one period
  XMSample s;
  s.setName("square");
  s.volume = 40;
  int previous = 0;
  for (int i = 0; i < 64; ++i) {
    const int v = (i % 32) < 16 ? 60 : -60;
    // Deltas are kept to one byte: 60 at the first point, then -120 as 0x88 at point 16 and +120
    // as 0x78 at point 32, with zeros between. The 64 points hold two whole periods of 32, so the
    // loop joins at an ordinary edge of the wave.
    s.data.push_back(static_cast<uint8_t>((v - previous) & 0xFF));
    previous = v;
  }
  s.loopStart = 0;
  s.loopLength = 64;
  s.loopsForward = true;
  return s;
}

XMSong playersong() {
  XMSong song;
  song.setSongname("reader check");
  song.numChannels = channels;
  song.defaultTempo = tempo;
  song.defaultBPM = bpm;
  for (int i = 0; i < 4; ++i) song.setPatternOrder(i, orders[i]);
  song.songLength = 4;

  for (int p = 0; p < patterncount; ++p) {
    XMPattern pat(rowsperpattern, channels);
    for (int row = 0; row < rowsperpattern; row += 4) {
      // Each pattern starts 5 semitones above the one before: notes 49 to 52, then 54 to 57, then
      // 59 to 62.
      pat.setCell(row, 0, XMPatternCell(49 + row / 4 + p * 5, 1, 0x40));  // sine melody
      if (row % 8 == 0) pat.setCell(row, 1, XMPatternCell(49, 2));        // noise hits
      // Pattern 0 puts this line on track 2, pattern 1 on track 3 and pattern 2 on track 4, with
      // notes 37, 41, 45 and 49.
      pat.setCell(row, 2 + p, XMPatternCell(37 + row, 1));  // a second line moving across tracks
    }
    pat.setCell(0, 7, XMPatternCell(25 + p * 12, 3, 0x30));  // a held square on the last track
    // The effect sets the speed the song already has, so the expected length still holds.
    pat.setCell(2, 6, XMPatternCell(0, 0, 0, 0x0F, tempo));  // speed effect without a note
    pat.setCell(3, 5, XMPatternCell(61, 4));                 // the instrument without samples is silent
    song.addPattern(pat);
  }
  // The count is a field of its own, and the writer refuses a song where it differs from the
  // number of patterns added. The same goes for numInstruments below.
  song.numPatterns = patterncount;

  XMInstrument sine;
  sine.setName("sine lead");
  sine.addSample(sinesample());
  XMInstrument noise;
  noise.setName("noise burst");
  noise.addSample(noisesample());
  XMInstrument square;
  square.setName("square pad");
  square.addSample(squaresample());
  XMInstrument none;
  none.setName("no samples");
  // Pattern cells name instruments from 1 in the order they are added here, so changing this order
  // changes what plays.
  song.addInstrument(sine);
  song.addInstrument(noise);
  song.addInstrument(square);
  song.addInstrument(none);
  song.numInstruments = instrumentcount;
  return song;
}

class xmplayers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "zl-xm-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's own writable buffer. The fresh
    // folder keeps tests that run at the same time apart.
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir = t;
    module = dir / "check.xm";
    const auto bytes = xmtest::xmbytes(playersong());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a player opens it.
    std::ofstream(module, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing out of the teardown.
    fs::remove_all(dir, ec);
  }
  static void expectaudible(const wavinfo& w) {
    // The measurements below mean something only for a WAV that was read, so a failure here leaves
    // the function at once.
    ASSERT_TRUE(w.ok) << "no readable WAV";
    // The rendered file may run a little longer or shorter than the song, for instance with
    // ringing notes, so the margin is far wider than for the duration a player reports.
    EXPECT_NEAR(w.seconds, songseconds, 0.6);
    EXPECT_GT(w.peak, 0.05);
    EXPECT_GT(w.rms, 0.01);
    EXPECT_GT(w.quietesthalf, 0.005);  // sound all through, not a click and silence
  }
  fs::path dir;
  fs::path module;
};

TEST_F(xmplayers, openmpt123reportsthecounts) {
  if (!installed("openmpt123")) GTEST_SKIP() << "openmpt123 is not installed";
  int status = 0;
  const auto info = openmptinfo(module, status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_NE(info.find("Type.......: xm"), std::string::npos) << info;
  EXPECT_EQ(numberafter(info, "Channels"), channels) << info;
  EXPECT_EQ(numberafter(info, "Orders"), 4) << info;
  EXPECT_EQ(numberafter(info, "Patterns"), patterncount) << info;
  EXPECT_EQ(numberafter(info, "Instruments"), instrumentcount) << info;
  EXPECT_EQ(numberafter(info, "Samples"), 3) << info;  // the fourth instrument has none
  EXPECT_NE(info.find("Title......: reader check"), std::string::npos) << info;
  EXPECT_NEAR(durationseconds(info), songseconds, 0.01) << info;
}

TEST_F(xmplayers, openmpt123rendersaudiblesound) {
  if (!installed("openmpt123")) GTEST_SKIP() << "openmpt123 is not installed";
  std::string out;
  const auto w = openmptrender(module, out);
  EXPECT_EQ(w.rate, 44100) << out;
  expectaudible(w);
}

TEST_F(xmplayers, xmpreportsthecounts) {
  if (!installed("xmp")) GTEST_SKIP() << "xmp is not installed";
  int status = 0;
  const auto info = xmpinfo(module, status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_NE(info.find("XM 1.04"), std::string::npos) << info;
  EXPECT_EQ(numberafter(info, "Channels"), channels) << info;
  EXPECT_EQ(numberafter(info, "Module length"), 4) << info;
  // xmp keeps one blank pattern of its own after the file's patterns.
  EXPECT_EQ(numberafter(info, "\nPatterns"), patterncount + 1) << info;
  EXPECT_EQ(numberafter(info, "Instruments"), instrumentcount) << info;
  EXPECT_EQ(numberafter(info, "Samples"), 3) << info;
  EXPECT_NE(info.find("Module name  : reader check"), std::string::npos) << info;
  EXPECT_NE(info.find("02 noise burst"), std::string::npos) << info;
}

TEST_F(xmplayers, xmprendersaudiblesound) {
  if (!installed("xmp")) GTEST_SKIP() << "xmp is not installed";
  std::string out;
  const auto w = xmprender(module, dir / "xmp.wav", out);
  EXPECT_EQ(w.rate, 44100) << out;
  expectaudible(w);
}

}  // namespace
