// One small song exported as a module and compared byte for byte with a dump laid out by
// hand; only the sample data comes from the synthesizer, rendered again here on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "export/trackermodulexm.h"
#include "synth/mmlplayer.h"
#include "synth/mmlvoice.h"
#include "tests/export/exportfixture.h"
#include "tests/trackermodule/xmtestbytes.h"

namespace {

using namespace exporttest;

// One note of preset `key` as the export renders it: the MML text, then 16-bit deltas.
std::vector<uint8_t> rendered(const std::string& key, const std::string& note, int cutoff, int resonance) {
  const std::string text = synth::mmlvoicetext(synth::voice(key), 0) + " %6,0@0 @f" + std::to_string(cutoff) +
                           "," + std::to_string(resonance) + " " + note;
  synth::mmlrenderoptions o;
  o.tailseconds = 3.0;
  o.bindings = {{0, key}};
  const auto r = synth::rendermml(text, o);
  EXPECT_TRUE(r.ok) << r.error.text();
  std::vector<uint8_t> out;
  int previous = 0;
  for (float x : r.mono()) {
    const int v = static_cast<int>(x * 32767);
    const auto d = static_cast<uint16_t>(v - previous);
    out.push_back(static_cast<uint8_t>(d & 0xFF));
    out.push_back(static_cast<uint8_t>(d >> 8));
    previous = v;
  }
  return out;
}

// The fixture's bytes with its '@length k' and '@data k' lines filled in from `data`.
std::vector<uint8_t> expected(const std::string& fixture, const std::vector<std::vector<uint8_t>>& data) {
  std::vector<uint8_t> out;
  std::istringstream lines(fixture);
  std::string line, chunk;
  const auto flush = [&] {
    const auto bytes = xmtest::parsehex(chunk);
    out.insert(out.end(), bytes.begin(), bytes.end());
    chunk.clear();
  };
  while (std::getline(lines, line)) {
    if (line.rfind('@', 0) != 0) {
      chunk += line + "\n";
      continue;
    }
    flush();
    std::istringstream words(line.substr(1));
    std::string what;
    std::size_t k = 0;
    words >> what >> k;
    const auto& d = data.at(k);
    if (what == "length") {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(d.size() >> (8 * i)));
    } else {
      out.insert(out.end(), d.begin(), d.end());
    }
  }
  flush();
  return out;
}

class xmgoldensong : public exportbase {};

TEST_F(xmgoldensong, wholefilematchesthehandwrittendump) {
  songbuilder b(4, 130);
  const int voice = b.slot(sinerow(), 200, 100, 2);
  const int kit = b.slot(simplekit);
  const int p0 = b.pattern(voice, {{0, 60, 2}, {0, 64, 1}, {3, 72, 4}});
  const int p1 = b.pattern(kit, {{0, 3, 1}, {2, 0, 1}});
  b.place(0, 0, p0);
  b.place(0, 5, p1);
  b.place(1, 0, p0);
  b.place(2, 0, p0);
  b.place(2, 5, p1);

  TrackerModuleXM m;
  m.loadFromSong(b.song, "golden.xm");
  std::vector<uint8_t> got;
  ASSERT_EQ(m.writeToStream(got), XMWriteError::none);

  // The voice's sample holds pitch 72's 4 steps (0.46 s) played an octave up: 0.92 s, to
  // the next 64th. The drums' notes are shorter than the default quarter note; drum 0
  // plays at pitch 30, drum 3 at 20.
  const drumkitclass& k = control::drumkit[0];
  const std::vector<std::vector<uint8_t>> data = {
      rendered("chip.sine", "o5c4&c8&c16&c32", 100, 2),
      rendered(k.voicelist[0].key(), "o2f+", 128, 0),
      rendered(k.voicelist[3].key(), "o1g+", 128, 0),
  };
  for (const auto& d : data) ASSERT_GT(d.size(), 2000u);
  EXPECT_EQ(
      xmtest::firstdifference(got, expected(xmtest::readfile(ZL_EXPORT_FIXTURES "/golden_song.hex"), data)),
      "");
}

}  // namespace
