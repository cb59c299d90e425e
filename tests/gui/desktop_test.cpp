// What the desktop hands the window: a song or MIDI file dropped on it opens as one
// undoable step; the songs loaded and saved last come back in the FILE tab's RECENT
// list after a restart; the file dialogs start in the current song's folder.
#include <SDL.h>

#include <filesystem>

#include "files/filecommands.h"
#include "files/recentsongs.h"
#include "files/songtext.h"
#include "gui/lists/listclass.h"
#include "gui/uistate.h"
#include "midi/midicontrol.h"
#include "model/history/history.h"
#include "platform/sdlevents.h"
#include "tests/gui/guifixture.h"
#include "tests/platform/testfolder.h"

namespace {

class desktop : public guifixture {
 protected:
  // A song unlike the start-up one, saved at `name` in the test's folder.
  std::string savesong(const std::string& name, int bpm) {
    control::bpm = bpm;
    control::musicbox[0].addnote(2, 60 + bpm % 12, 3);
    const std::string path = folder.path() + "/" + name;
    EXPECT_TRUE(files::onsavevebo(path).ok);
    return path;
  }
  void newsong() { click(500, 50); }
  void drop(const std::string& path) {
    window.push(platform::windowevent::dropped(path));
    steps(2);
  }
  platformtest::testfolder folder;
};

TEST_F(desktop, adroppedfileopensasoneundoablestep) {
  go();
  const std::string song = savesong("dropped song.vebo", 141);
  const std::string saved = files::makefilestring();
  midicontrol::onsavemidi(folder.path() + "/tune.MID");
  newsong();
  const std::string fresh = files::makefilestring();
  ASSERT_NE(fresh, saved);
  platformtest::writefile(folder.path() + "/junk.vebo", "not a song");

  const struct {
    const char* name;
    std::string path;
    std::string message;
    bool changes;
  } cases[] = {
      {"a song loads", song, "SONG LOADED", true},
      {"a MIDI file imports", folder.path() + "/tune.MID", "", true},
      {"a bad file leaves the song", folder.path() + "/junk.vebo", "CANNOT LOAD", false},
      {"a missing file leaves the song", folder.path() + "/gone.vebo", "NOT FOUND", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drop(c.path);
    EXPECT_NE(control::message.find(c.message), std::string::npos) << control::message;
    EXPECT_EQ(files::makefilestring() != fresh, c.changes);
    if (!c.changes) continue;
    history::stepinfo shown;
    ASSERT_TRUE(history::undo(shown));  // one step takes the whole file back
    EXPECT_EQ(files::makefilestring(), fresh);
  }
}

// The drop arrives the way SDL delivers it: an SDL_DROPFILE event on SDL's queue.
TEST(sdldrop, throughsdlseventqueue) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_Event in{};
  in.type = SDL_DROPFILE;
  in.drop.file = SDL_strdup("/home/me/a song.vebo");
  ASSERT_EQ(SDL_PushEvent(&in), 1) << SDL_GetError();
  SDL_Event out{};
  std::optional<platform::windowevent> got;
  while (SDL_PollEvent(&out) != 0) {
    if (out.type != SDL_DROPFILE) continue;
    got = platform::translate(out);
    SDL_free(out.drop.file);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->kind, platform::eventkind::dropfile);
  EXPECT_EQ(got->path, "/home/me/a song.vebo");
}

TEST_F(desktop, recentsongscomebackafterarestart) {
  go();
  control::changetab(control::MENUTAB_FILE);
  click(340, 137);  // RECENT with nothing loaded or saved yet
  EXPECT_EQ(control::message, "NO RECENT SONGS");
  std::vector<std::string> songs;
  for (int i = 0; i < 10; ++i) songs.push_back(savesong("song" + std::to_string(i) + ".vebo", 100 + i));
  drop(songs[3]);  // loading counts too, and moves it to the front
  const std::string third = files::makefilestring();

  app.reset();  // the next run, on the same settings store
  start();
  steps(8);
  const std::vector<std::string> want = {songs[3], songs[9], songs[8], songs[7],
                                         songs[6], songs[5], songs[4], songs[2]};
  EXPECT_EQ(recentsongs::list(), want);
  newsong();
  control::changetab(control::MENUTAB_FILE);
  click(340, 137);
  ASSERT_TRUE(uistate::list.active);
  ASSERT_EQ(uistate::list.numitems, 8);
  EXPECT_EQ(uistate::list.item[0], "song3.vebo");
  click(uistate::list.x + 20, uistate::list.y + gfx::linesize / 2);  // the first row
  EXPECT_EQ(control::message, "SONG LOADED");
  EXPECT_EQ(files::makefilestring(), third);
}

TEST_F(desktop, dialogsstartinthesongsfolder) {
  go();
  dialogs.answercancel();
  click(500, 100);  // LOAD: no song file yet, the desktop
  steps(2);
  ASSERT_FALSE(dialogs.requests().empty());
  EXPECT_EQ(dialogs.requests().back().folder, "");
  std::filesystem::create_directory(folder.path() + "/album");
  const std::string song = savesong("album/track.vebo", 120);
  dialogs.answercancel();
  click(670, 100);  // SAVE
  steps(2);
  EXPECT_EQ(dialogs.requests().back().folder, folder.path() + "/album");
}

}  // namespace
