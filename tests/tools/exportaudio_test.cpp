// zavolirrum-cli export-audio: the format from the output's extension, what sox makes of the
// files, usage errors, and an interrupted or failed export that leaves nothing, not even
// a temporary file, with the leftovers of a killed run removed at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

// version2song with `bars` bars, each playing both its patterns (1.85 s a bar).
std::string longsong(int bars) {
  std::string s = version2song();
  s = s.substr(0, s.rfind("2,0,2,0,1,"));
  s += std::to_string(bars) + ",0," + std::to_string(bars) + ",";
  for (int b = 0; b < bars; ++b) s += "0,1,-1,-1,-1,-1,-1,-1,";
  return s;
}

std::string soxi(const std::string& flag, const std::string& file) {
  const folder f;
  const auto r = std::system(("soxi " + flag + " '" + file + "' >'" + f.at("o") + "' 2>/dev/null").c_str());
  return r == 0 ? slurp(f.at("o")) : "";
}

TEST(exportaudio, theextensionchoosestheformat) {
  const folder f;
  const std::string song = f.file("song.vebo", version2song());
  const std::string env = "XDG_CACHE_HOME='" + f.at("cache") + "'";
  struct formatcase {
    const char* out;
    const char* bits;
    const char* encoding;  // soxi -e; empty: sox cannot read it (read back in the export tests)
    const char* message;
  } cases[] = {
      {"a.wav", "", "Signed Integer PCM", "SONG EXPORTED AS WAV"},
      {"b.WAV", "--bits 24", "Signed Integer PCM", "SONG EXPORTED AS WAV"},
      {"c.wav", "--bits 32", "Floating Point PCM", "SONG EXPORTED AS WAV"},
      {"d.flac", "--bits 24", "FLAC", "SONG EXPORTED AS FLAC"},
      {"e.ogg", "", "Vorbis", "SONG EXPORTED AS OGG"},
      {"f.opus", "", "", "SONG EXPORTED AS OPUS"},
      {"g.mp3", "", "", "SONG EXPORTED AS MP3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const auto r = cli(f, "export-audio '" + song + "' -o '" + f.at(c.out) + "' " + c.bits, env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_TRUE(r.err.empty()) << "no progress when standard error is no terminal: " << r.err;
    if (*c.encoding != '\0') {
      EXPECT_NE(soxi("-e", f.at(c.out)).find(c.encoding), std::string::npos);
    }
  }
  EXPECT_EQ(soxi("-b", f.at("a.wav")), "16\n");
  EXPECT_EQ(soxi("-b", f.at("b.WAV")), "24\n");
  EXPECT_EQ(soxi("-b", f.at("c.wav")), "32\n");
  EXPECT_EQ(soxi("-r", f.at("d.flac")), "44100\n");
  // --exact is the song alone: EXPORT .wav's file, byte for byte; without it the tail follows.
  ASSERT_EQ(cli(f, "export-audio '" + song + "' --exact --quiet -o '" + f.at("x.wav") + "'", env).status, 0);
  ASSERT_EQ(cli(f, "export-wav '" + song + "' -o '" + f.at("y.wav") + "'", env).status, 0);
  EXPECT_TRUE(slurp(f.at("x.wav")) == slurp(f.at("y.wav")));
  // Standard output, the format named.
  const auto piped = cli(f, "export-audio - --format flac -o - <'" + song + "'", env);
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out.substr(0, 4), "fLaC");
  EXPECT_GT(piped.out.size(), 10000u);
  EXPECT_GE(slurp(f.at("a.wav")).size(), slurp(f.at("x.wav")).size());
}

TEST(exportaudio, stemsgobesidethefile) {
  const folder f;
  const std::string song = f.file("song.vebo", version2song());
  const auto r = cli(f, "export-audio '" + song + "' --stems -o '" + f.at("mix.flac") + "'",
                     "XDG_CACHE_HOME='" + f.at("cache") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The song plays channels 1, 2 and 8.
  EXPECT_NE(r.out.find("SONG EXPORTED AS FLAC, 3 STEMS"), std::string::npos) << r.out;
  EXPECT_EQ(f.names(), (std::vector<std::string>{"cache", "mix-ch1.flac", "mix-ch2.flac", "mix-ch8.flac",
                                                 "mix.flac", "song.vebo", "stderr.txt", "stdout.txt"}));
}

TEST(exportaudio, wrongargumentsareusageerrors) {
  const folder f;
  const std::string path = f.file("song.vebo", version2song());
  const std::string song = "'" + path + "' ";
  struct usagecase {
    const char* args;  // after the song, but for the first
    const char* says;
  } cases[] = {
      {"", "no FILE given (--output)"},
      {"-o", "option '-o' needs a value"},
      {"-o - --bits 24", "-o - needs --format"},
      {"-o - --format flac --stems", "--stems needs a file name"},
      {"-o - --format aiff", ".aiff is not a format we write"},
      {"-o out.aiff", ".aiff is not a format we write"},
      {"-o out", "no file extension"},
      {"-o out.ogg --bits 24", ".ogg has no bit depth to choose"},
      {"-o out.flac --bits 32", "FLAC takes 16 or 24 bits"},
      {"-o out.wav --bits 8", "--bits wants 16, 24 or 32, not '8'"},
      {"-o out.wav --loud", "unknown option '--loud'"},
  };
  const auto nosong = cli(f, "export-audio");
  EXPECT_EQ(nosong.status, 2);
  EXPECT_NE(nosong.err.find("export-audio: missing operand"), std::string::npos) << nosong.err;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto r = cli(f, "export-audio " + song + c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  const auto missing = cli(f, "export-audio '" + f.at("none.vebo") + "' -o '" + f.at("out.wav") + "'");
  EXPECT_EQ(missing.status, 1);
  const auto nofolder = cli(f, "export-audio " + song + "-o '" + f.at("none/out.wav") + "'");
  EXPECT_EQ(nofolder.status, 1);
  EXPECT_NE(nofolder.err.find("FOLDER NOT FOUND"), std::string::npos) << nofolder.err;
  EXPECT_EQ(f.names(), (std::vector<std::string>{"song.vebo", "stderr.txt", "stdout.txt"}));
}

// The tool started on a long export and stopped by `sig` once its temporary file exists.
TEST(exportaudio, aninterruptedexportleavesnothing) {
  for (const int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    const folder f;
    const std::string song = f.file("long.vebo", longsong(400));
    const std::string out = f.at("out.flac"), cache = f.at("cache");
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
      ::execl(ZL_CLI, ZL_CLI, "export-audio", song.c_str(), "-o", out.c_str(), "--stems",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    bool writing = false;
    for (int i = 0; i < 1000 && !writing; ++i) {
      for (const std::string& n : f.names()) writing = writing || n.starts_with(".out.flac.tmp");
      if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(writing);
    ::kill(child, sig);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_EQ(f.names(), (std::vector<std::string>{"cache", "long.vebo"}));
    EXPECT_TRUE(folder::listing(cache + "/zavolirrum/journal").empty());
  }
}

// What a run killed outright left (its temporary file beside the target, the journal's note
// of it, a recording in the cache folder) goes at the next start; a stranger's file stays.
TEST(exportaudio, leftoversofakilledrungoatthenextstart) {
  const folder f;
  const std::string song = f.file("song.vebo", version2song());
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string tail = ".tmp" + std::to_string(dead) + "-0-42-0";
  const std::string beside = f.file(".out.wav" + tail, "half");
  std::filesystem::create_directories(f.at("cache/zavolirrum/journal"));
  f.file("cache/zavolirrum/journal/" + std::to_string(dead) + "-0", beside);
  f.file("cache/zavolirrum/.zavolirrum-export.wav" + tail, "half");
  f.file("cache/zavolirrum/.keep.wav.tmp", "a stranger's");
  const auto r = cli(f, "export-audio '" + song + "' -o '" + f.at("out.wav") + "'",
                     "XDG_CACHE_HOME='" + f.at("cache") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(f.names(),
            (std::vector<std::string>{"cache", "out.wav", "song.vebo", "stderr.txt", "stdout.txt"}));
  EXPECT_EQ(folder::listing(f.at("cache/zavolirrum")),
            (std::vector<std::string>{".keep.wav.tmp", "journal"}));
  EXPECT_TRUE(folder::listing(f.at("cache/zavolirrum/journal")).empty());
}

}  // namespace
