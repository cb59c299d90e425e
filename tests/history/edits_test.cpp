// Every edit the interface makes, walked through the undo history: the edit,
// then undo gives the song before it and redo the song after it, compared as the
// saved text and what a load derives from it (slot voices, kit settings).
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files/filecommands.h"
#include "files/songtext.h"
#include "midi/midicontrol.h"
#include "model/control.h"
#include "model/history/history.h"
#include "model/songedit.h"
#include "tests/history/history_fixture.h"
#include "tests/midi/smftestutil.h"

namespace {

// Checks undo and redo for a table of song edits with a single loop. A row pairs a function that
// builds a song with one that edits it. The loop resets the shared global song and history,
// builds, takes a snapshot, edits, ends the gesture, then goes back and forth twice comparing
// snapshots. The building functions change control directly while the edits go through songedit,
// files or midicontrol, so the history has to hold exactly one step when the first undo runs.
struct editcase {
  const char* name;
  const char* label;              // what the status line names after undo
  std::function<void()> arrange;  // the song before the edit, beyond the fixture's
  std::function<void()> edit;     // as the interface makes it, gesture ended
  // The edit leaves automation on the voice, which the sequencer's next step
  // replaces: only the saved text is compared.
  bool automation = false;
};

musicphraseclass& pattern0() { return control::musicbox[0]; }

// Three patterns with a few notes each, bars 0 to 3 filled, slot 1 in use.
void smallsong() {
  // setpatterninstrument(1) needs a second slot. The current slot is then put back to 0, the one
  // kitsong and the filter and volume rows work on.
  control::addinstrument();
  control::currentinstrument = 0;
  // Pattern 0 is there after a reset, so counting from 1 adds two and makes three.
  for (int i = 1; i < 3; ++i) control::addmusicbox();
  for (int i = 0; i < 3; ++i) {
    musicphraseclass& p = control::musicbox[static_cast<std::size_t>(i)];
    p.addnote(0, 60 + i, 2);
    p.addnote(4, 64 + i, 1);
  }
  // The cells are (bar, column, pattern) = (0,0,0), (1,1,1), (2,0,2), (3,1,0). The clearing rows
  // depend on this layout: bar 3 has only its cell in column 1, so clearing that one empties the
  // last bar.
  for (int b = 0; b < 4; ++b) control::arrange.addpattern(b, b % 2, b % 3);
  // Transpose, key and scale take no pattern number, so the open pattern has to be the one the
  // rows prepare through pattern0().
  control::changemusicbox(0);
}

// smallsong with slot 0 playing the second drum kit.
void kitsong() {
  smallsong();
  control::changeinstrumentvoice(364);
}

// The arrange and edit halves of the load row meet through this path: songondisk writes the file,
// loadsong reads and removes it.
std::filesystem::path loadedfile() { return std::filesystem::temp_directory_path() / "zl_history_load.vebo"; }

// A song file unlike smallsong on disk, then smallsong in control.
void songondisk() {
  control::musicbox[0].addnote(3, 40, 5);
  control::bpm = 90;
  control::arrange.addpattern(7, 2, 0);
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // reset and the later load.
  std::ofstream(loadedfile()) << files::makefilestring();
  control::reset();
  smallsong();
}

void loadsong() {
  ASSERT_TRUE(files::invokevebo(loadedfile().string()).ok);
  // With the file gone before undo and redo run, redo has to bring the loaded song back from the
  // history and not from disk.
  std::filesystem::remove(loadedfile());
}

// One track: a quarter note C4 and, a bar later, an E4.
void importmidi() {
  const bytevec track = hexbytes("00 90 3C 64 60 80 3C 00 81 40 90 40 64 60 80 40 00 00 FF 2F 00");
  ASSERT_TRUE(midicontrol::importmidi(smfwithtracks(0, 96, {track})).ok);
}

// Built on the first call. The rows only store functions, so values such as control::bpm and the
// voice list's size are read when a row runs, not when the table is made.
const std::vector<editcase>& cases() {
  static const std::vector<editcase> table = {
      {"paint one note", "PAINT NOTES", smallsong, [] { songedit::paintnote(0, 8, 67, 3); }},
      {"paint drag over steps", "PAINT NOTES", smallsong,
       [] {
         // Seven calls, steps 2 to 8, with no endgesture between them: they have to merge into one
         // step.
         for (int s = 2; s < 9; ++s) songedit::paintnote(1, s, 62, 1);
       }},
      {"paint over a note drags it", "PAINT NOTES", smallsong, [] { songedit::paintnote(0, 1, 60, 4); }},
      {"erase drag", "ERASE NOTES", smallsong,
       [] {
         songedit::erasenote(2, 0, 62);
         songedit::erasenote(2, 4, 66);
       }},
      {"transpose with a note clamped at the top", "TRANSPOSE",
       [] {
         smallsong();
         // A note on the highest pitch cannot move up, while 60 and 64 become 61 and 65.
         // Transposing back down would lower the clamped note too, so undo has to restore the
         // notes as they were.
         pattern0().addnote(6, control::rollpitches - 1, 1);
       },
       [] { songedit::transpose(1); }},
      {"transpose down", "TRANSPOSE", smallsong, [] { songedit::transpose(-1); }},
      {"key", "KEY", smallsong, [] { songedit::setkey(5); }},
      {"scale deletes the notes off it", "SCALE", smallsong,
       [] { songedit::setscale(control::SCALE_PENTATONIC_MINOR); }},
      {"pattern instrument", "PATTERN INSTRUMENT", smallsong, [] { songedit::setpatterninstrument(1); }},
      {"filter recording on", "FILTER RECORDING", smallsong, [] { songedit::togglefilterrecording(1); }},
      {"add pattern", "ADD PATTERN", smallsong, [] { songedit::addpattern(); }},
      {"duplicate a pattern and drop it in a bar", "DUPLICATE PATTERN", smallsong,
       [] {
         const int copy = songedit::duplicatepattern(1);
         // The second call belongs to the same gesture, so the step keeps the label of the first,
         // DUPLICATE PATTERN.
         songedit::placepattern(6, 3, copy);
       }},
      {"delete a pattern, renumbering the cells", "DELETE PATTERN", smallsong,
       [] { songedit::deletepattern(1); }},
      {"place a pattern past the song's end", "PLACE PATTERN", smallsong,
       [] { songedit::placepattern(9, 7, 2); }},
      {"clear cells with a drag", "CLEAR CELLS", smallsong,
       [] {
         songedit::clearcell(3, 1);
         songedit::clearcell(2, 0);
       }},
      {"clear the last bar's cell shortens the song", "CLEAR CELLS", smallsong,
       [] { songedit::clearcell(3, 1); }},
      {"insert bar", "INSERT BAR", smallsong, [] { songedit::insertbar(1); }},
      {"delete bar", "DELETE BAR", smallsong, [] { songedit::deletebar(0); }},
      {"paste bars", "PASTE BARS",
       [] {
         smallsong();
         // The region is set on the arrangement directly, not through songedit::setloop, so
         // preparing the copy adds no step of its own.
         control::arrange.loopstart = 0;
         control::arrange.loopend = 3;
         control::arrange.copy();
       },
       [] { songedit::pastebars(2); }},
      {"loop region", "LOOP REGION", smallsong, [] { songedit::setloop(1, 3); }},
      {"add instrument", "ADD INSTRUMENT", smallsong, [] { songedit::addinstrument(); }},
      {"delete an instrument its patterns follow", "DELETE INSTRUMENT",
       [] {
         smallsong();
         control::addinstrument();
         // Slots 0 to 2 exist here. Pattern 1 plays the slot to be deleted and pattern 2 the one
         // after it, so undo has to bring back both numbers along with the slot.
         control::musicbox[1].instr = 1;
         control::musicbox[2].instr = 2;
       },
       [] { songedit::deleteinstrument(1); }},
      {"voice", "INSTRUMENT VOICE", smallsong, [] { songedit::setvoice(40); }},
      {"voice to a drum kit", "INSTRUMENT VOICE", smallsong,
       [] { songedit::setvoice(control::voicelist.listsize - 1); }},
      {"next voice", "INSTRUMENT VOICE", smallsong, [] { songedit::nextvoice(); }},
      {"previous voice", "INSTRUMENT VOICE", smallsong, [] { songedit::previousvoice(); }},
      {"filter pad drag", "INSTRUMENT FILTER", smallsong,
       [] {
         songedit::setslotfilter(100, 3);
         songedit::setslotfilter(60, 7);
       }},
      {"volume slider", "INSTRUMENT VOLUME", smallsong, [] { songedit::setslotvolume(120); }},
      {"filter pad on a drum kit slot", "INSTRUMENT FILTER", kitsong, [] { songedit::setslotfilter(70, 5); }},
      {"volume slider on a drum kit slot", "INSTRUMENT VOLUME", kitsong,
       [] { songedit::setslotvolume(150); }},
      {"filter pad records the graphs", "INSTRUMENT FILTER",
       [] {
         smallsong();
         pattern0().recordfilter = 1;
         // looptime is 5 for the first edit and 6 for the second, so the drag records at two
         // positions and still has to be one step.
         control::looptime = 5;
       },
       [] {
         songedit::setslotfilter(40, 2);
         control::looptime = 6;
         songedit::setslotfilter(30, 1);
       },
       true},
      {"volume slider records the graph", "INSTRUMENT VOLUME",
       [] {
         smallsong();
         pattern0().recordfilter = 1;
         control::looptime = 9;
       },
       [] { songedit::setslotvolume(90); }, true},
      {"held tempo arrow", "TEMPO", smallsong,
       [] {
         // Six calls raise the tempo by 30 in all. One undo must return to the starting tempo, not
         // to 5 below the last.
         for (int i = 0; i < 6; ++i) songedit::settempo(control::bpm + 5);
       }},
      {"swing", "SWING", smallsong, [] { songedit::setswing(-4); }},
      {"pattern length", "PATTERN LENGTH", smallsong, [] { songedit::setpatternlength(24); }},
      {"beat division", "BEAT DIVISION", smallsong, [] { songedit::setbeatdivision(3); }},
      {"effect", "EFFECT", smallsong, [] { songedit::seteffect(4); }},
      {"effect strength", "EFFECT STRENGTH", smallsong,
       [] {
         songedit::seteffectstrength(40);
         songedit::seteffectstrength(90);
       }},
      {"new song", "NEW SONG",
       [] {
         smallsong();
         // Tempo and filter are changed so that undoing the new song has more to restore than
         // notes and cells.
         control::bpm = 150;
         control::instrument[0].setfilter(50, 4);
         control::instrument[0].updatefilter();
       },
       [] { songedit::newsong(); }},
      {"load a song", "LOAD SONG", songondisk, loadsong},
      {"import a MIDI file", "IMPORT MIDI", smallsong, importmidi},
  };
  return table;
}

}  // namespace

TEST_F(historytest, everyeditundoesandredoes) {
  for (const editcase& c : cases()) {
    SCOPED_TRACE(c.name);
    control::reset();
    // Cleared after the reset and before arranging, so no step of the previous row is left to
    // upset the count below.
    history::clear();
    c.arrange();
    // The qualified name is needed: inside its own initialiser, a plain song would mean this
    // variable and not the fixture's function.
    const auto song = [&c] { return c.automation ? files::makefilestring() : historytest::song(); };
    const std::string before = song();
    c.edit();
    // Stands for the release of the mouse button. Until then a drag is still open and not counted
    // as a step.
    history::endgesture();
    const std::string after = song();
    // Without this check an edit that did nothing would pass the comparisons below, since both
    // snapshots would be equal.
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
