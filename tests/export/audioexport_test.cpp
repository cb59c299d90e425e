// The audio exports through libsndfile: every format read back by its own decoder, the
// lossless ones sample for sample, the ring-out tail, the stems against their mix, and
// failures and cancels that leave no file.
#include "export/audioexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "export/audiofile.h"
#include "export/resampler.h"
#include "export/songaudio.h"
#include "sound/offlinerender.h"
#include "sound/songcopy.h"
#include "synth/wavfile.h"
#include "tests/export/audioread.h"
#include "tests/export/wavexportfixture.h"
#include "tests/platform/testfolder.h"
#include "tests/sound/soundfixture.h"

namespace {

using audioexport::audioformat;
using platformtest::testfolder;

constexpr std::int64_t ms50 = 2205;  // 50 ms at 44100 Hz

class audioexporttest : public soundtest::soundtestbase {
 protected:
  // The song of `c` exported (exact, or with its tail) to `dir/name` in format f.
  audioexport::songwritten write(const exporttest::songcase& c, audioformat f, const std::string& name,
                                 bool exact) {
    startover();
    exporttest::makesong(c);
    audioexport::audiofile file;
    EXPECT_TRUE(file.create(dir.path(), name, f).ok());
    audioexport::copysource source(std::make_unique<songcopy>(), 0);
    audioexport::songsettings s;
    s.exact = exact;
    audioexport::songwritten w = audioexport::writesong(source, &file, s);
    EXPECT_TRUE(w.result.ok()) << w.result.message;
    EXPECT_TRUE(file.placeat(dir / name).ok());
    return w;
  }
  // What the offline renderer makes of the song of `c`: the samples of EXPORT .wav.
  static std::vector<float> rendered(const exporttest::songcase& c) {
    startover();
    exporttest::makesong(c);
    return rendersongonce();
  }

  testfolder dir;
};

std::int32_t pcm24(float x) { return std::int32_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 8388607.0f)); }

TEST_F(audioexporttest, everyformatholdsthesong) {
  const exporttest::songcase song{"two demo bars", 2};
  const std::vector<float> want = rendered(song);
  ASSERT_FALSE(want.empty());
  const auto frames = std::int64_t(want.size() / 2);
  struct formatcase {
    audioformat format;
    const char* name;
    int rate;
  } cases[] = {
      {audioformat::wav16, "a.wav", 44100},    {audioformat::wav24, "b.wav", 44100},
      {audioformat::wavfloat, "c.wav", 44100}, {audioformat::flac16, "d.flac", 44100},
      {audioformat::flac24, "e.flac", 44100},  {audioformat::vorbis, "f.ogg", 44100},
      {audioformat::opus, "g.opus", 48000},    {audioformat::mp3, "h.mp3", 44100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const audioexport::songwritten w = write(song, c.format, c.name, true);
    EXPECT_EQ(w.frames, frames);
    const bool integer = c.format != audioformat::wavfloat && audioexport::infoof(c.format).bits != 0;
    const audioread::decoded d = audioread::read(dir / c.name, integer);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.samplerate, c.rate);
    EXPECT_EQ(d.channels, 2);
    switch (c.format) {
      case audioformat::wav16:
      case audioformat::flac16: {
        ASSERT_EQ(d.frames(), frames);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < want.size(); ++i) wrong += d.ints[i] != synth::pcm16(want[i]) * 65536;
        EXPECT_EQ(wrong, 0u) << "samples unlike EXPORT .wav's";
        break;
      }
      case audioformat::wav24:
      case audioformat::flac24: {
        ASSERT_EQ(d.frames(), frames);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < want.size(); ++i) wrong += d.ints[i] != pcm24(want[i]) * 256;
        EXPECT_EQ(wrong, 0u);
        break;
      }
      case audioformat::wavfloat:
        EXPECT_TRUE(d.samples == want) << "float keeps the synthesizer's samples";
        break;
      case audioformat::opus: {
        // Compared with the song taken to 48000 Hz by the export's own resampler.
        audioexport::resampler48k r;
        std::vector<float> at48;
        r.push(want, at48);
        r.finish(at48);
        EXPECT_NEAR(double(d.frames()), double(at48.size() / 2), 48000 * 0.05);
        EXPECT_GT(audioread::correlation(d.samples, at48), 0.95);
        break;
      }
      default:
        EXPECT_NEAR(double(d.frames()), double(frames), double(ms50));
        EXPECT_GT(audioread::correlation(d.samples, want), 0.95);
        break;
    }
  }
}

TEST(resampler48k, keepsatoneanditslength) {
  // 1 kHz at 44100 Hz in, in pieces of odd sizes: 1 kHz at 48000 Hz out, as long.
  std::vector<float> in;
  for (int i = 0; i < 44100; ++i) {
    const float v = 0.5f * float(std::sin(2 * 3.14159265358979 * 1000 * i / 44100.0));
    in.push_back(v);
    in.push_back(-v);
  }
  audioexport::resampler48k r;
  std::vector<float> out;
  for (std::size_t at = 0; at < in.size();) {
    const std::size_t n = std::min<std::size_t>(2 * 777, in.size() - at);
    r.push(std::span<const float>(in).subspan(at, n), out);
    at += n;
  }
  r.finish(out);
  ASSERT_EQ(out.size(), 2u * 48000);
  double err = 0;
  for (int i = 100; i < 47900; ++i) {  // away from the edges
    const double want = 0.5 * std::sin(2 * 3.14159265358979 * 1000 * i / 48000.0);
    err = std::max(
        {err, std::abs(out[std::size_t(2 * i)] - want), std::abs(out[std::size_t(2 * i + 1)] + want)});
  }
  EXPECT_LT(err, 1e-3);
}

// The tail gate on made-up tails: which frames it keeps and when it has seen enough.
TEST(tailgate, endsafterthelastloudsample) {
  struct tailcase {
    const char* name;
    std::vector<std::pair<std::int64_t, float>> runs;  // frames, level
    std::int64_t kept;
    bool over;  // the gate said the tail is over within the runs
  } cases[] = {
      {"silent from the start", {{30000, 0.0f}}, 0, true},
      {"fades below -90 dBFS", {{1000, 0.1f}, {30000, 1e-5f}}, 1000, true},
      {"a short gap is kept", {{1000, 0.1f}, {13000, 0.0f}, {500, 0.2f}, {30000, 0.0f}}, 14500, true},
      {"still ringing", {{20000, 0.1f}}, 20000, false},
      {"never quiet: 10 s", {{500000, 0.1f}}, 441000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    audioexport::tailgate gate;
    std::int64_t kept = 0;
    bool more = true;
    for (const auto& [frames, level] : c.runs) {
      std::vector<float> x(2 * std::size_t(frames), level);
      for (std::size_t at = 0; more && at < x.size(); at += 4096) {
        const auto piece = std::span<const float>(x).subspan(at, std::min<std::size_t>(4096, x.size() - at));
        more = gate.take(piece, [&](std::span<const float> k) { kept += std::int64_t(k.size() / 2); });
      }
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(!more, c.over);
  }
}

TEST_F(audioexporttest, thetailringsoutandexactstopsdead) {
  // A song that ends with notes sounding and the echo of the delay.
  const exporttest::songcase song{"two demo bars, delay", 2, 128, 0, 0, 100};
  const std::vector<float> exact = rendered(song);
  const audioexport::songwritten cut = write(song, audioformat::wavfloat, "exact.wav", true);
  const audioexport::songwritten tail = write(song, audioformat::wavfloat, "tail.wav", false);
  const audioread::decoded a = audioread::read(dir / "exact.wav"), b = audioread::read(dir / "tail.wav");
  EXPECT_TRUE(a.samples == exact);
  ASSERT_GT(b.frames(), a.frames());
  EXPECT_LE(b.frames() - a.frames(), 441000);
  EXPECT_TRUE(std::equal(a.samples.begin(), a.samples.end(), b.samples.begin()))
      << "the song part is the same";
  EXPECT_GT(audioread::peak(exact, a.frames() - 441, a.frames()), 0.01f) << "the exact file ends sounding";
  // The tail ends quiet, on its last sample louder than -90 dBFS.
  EXPECT_LT(audioread::peak(b.samples, b.frames() - 441, b.frames()), 0.001f);
  EXPECT_GE(audioread::peak(b.samples, b.frames() - 1, b.frames()), audioexport::quietlevel);
  EXPECT_EQ(tail.frames, b.frames());
  EXPECT_EQ(cut.frames, a.frames());
}

// The stems of a song, read back, added up and compared with its mix.
struct stemcase {
  const char* name;
  int effecttype, effectvalue;
  bool addsup;
};

TEST_F(audioexporttest, stemsadduptothemixwithalineareffect) {
  for (const stemcase& c : {stemcase{"no effect", 0, 0, true}, stemcase{"reverb", 2, 100, true},
                            stemcase{"high pass", 6, 60, true}, stemcase{"distortion", 3, 100, false}}) {
    SCOPED_TRACE(c.name);
    const testfolder out;
    startover();
    exporttest::makesong({"two demo bars", 2, 128, 0, c.effecttype, c.effectvalue});
    // Channel 3 empty and channel 6 playing a pattern with no notes: no stems for them.
    for (auto& bar : control::arrange.bar) bar.channel[2] = -1;
    control::musicbox[5].clear();
    audioexport::exportrequest request;
    request.stems = true;
    const audioexport::controlexport e = audioexport::exportcontrolsong(request, out / "song.wav");
    ASSERT_TRUE(e.result.ok()) << e.result.message;
    EXPECT_EQ(out.names(),
              (std::vector<std::string>{"song-ch1.wav", "song-ch2.wav", "song-ch4.wav", "song-ch5.wav",
                                        "song-ch7.wav", "song-ch8.wav", "song.wav"}));
    EXPECT_EQ(e.message,
              c.addsup ? "SONG EXPORTED AS WAV, 6 STEMS"
                       : "SONG EXPORTED AS WAV, 6 STEMS: STEMS DO NOT ADD UP TO THE MIX WITH THIS EFFECT");
    const audioread::decoded mix = audioread::read(out / "song.wav", true);
    std::vector<std::int64_t> sum(mix.ints.size(), 0);
    for (const int ch : {1, 2, 4, 5, 7, 8}) {
      const audioread::decoded stem = audioread::read(out / ("song-ch" + std::to_string(ch) + ".wav"), true);
      ASSERT_EQ(stem.frames(), mix.frames()) << "a stem is as long as its mix";
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += stem.ints[i] / 65536;
    }
    std::int64_t worst = 0;
    for (std::size_t i = 0; i < sum.size(); ++i)
      worst = std::max(worst, std::abs(sum[i] - mix.ints[i] / 65536));
    if (c.addsup) {
      EXPECT_LE(worst, 8) << "in 16-bit steps";
    } else {
      EXPECT_GT(worst, 8);
    }
  }
}

TEST_F(audioexporttest, failuresandcancelsleavenofile) {
  startover();
  exporttest::makesong({"two demo bars", 2});
  audioexport::exportrequest request;
  request.format = audioformat::flac16;
  request.stems = true;
  // Cancelled in the third stem: not even the finished mix and stems stay.
  int calls = 0;
  bool pastmix = false;
  const audioexport::controlexport cancelled =
      audioexport::exportcontrolsong(request, dir / "song.flac", [&](int file, double) {
        pastmix = pastmix || file >= 2;
        return !(pastmix && ++calls > 3);
      });
  EXPECT_EQ(cancelled.result.message, audioexport::cancelledtext);
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
  // A folder that is not there.
  const audioexport::controlexport nofolder = audioexport::exportcontrolsong(request, dir / "none/song.flac");
  EXPECT_EQ(nofolder.result.message, "CANNOT WRITE FILE: FOLDER NOT FOUND");
  // A full disk part-way.
  EXPECT_TRUE(platformtest::underfilesizelimit(200000, [&] {
    const audioexport::controlexport full = audioexport::exportcontrolsong(request, dir / "song.flac");
    return full.result.message == "CANNOT WRITE FILE: DISK FULL";
  }));
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

}  // namespace
