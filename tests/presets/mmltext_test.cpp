// The FM presets as MML text: what MML export writes for a voice is exactly what the voice
// plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "synth/mml/mmlparser.h"
#include "synth/mml/mmlwriter.h"
#include "synth/mmlplayer.h"
#include "synth/mmlvoice.h"
#include "synth/preset.h"
#include "tests/presets/banksupport.h"

namespace {

using namespace banktest;

std::vector<std::string> fmkeys() {
  std::vector<std::string> out;
  for (const auto& key : synth::presetkeys())
    if (synth::findpreset(key).kind == synth::sourcekind::fm && !key.starts_with("test.") &&
        !key.starts_with("audition."))
      out.push_back(key);
  return out;
}

TEST(presetmml, everyfmpresetsurvivesitsdefinitiontext) {
  const auto keys = fmkeys();
  EXPECT_EQ(keys.size(), 128u + 220u + 38u + 61u);
  int n = 0;
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    const synth::preset& p = synth::findpreset(key);
    EXPECT_TRUE(synth::fmpatchinrange(p.fm)) << "the engine would play other values than the text says";
    const int number = n++ % 256;
    const auto parsed = synth::parsemml(synth::mmlvoicetext(synth::voice(key), number));
    ASSERT_TRUE(parsed.ok()) << parsed.error().text();
    ASSERT_EQ(parsed.score().voices.count(number), 1u);
    EXPECT_TRUE(parsed.score().voices.at(number) == p.fm);
  }
}

// A melodic slot's voice is written out as its patch: played from the exported text, a note
// comes out sample for sample as the instrument plays it, unless the preset has more than the
// dialect can say (a noise layer, feedback noise left unlimited), which the text then names in
// a comment. The FM bank's
// voices are patches alone, every one of them exact.
TEST(presetmml, melodicfmpresetsplayfromtheirtextasthemselves) {
  int exact = 0, layered = 0;
  for (const auto& key : melodickeys()) {
    const synth::preset& p = synth::findpreset(key);
    if (p.kind != synth::sourcekind::fm) continue;
    SCOPED_TRACE(key);
    const std::string text = synth::mmlvoicetext(synth::voice(key), 1) + "\n%6@1 t240 l4 o5c;";
    synth::mmlrenderoptions options;
    options.tailseconds = 4.0;
    const auto viatext = synth::rendermml(text, options);
    ASSERT_TRUE(viatext.ok) << viatext.error.text();
    const auto direct = synth::rendernote(key, 60, 0.25, 4.0);
    const auto a = viatext.mono();
    const auto b = direct.mid();
    const std::size_t n = std::min(a.size(), b.size());
    ASSERT_GT(n, std::size_t(0.25 * 44100));
    float worst = 0.0f, loudest = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
      worst = std::max(worst, std::fabs(a[i] - b[i]));
      loudest = std::max(loudest, std::fabs(b[i]));
    }
    if (synth::mmlleftout(p).empty()) {
      EXPECT_LT(worst, 1e-6f);
      EXPECT_FALSE(key.starts_with("gm.") && p.breath > 0.0);
      ++exact;
    } else {
      EXPECT_TRUE(key.starts_with("gm.")) << "the FM bank stays exact";
      if (p.bandlimited) {
        EXPECT_GT(worst, 0.0f) << "the noise layer is left out";
        EXPECT_LT(worst, 0.5f * loudest) << "the text is the nearest FM voice, not another sound";
      }
      ++layered;
    }
  }
  EXPECT_GT(exact, 200);
  EXPECT_GT(layered, 0);
}

}  // namespace
