// SAVE and LOAD through the dialogs: the answer comes in a later step while the
// program runs on; a cancel does nothing; a failed write loses nothing.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "export/exportjob.h"
#include "files/songtext.h"
#include "midi/midicontrol.h"
#include "tests/gui/guifixture.h"
#include "tests/platform/testfolder.h"

namespace {

// Takes saving, loading, MIDI import and the export list through scripted dialogs, then looks at
// the files on disk, the status message and the song. A test scripts the answer before the click
// that opens the dialog, and steps() then lets the running program collect it. Songs are compared
// by the text of files::makefilestring(), taken before the action and again after it. Files are
// written only below the test's own folder.
class filedialogs : public guifixture {
 protected:
  void savebutton() { click(670, 100); }
  void loadbutton() { click(500, 100); }
  // A file that can't be read gives the same "" as an empty one, so the callers expect text that
  // isn't empty.
  static std::string contents(const std::string& path) { return platformtest::readfile(path).value_or(""); }
  // A song unlike the start-up one.
  static void makesong() {
    control::bpm = 155;
    control::swing = 3;
    control::setboxcount(12);
    // The MIDI import test looks for this pitch, 64, after a round trip.
    control::musicbox[0].addnote(2, 64, 3);
    // Creates pattern 1, so it has to come before the lines that give that pattern a note and
    // place it in bar 3, channel 2.
    control::addmusicbox();
    control::musicbox[1].addnote(5, 40, 1);
    control::arrange.addpattern(3, 2, 1);
  }
  // GoogleTest builds a new fixture object for each test, and the folder with it. Calling TearDown
  // and SetUp by hand doesn't renew it, so the rows of the export test share one folder.
  platformtest::testfolder folder;
};

}  // namespace

TEST_F(filedialogs, saveasksthenwritesinalaterstep) {
  go();
  makesong();
  // Keeps the dialog open beyond the click, so the test can see that no file exists before the
  // answer arrives.
  dialogs.setpollsuntilanswer(5);
  // Answered without an ending; the file is then expected under tune.vebo, so saving has to add
  // it.
  dialogs.answerpath(folder.path() + "/tune");
  const long before = app->stepsrun;
  savebutton();
  ASSERT_EQ(dialogs.requests().size(), 1u);
  const platform::dialogrequest& r = dialogs.requests()[0];
  EXPECT_EQ(r.kind, platform::dialogkind::save);
  EXPECT_EQ(r.title, "Save .vebo File");
  EXPECT_EQ(r.folder, "");  // the desktop
  EXPECT_EQ(r.proposedname, "*.vebo");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/tune.vebo"));  // still open
  steps(5);
  EXPECT_GT(app->stepsrun, before + 2);  // the loop ran on meanwhile
  EXPECT_EQ(contents(folder.path() + "/tune.vebo"), files::makefilestring());
  EXPECT_EQ(control::message, "SONG SAVED");
}

TEST_F(filedialogs, savenewloadgivesthesavedsong) {
  go();
  makesong();
  const std::string saved = files::makefilestring();
  dialogs.answerpath(folder.path() + "/round.VEBO");
  savebutton();
  steps(2);
  click(500, 50);  // NEW SONG
  // If NEW SONG had left the song as it was, the comparison after loading would pass without
  // anything being loaded.
  ASSERT_NE(files::makefilestring(), saved);
  dialogs.answerpath(folder.path() + "/round.VEBO");
  loadbutton();
  steps(2);
  // Requests add up over the test: the save came first, so the last one is the load.
  const platform::dialogrequest& r = dialogs.requests().back();
  EXPECT_EQ(r.kind, platform::dialogkind::open);
  EXPECT_EQ(r.title, "Load .vebo File");
  EXPECT_EQ(r.filter.description, "Vebo");
  EXPECT_EQ(r.filter.patterns, std::vector<std::string>{"*.vebo"});
  EXPECT_EQ(files::makefilestring(), saved);
  EXPECT_EQ(control::message, "SONG LOADED");
}

TEST_F(filedialogs, cancelchangesnothing) {
  go();
  makesong();
  const std::string song = files::makefilestring();
  // A marker text and a delay of 0, so that any status set by a cancelled dialog would show.
  control::message = "BEFORE";
  control::messagedelay = 0;
  dialogs.answercancel();
  loadbutton();
  steps(2);
  dialogs.answercancel();
  savebutton();
  steps(2);
  EXPECT_EQ(files::makefilestring(), song);
  EXPECT_EQ(control::message, "BEFORE");
  EXPECT_EQ(control::messagedelay, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(filedialogs, anunwritablefolderkeepstheoldfile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  go();
  const std::string path = folder.path() + "/locked/old.vebo";
  // The old file is written before the folder goes to 0500, which lets the owner read and enter
  // but not write; afterwards no file could be created in it.
  std::filesystem::create_directory(folder.path() + "/locked");
  { std::ofstream(path) << "old contents"; }
  ::chmod((folder.path() + "/locked").c_str(), 0500);
  makesong();
  const std::string song = files::makefilestring();
  dialogs.answerpath(path);
  savebutton();
  steps(2);
  EXPECT_NE(control::message, "SONG SAVED");
  EXPECT_FALSE(control::message.empty());
  EXPECT_GT(control::messagedelay, 0);
  EXPECT_EQ(contents(path), "old contents");
  EXPECT_EQ(files::makefilestring(), song);
}

// Whoever runs the tests: a folder standing where the song file would go.
TEST_F(filedialogs, afolderinthewaykeepsitscontents) {
  go();
  const std::string path = folder.path() + "/tune.vebo";
  // A folder can't be overwritten as a file, whatever the user's rights, and the file inside shows
  // whether it was removed or replaced.
  std::filesystem::create_directory(path);
  { std::ofstream(path + "/inside") << "kept"; }
  dialogs.answerpath(path);
  savebutton();
  steps(2);
  EXPECT_NE(control::message, "SONG SAVED");
  EXPECT_GT(control::messagedelay, 0);
  EXPECT_EQ(contents(path + "/inside"), "kept");
}

TEST_F(filedialogs, abadfileleavesthesong) {
  go();
  makesong();
  const std::string song = files::makefilestring();
  dialogs.answerpath(folder.path() + "/missing.vebo");
  loadbutton();
  steps(2);
  EXPECT_EQ(files::makefilestring(), song);
  EXPECT_NE(control::message, "SONG LOADED");
}

TEST_F(filedialogs, nodialogtoolgivesastatus) {
  go();
  platform::usedialogs(nullptr);
  savebutton();
  steps(1);
  EXPECT_EQ(control::message, "NO FILE DIALOG AVAILABLE");
  // A tool that is not there: the same through the real dialogs.
  platform::tooldialogs tools;
  platform::usedialogs(&tools);
  // PATH names the test's own empty folder, so neither tool is found even on a machine that has
  // them.
  const platformtest::envsetting nopath("PATH", folder.path()), display("DISPLAY", ":99");
  loadbutton();
  steps(1);
  EXPECT_EQ(control::message, "NO FILE DIALOG: INSTALL ZENITY OR KDIALOG");
  // The dialogs object is a local of this test, so its pointer is withdrawn before it goes out of
  // scope.
  platform::usedialogs(nullptr);
}

TEST_F(filedialogs, oneatatimeandthemousereleasedafter) {
  go();
  dialogs.setpollsuntilanswer(10);
  dialogs.answercancel();
  savebutton();
  EXPECT_TRUE(platform::dialogopen());
  loadbutton();  // while the save dialog is open
  EXPECT_EQ(dialogs.requests().size(), 1u);
  moveto(300, 300);
  // No release is ever sent. The program has to let go of the button itself when the dialog ends,
  // or it would go on seeing it held.
  press(300, 300);  // the press that closes the dialog
  steps(10);
  EXPECT_FALSE(platform::dialogopen());
  steps(1);
  EXPECT_FALSE(app->key.press);  // released by the dialog's end
}

TEST_F(filedialogs, importmidiasksforamidifile) {
  go();
  makesong();
  const std::string path = folder.path() + "/song.mid";
  {
    // The import file is made from the test song itself, so its contents are known.
    const std::vector<std::uint8_t> bytes = midicontrol::convertvebotomidi();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
  }
  // Clears the song, so that the pitch 64 found at the end can only come from the imported file.
  click(500, 50);  // NEW SONG
  control::changetab(control::MENUTAB_ADVANCED);
  control::musicplaying = true;
  dialogs.answerpath(path);
  click(670, 150);                      // IMPORT .mid
  EXPECT_FALSE(control::musicplaying);  // stopped before the dialog opened
  steps(2);
  const platform::dialogrequest& r = dialogs.requests().back();
  EXPECT_EQ(r.kind, platform::dialogkind::open);
  EXPECT_EQ(r.title, "Load .mid File");
  EXPECT_EQ(r.filter.patterns, (std::vector<std::string>{"*.mid", "*.midi"}));
  // rfind from position 0 matches only at the start, so the message may go on after these words.
  EXPECT_EQ(control::message.rfind("MIDI IMPORTED", 0), 0u) << control::message;
  EXPECT_EQ(control::musicbox[0].notes[0].pitch, 64);
}

// The export list's rows, each through its save dialog: {rows clicked, title, proposed
// name, written file, its first bytes, status}.
TEST_F(filedialogs, exportlistrowssavetheirfiles) {
  const struct {
    std::vector<int> rows;  // y of each row clicked, the "> More" list after the first
    // An empty head matches any file, so for MML only the check that something was written counts.
    const char *title, *proposed, *file, *head, *status;
  } cases[] = {
      {{96}, "Save .mid File", "*.mid", "song.mid", "MThd", "SONG EXPORTED AS MIDI"},
      {{116, 76}, "Export .XM module file", "*.xm", "song.xm", "Extended Module: ", "SONG EXPORTED AS XM"},
      {{116, 96}, "Export MML music text file", "*.mml", "song.mml", "", "SONG EXPORTED AS MML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    go();
    makesong();
    dialogs.answerpath(folder.path() + "/song");
    click(670, 50);  // EXPORT...: the list opens just under the button
    for (int y : c.rows) click(640, y);
    steps(2);
    // Stops here on any other count, because the next lines read entry 0.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, c.title);
    EXPECT_EQ(dialogs.requests()[0].proposedname, c.proposed);
    const std::string written = contents(folder.path() + "/" + c.file);
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written.substr(0, std::string(c.head).size()), c.head);
    EXPECT_EQ(control::message, c.status);
    TearDown();
    SetUp();
    // The scripted dialogs keep their requests, so a new object is assigned; otherwise the second
    // row would find two requests where one is expected.
    dialogs = platform::scripteddialogs();
  }
}

// The export list's audio rows: each renders a copy of the song in the background while the
// window runs on, then asks for the file; the files hold the song in the row's format, the
// song as it stands is untouched, and a cancelled dialog leaves nothing.
TEST_F(filedialogs, audiorowsrenderinthebackgroundthenask) {
  const struct {
    std::vector<int> rows;  // y of each row clicked, the "> More" list after the first
    const char *title, *proposed, *status;
    std::vector<std::string> files;
  } cases[] = {
      {{76}, "Export .wav File", "*.wav", "SONG EXPORTED AS WAV", {"song.wav"}},
      {{116, 116}, "Export .flac File", "*.flac", "SONG EXPORTED AS FLAC", {"song.flac"}},
      {{116, 136}, "Export .ogg File", "*.ogg", "SONG EXPORTED AS OGG", {"song.ogg"}},
      {{116, 156}, "Export .mp3 File", "*.mp3", "SONG EXPORTED AS MP3", {"song.mp3"}},
      {{116, 176},
       "Export Stems as .wav Files",
       "*.wav",
       "2 STEMS EXPORTED AS WAV",
       {"song-ch1.wav", "song-ch3.wav"}},
      {{116, 196}, "Export .wav File (Exact Loop)", "*.wav", "SONG EXPORTED AS WAV", {"song.wav"}},
  };
  const auto idle = [] { return exportjob::state() == exportjob::phase::idle; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    go();
    makesong();
    const std::string song = files::makefilestring();
    const platformtest::testfolder spool;
    exportjob::spoolfolder = spool.path();
    dialogs.answerpath(folder.path() + "/song");
    click(670, 50);  // EXPORT...
    for (int y : c.rows) click(640, y);
    EXPECT_FALSE(idle()) << "rendering";
    for (int i = 0; i < 3000 && !idle(); ++i) steps(1);
    ASSERT_TRUE(idle());
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, c.title);
    EXPECT_EQ(dialogs.requests()[0].proposedname, c.proposed);
    EXPECT_EQ(control::message, c.status);
    EXPECT_EQ(folder.names(), c.files);
    EXPECT_EQ(spool.names(), std::vector<std::string>{});
    EXPECT_EQ(files::makefilestring(), song) << "the export played a copy";
    for (const auto& f : c.files) std::filesystem::remove(folder.path() + "/" + f);
    exportjob::spoolfolder.clear();
    TearDown();
    SetUp();
    dialogs = platform::scripteddialogs();
  }
}
