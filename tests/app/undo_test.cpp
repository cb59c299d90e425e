// Undo, redo, the save keys and the window title, through the real input step.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/filecommands.h"
#include "model/history/history.h"
#include "tests/app/appfixture.h"

namespace {

// Drives undo, redo and save with key codes and clicks sent through the app's steps, then checks
// the notes of pattern 0, the status message and the window title. A star before the song's name
// marks a song that differs from its saved or starting state.
constexpr int keycontrol = 17, keyshift = 16, keys = 83, keyy = 89, keyz = 90;
constexpr int gridx = 300, gridy = 450;  // a cell of the pattern editor at 768 x 560

class undokeys : public appfixture {
 protected:
  // The history is not part of the app object, so it is emptied here to keep one test's paints out
  // of the next test's undo.
  void TearDown() override {
    appfixture::TearDown();
    history::clear();
  }
  static int notes() { return control::musicbox[0].numnotes; }
  // Control (and Shift) with `code`, held for one step.
  void chord(int code, bool shift = false) {
    keydown(keycontrol);
    if (shift) keydown(keyshift);
    keydown(code);
    steps(1);
    keyup(code);
    if (shift) keyup(keyshift);
    keyup(keycontrol);
    // A step with the keys up lets the release be seen, so two equal chords in a row count as two
    // presses.
    steps(1);
  }
  void paint(int x) {
    click(x, gridy);
    steps(1);
  }
  std::string title() const { return window.title(); }
};

TEST_F(undokeys, paintsundoesandredoeswiththetitlefollowing) {
  startandsettle();
  EXPECT_EQ(title(), "untitled - Zavo Lirrum");
  paint(gridx);
  // 40 pixels to the right is another cell, and each paint is an undo entry of its own: one undo
  // leaves one note.
  paint(gridx + 40);
  ASSERT_EQ(notes(), 2);
  EXPECT_EQ(title(), "*untitled - Zavo Lirrum");

  chord(keyz);
  EXPECT_EQ(notes(), 1);
  EXPECT_EQ(control::message, "UNDO: PAINT NOTES");
  chord(keyz);
  EXPECT_EQ(notes(), 0);
  EXPECT_EQ(title(), "untitled - Zavo Lirrum") << "back at the song the program started with";
  chord(keyz);
  EXPECT_EQ(control::message, "NOTHING TO UNDO");

  // The undo that found nothing must leave the redo entries alone. Shift+Z and Y both walk the
  // same list.
  chord(keyz, true);
  EXPECT_EQ(notes(), 1);
  EXPECT_EQ(control::message, "REDO: PAINT NOTES");
  chord(keyy);
  EXPECT_EQ(notes(), 2);
  chord(keyy);
  EXPECT_EQ(control::message, "NOTHING TO REDO");
}

TEST_F(undokeys, ctrlssavestothesongsownfileanddoesnotscroll) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zlundo-" + std::to_string(::getpid()) + ".vebo")).string();
  // An empty song is saved first, so that the app has a file to open and Control+S a path to write
  // to.
  control::reset();
  ASSERT_TRUE(files::onsavevebo(path).ok);
  startandsettle(path);
  const std::string name = std::filesystem::path(path).filename().string();
  EXPECT_EQ(title(), name + " - Zavo Lirrum");
  paint(gridx);
  EXPECT_EQ(title(), "*" + name + " - Zavo Lirrum");
  const int view = control::musicbox[0].start;

  chord(keys);
  EXPECT_EQ(control::message, "SONG SAVED");
  EXPECT_EQ(title(), name + " - Zavo Lirrum");
  EXPECT_EQ(control::musicbox[0].start, view) << "S with Control held is no scrolling key";

  // Memory is emptied before loading, so the note counted below can only come from the file.
  control::reset();
  ASSERT_TRUE(files::invokevebo(path).ok);
  EXPECT_EQ(notes(), 1) << "the saved file holds the note";
  std::filesystem::remove(path);
}

}  // namespace
