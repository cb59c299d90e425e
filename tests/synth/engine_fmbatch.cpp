// FM notes sounding together have their feedback operators computed side by side; the
// result must be the very samples each note gives when rendered on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "synth/engine/note.h"
#include "synth/engine/sine.h"
#include "tests/synth/engine_support.h"

namespace {

using namespace enginetest;

TEST(enginefmbatch, batchedfeedbackgivesthesamesamplesasonenoteatatime) {
  const synth::ownpreset patch(fmbright());
  struct start {
    std::int64_t at;  // sample
    int pitch;
    std::int64_t gate;
  };
  // Eleven notes: a batch of eight and one of three, starting on and off the chunk grid,
  // one ending mid-chunk.
  std::vector<start> starts;
  for (int i = 0; i < 11; ++i) starts.push_back({i < 6 ? 0 : 37 * i, 40 + 3 * i, i == 4 ? 1001 : 20000});
  constexpr int frames = 30000;
  std::vector<synth::voice> voices(starts.size());
  std::vector<float> none(frames, 0.0f);

  // Each note alone, in pieces that cross the chunk grid anywhere.
  std::vector<std::vector<float>> alone(starts.size(), std::vector<float>(frames, 0.0f));
  for (std::size_t i = 0; i < starts.size(); ++i) {
    synth::engine::note n;
    n.start(voices[i], patch.entry(), starts[i].pitch, starts[i].gate, std::uint32_t(i + 1), starts[i].at);
    const synth::engine::mixbus bus{alone[i].data(), none.data(), none.data()};
    for (int at = int(starts[i].at); at < frames; at += 700) n.render(bus, at, std::min(700, frames - at));
  }

  // All of them as the synthesizer renders its parts: at each grid line the sounding notes
  // begin their chunks and those that can have their feedback operators batched, then every
  // note renders up to the next line (or the next note's start).
  std::vector<synth::engine::note> notes(starts.size());
  std::vector<std::vector<float>> together(starts.size(), std::vector<float>(frames, 0.0f));
  for (std::size_t i = 0; i < starts.size(); ++i)
    notes[i].start(voices[i], patch.entry(), starts[i].pitch, starts[i].gate, std::uint32_t(i + 1),
                   starts[i].at);
  int batches = 0;
  for (int at = 0; at < frames;) {
    int next = std::min(frames, (at / synth::engine::chunkframes + 1) * synth::engine::chunkframes);
    for (const start& s : starts)
      if (s.at > at) next = std::min(next, int(s.at));
    if (at % synth::engine::chunkframes == 0) {
      std::vector<synth::engine::note*> batch;
      for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i].at > at) continue;
        notes[i].beginchunkifdue();
        if (notes[i].wantsfeedbackbatch()) batch.push_back(&notes[i]);
      }
      for (std::size_t i = 0; i < batch.size(); i += synth::engine::note::batchlanes) {
        const int count = int(std::min<std::size_t>(synth::engine::note::batchlanes, batch.size() - i));
        synth::engine::note::feedbackbatch(batch.data() + i, count);
        batches += count > 1 ? 1 : 0;
      }
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
      if (starts[i].at > at) continue;
      const synth::engine::mixbus bus{together[i].data(), none.data(), none.data()};
      notes[i].render(bus, at, next - at);
    }
    at = next;
  }
  EXPECT_GT(batches, 100);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(firstdifference(together[i], alone[i]), -1);
    EXPECT_GT(rms(alone[i], std::size_t(starts[i].at), std::size_t(starts[i].at) + 1000), 0.01);
  }
}

// The feedback loop's sine takes the phase unscaled and folds the scale into its
// coefficients: it must give the bits of scaling first, over the whole phase circle.
TEST(enginefmbatch, thefeedbacksinegivesthebitsofscalingthephasefirst) {
  const auto scaledfirst = [](std::uint32_t phase) {
    constexpr float a0 = 3.14153531f, a1 = -2.02491364f, a2 = 0.517848166f, a3 = -0.0639468477f;
    const float x = float(std::int32_t(phase)) * (1.0f / 2147483648.0f);
    const float x2 = x * x;
    const float p = (a0 + a1 * x2) + (x2 * x2) * (a2 + a3 * x2);
    return x * (1.0f - x2) * p;
  };
  std::vector<std::uint32_t> phases = {0u,          1u,          2u,          3u,          255u,
                                       256u,        0x7fffffffu, 0x80000000u, 0x80000001u, 0xffffffffu,
                                       0xfffffffeu, 0x40000000u, 0xc0000000u, 0x00800000u};
  std::uint32_t r = 12345u;
  for (int i = 0; i < 200000; ++i) phases.push_back(r = r * 1664525u + 1013904223u);
  for (std::uint32_t bit = 0; bit < 32; ++bit) phases.push_back(1u << bit), phases.push_back(~(1u << bit));
  using f4 = float __attribute__((vector_size(16)));
  for (const std::uint32_t phase : phases) {
    const float want = scaledfirst(phase), got = synth::engine::sinephaseshort(phase);
    ASSERT_EQ(std::memcmp(&want, &got, sizeof want), 0) << phase;
    const f4 lanes = synth::engine::sinephasefloatshort(f4{} + float(std::int32_t(phase)));
    ASSERT_EQ(std::memcmp(&want, &lanes[3], sizeof want), 0) << phase;
  }
}

}  // namespace
