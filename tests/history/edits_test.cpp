// Every edit the interface makes, walked through the undo history: the edit,
// then undo gives the song before it and redo the song after it, compared as the
// saved text and what a load derives from it (slot voices, kit settings).
#include <functional>
#include <string>
#include <vector>

#include "model/control.h"
#include "model/history/history.h"
#include "model/songedit.h"
#include "tests/history/history_fixture.h"

namespace {

struct editcase {
  const char* name;
  const char* label;                // what the status line names after undo
  std::function<void()> arrange;    // the song before the edit, beyond the fixture's
  std::function<void()> edit;       // as the interface makes it, gesture ended
};

// Three patterns with a few notes each, bars 0 to 3 filled, slot 1 in use.
void smallsong() {
  control::addinstrument();
  control::currentinstrument = 0;
  for (int i = 1; i < 3; ++i) control::addmusicbox();
  for (int i = 0; i < 3; ++i) {
    musicphraseclass& p = control::musicbox[static_cast<std::size_t>(i)];
    p.addnote(0, 60 + i, 2);
    p.addnote(4, 64 + i, 1);
  }
  for (int b = 0; b < 4; ++b) control::arrange.addpattern(b, b % 2, b % 3);
  control::changemusicbox(0);
}

const std::vector<editcase>& cases() {
  static const std::vector<editcase> table = {
      {"paint one note", "PAINT NOTES", smallsong, [] { songedit::paintnote(0, 8, 67, 3); }},
      {"paint drag over steps", "PAINT NOTES", smallsong,
       [] {
         for (int s = 2; s < 9; ++s) songedit::paintnote(1, s, 62, 1);
       }},
      {"paint over a note drags it", "PAINT NOTES", smallsong, [] { songedit::paintnote(0, 1, 60, 4); }},
      {"erase drag", "ERASE NOTES", smallsong,
       [] {
         songedit::erasenote(2, 0, 62);
         songedit::erasenote(2, 4, 66);
       }},
      {"filter recording on", "FILTER RECORDING", smallsong, [] { songedit::togglefilterrecording(1); }},
  };
  return table;
}

}  // namespace

TEST_F(historytest, everyeditundoesandredoes) {
  for (const editcase& c : cases()) {
    SCOPED_TRACE(c.name);
    control::reset();
    history::clear();
    c.arrange();
    const std::string before = song();
    c.edit();
    history::endgesture();
    const std::string after = song();
    ASSERT_NE(before, after) << "the edit changed nothing";
    ASSERT_EQ(history::undosteps(), 1U) << "one edit, one step";

    history::stepinfo shown;
    ASSERT_TRUE(history::undo(shown));
    EXPECT_EQ(shown.label, c.label);
    EXPECT_EQ(song(), before);
    ASSERT_TRUE(history::redo(shown));
    EXPECT_EQ(song(), after);
    // And once more, as a user going back and forth does.
    ASSERT_TRUE(history::undo(shown));
    EXPECT_EQ(song(), before);
    ASSERT_TRUE(history::redo(shown));
    EXPECT_EQ(song(), after);
  }
}
