// Independent readers: two module players installed from Debian must accept
// a written module, see its channels, patterns and instruments, and play it
// to audible sound of the expected length. Skipped when a player is missing.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/trackermodule/xmtestbytes.h"
#include "trackermodule/xmsong.h"

namespace {

namespace fs = std::filesystem;

constexpr int channels = 8;
constexpr int patterncount = 3;
constexpr int instrumentcount = 4;
constexpr int rowsperpattern = 16;
constexpr int orders[] = {0, 1, 2, 1};
constexpr int tempo = 6;                                                // ticks per row
constexpr int bpm = 125;                                                // a tick lasts 2.5 / bpm seconds
constexpr double songseconds = 4 * rowsperpattern * tempo * 2.5 / bpm;  // 7.68

// 16-bit points as little-endian deltas from the point before.
std::vector<uint8_t> delta16(const std::vector<int>& points) {
  std::vector<uint8_t> out;
  int previous = 0;
  for (int v : points) {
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
  uint32_t seed = 12345;
  for (std::size_t i = 0; i < p.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(p.size());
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
      pat.setCell(row, 0, XMPatternCell(49 + row / 4 + p * 5, 1, 0x40));  // sine melody
      if (row % 8 == 0) pat.setCell(row, 1, XMPatternCell(49, 2));        // noise hits
      pat.setCell(row, 2 + p, XMPatternCell(37 + row, 1));  // a second line moving across tracks
    }
    pat.setCell(0, 7, XMPatternCell(25 + p * 12, 3, 0x30));  // a held square on the last track
    pat.setCell(2, 6, XMPatternCell(0, 0, 0, 0x0F, tempo));  // speed effect without a note
    pat.setCell(3, 5, XMPatternCell(61, 4));                 // the instrument without samples is silent
    song.addPattern(pat);
  }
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
  song.addInstrument(sine);
  song.addInstrument(noise);
  song.addInstrument(square);
  song.addInstrument(none);
  song.numInstruments = instrumentcount;
  return song;
}

bool installed(const char* program) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    if (access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// A shell command line from fixed words and our own temp paths (quoted).
std::string commandline(std::initializer_list<std::string> words, std::initializer_list<fs::path> paths) {
  std::ostringstream s;
  s << "timeout 120";
  for (const auto& w : words) s << ' ' << w;
  for (const auto& p : paths) s << " '" << p.string() << '\'';
  s << " 2>&1";
  return s.str();
}

// Runs a command line and returns its merged output; `status` gets the exit status.
std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  status = pclose(pipe);
  return out;
}

// The whole number that follows `label` and its padding of dots, blanks and
// a colon in a player's report ("Channels...: 8", "Channels     : 8"), or -1.
long numberafter(const std::string& text, const std::string& label) {
  auto at = text.find(label);
  if (at == std::string::npos) return -1;
  at += label.size();
  while (at < text.size() && (text[at] == '.' || text[at] == ' ' || text[at] == ':')) ++at;
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return -1;
  long v = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
    v = v * 10 + (text[at++] - '0');
  return v;
}

struct wavinfo {
  bool ok = false;
  int rate = 0;
  int channels = 0;
  double seconds = 0;
  double peak = 0;          // largest magnitude, 1.0 full scale
  double rms = 0;           // over the whole file, 1.0 full scale
  double quietesthalf = 0;  // rms of the quieter half of the file
};

// Reads a RIFF WAV of 16-bit PCM or 32-bit float samples.
wavinfo readwav(const fs::path& path) {
  wavinfo w;
  const std::string s = xmtest::readfile(path.string());
  const std::vector<uint8_t> b(s.begin(), s.end());
  if (b.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return w;
  int format = 0;
  int bits = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = s.substr(at, 4);
    auto size = static_cast<std::size_t>(xmtest::readle(b, at + 4, 4));
    const std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= b.size()) {
      format = static_cast<int>(xmtest::readle(b, body, 2));
      if (format == 0xFFFE && body + 26 <= b.size())
        format = static_cast<int>(xmtest::readle(b, body + 24, 2));
      w.channels = static_cast<int>(xmtest::readle(b, body + 2, 2));
      w.rate = static_cast<int>(xmtest::readle(b, body + 4, 4));
      bits = static_cast<int>(xmtest::readle(b, body + 14, 2));
    } else if (id == "data" && w.channels > 0) {
      size = std::min(size, b.size() - body);  // a streamed file may leave the size open
      std::vector<double> v;
      if (format == 1 && bits == 16) {
        for (std::size_t i = body; i + 2 <= body + size; i += 2)
          v.push_back(static_cast<int16_t>(xmtest::readle(b, i, 2)) / 32768.0);
      } else if (format == 3 && bits == 32) {
        for (std::size_t i = body; i + 4 <= body + size; i += 4) {
          const auto u = static_cast<uint32_t>(xmtest::readle(b, i, 4));
          float f = 0;
          std::memcpy(&f, &u, 4);
          v.push_back(f);
        }
      } else {
        return w;
      }
      double sum = 0, firsthalf = 0;
      for (std::size_t i = 0; i < v.size(); ++i) {
        w.peak = std::max(w.peak, std::fabs(v[i]));
        sum += v[i] * v[i];
        if (i < v.size() / 2) firsthalf += v[i] * v[i];
      }
      const double half = static_cast<double>(v.size()) / 2;
      w.rms = v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
      w.quietesthalf = v.empty() ? 0 : std::sqrt(std::min(firsthalf, sum - firsthalf) / half);
      w.seconds = static_cast<double>(v.size()) / w.channels / w.rate;
      w.ok = true;
      return w;
    }
    at = body + size + (size & 1);
  }
  return w;
}

class xmplayers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "zl-xm-XXXXXX").string();
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir = t;
    module = dir / "check.xm";
    const auto bytes = xmtest::xmbytes(playersong());
    std::ofstream(module, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  static void expectaudible(const wavinfo& w) {
    ASSERT_TRUE(w.ok) << "no readable WAV";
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
  const auto info = run(commandline({"openmpt123", "--info"}, {module}), status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_NE(info.find("Type.......: xm"), std::string::npos) << info;
  EXPECT_EQ(numberafter(info, "Channels"), channels) << info;
  EXPECT_EQ(numberafter(info, "Orders"), 4) << info;
  EXPECT_EQ(numberafter(info, "Patterns"), patterncount) << info;
  EXPECT_EQ(numberafter(info, "Instruments"), instrumentcount) << info;
  EXPECT_EQ(numberafter(info, "Samples"), 3) << info;  // the fourth instrument has none
  EXPECT_NE(info.find("Title......: reader check"), std::string::npos) << info;
  // "Duration...: 00:07.680": minutes, then seconds and milliseconds.
  const long minutes = numberafter(info, "Duration");
  const auto colon = info.find(':', info.find("Duration") + 12);
  ASSERT_GE(minutes, 0) << info;
  ASSERT_NE(colon, std::string::npos) << info;
  EXPECT_NEAR(static_cast<double>(minutes) * 60 + std::stod(info.substr(colon + 1, 6)), songseconds, 0.01)
      << info;
}

TEST_F(xmplayers, openmpt123rendersaudiblesound) {
  if (!installed("openmpt123")) GTEST_SKIP() << "openmpt123 is not installed";
  int status = 0;
  const auto out = run(commandline({"openmpt123", "--quiet", "--render", "--no-float", "--samplerate",
                                    "44100", "--output-type", "wav", "--force"},
                                   {module}),
                       status);
  ASSERT_EQ(status, 0) << out;
  fs::path wav = module;
  wav += ".wav";  // --render writes beside the module
  const auto w = readwav(wav);
  EXPECT_EQ(w.rate, 44100);
  expectaudible(w);
}

TEST_F(xmplayers, xmpreportsthecounts) {
  if (!installed("xmp")) GTEST_SKIP() << "xmp is not installed";
  int status = 0;
  const auto info = run(commandline({"xmp", "--norc", "--nocmd", "--load-only", "-v"}, {module}), status);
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
  int status = 0;
  const fs::path wav = dir / "xmp.wav";
  const auto out = run(commandline({"xmp", "--norc", "--nocmd", "--quiet", "-o"}, {wav, module}), status);
  ASSERT_EQ(status, 0) << out;
  const auto w = readwav(wav);
  EXPECT_EQ(w.rate, 44100);
  expectaudible(w);
}

}  // namespace
