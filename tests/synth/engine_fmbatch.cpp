// FM notes sounding together have their feedback operators computed side by side; the
// result must be the very samples each note gives when rendered on its own.
#include <gtest/gtest.h>

#include "synth/engine/note.h"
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
  // Eleven notes: a batch of eight and a part batch, starting on and off the chunk grid, one
  // ending mid-chunk.
  std::vector<start> starts;
  for (int i = 0; i < 11; ++i) starts.push_back({i < 6 ? 0 : 37 * i, 40 + 3 * i, i == 4 ? 1001 : 20000});
  constexpr int frames = 30000;

  synth::synthesizer s(2048);
  std::vector<synth::voice> voices(starts.size());
  std::vector<float> out(2 * frames);
  int done = 0;
  for (std::size_t i = 0; i <= starts.size(); ++i) {
    const int until = i < starts.size() ? int(starts[i].at) : frames;
    s.render(out.data() + 2 * done, until - done);
    done = until;
    if (i < starts.size()) s.startnoteframes(voices[i], &patch, starts[i].pitch, starts[i].gate);
  }

  // The same notes one by one, each on its own, added in start order into the bus of their
  // mix part (the first eight fill one part's batch, the rest go to the next), then the two
  // parts added.
  std::vector<float> parts[2] = {std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)};
  std::vector<float> none(frames, 0.0f);
  std::vector<synth::engine::note> notes(starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    notes[i].start(voices[i], patch.entry(), starts[i].pitch, starts[i].gate, std::uint32_t(i + 1),
                   starts[i].at);
    const synth::engine::mixbus bus{parts[i < 8 ? 0 : 1].data(), none.data(), none.data()};
    for (int at = int(starts[i].at); at < frames; at += 700)
      notes[i].render(bus, at, std::min(700, frames - at));
  }
  std::vector<float> mono(frames);
  for (int i = 0; i < frames; ++i) mono[std::size_t(i)] = parts[0][std::size_t(i)] + parts[1][std::size_t(i)];
  EXPECT_EQ(firstdifference(channel(out, 0), mono), -1);
  EXPECT_GT(rms(mono, 0, frames), 0.05);
}

}  // namespace
