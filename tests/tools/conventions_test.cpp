// The command-line conventions both programs keep: --help and --version everywhere, -o FILE
// and --output=FILE, "--" ending the options, "-" for standard input and output, folders
// refused as targets, messages as "zavolirrum-cli: COMMAND: FILE: REASON" and exit status
// 0 done, 1 failed, 2 wrong command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/clirun.h"

namespace {

using clirun::cli;
using clirun::folder;
using clirun::slurp;
using clirun::version2song;

// An empty out or err matches whatever was printed, since each string starts with and contains the
// empty one. Use it where the text does not matter; the table test adds one stricter rule for
// successful cases that expect output.
struct conventioncase {
  const char* name;
  std::string args;  // SONG, OUT and DIR stand for a song file, a file to write and a folder
  int status;
  std::string out;  // standard output starts with it
  std::string err;  // standard error holds it
};

// Each case runs in its own folder, so their order is free. The placeholders are replaced in args
// and in both expected texts, and so must not turn up by chance in the wording of a message.
const conventioncase cases[] = {
    {"version", "--version", 0, "zavolirrum-cli " ZL_VERSION "\n", ""},
    {"version short", "-V", 0, "zavolirrum-cli " ZL_VERSION "\n", ""},
    {"version of a command", "info -V", 0, "zavolirrum-cli " ZL_VERSION "\n", ""},
    {"help", "--help", 0, "usage: zavolirrum-cli COMMAND", ""},
    {"help short", "-h", 0, "usage: zavolirrum-cli COMMAND", ""},
    {"help of a command", "help export-mid", 0, "usage: zavolirrum-cli export-mid", ""},
    {"command --help", "export-mid --help", 0, "usage: zavolirrum-cli export-mid", ""},
    {"command -h after operands", "export-mid SONG -h", 0, "usage: zavolirrum-cli export-mid", ""},
    {"nothing", "", 2, "", "usage: zavolirrum-cli COMMAND"},
    {"unknown command", "frobnicate", 2, "", "zavolirrum-cli: unknown command 'frobnicate'"},
    {"help of an unknown command", "help frobnicate", 2, "", "zavolirrum-cli: help: unknown command"},
    {"unknown option", "info --loud SONG", 2, "", "zavolirrum-cli: info: unknown option '--loud'\nTry "},
    {"value missing", "export-mid SONG --output", 2, "",
     "zavolirrum-cli: export-mid: option '--output' needs"},
    {"number expected", "render --demo --bars many -o OUT", 2, "", "zavolirrum-cli: render: --bars wants"},
    {"operand missing", "export-xm -o OUT", 2, "", "zavolirrum-cli: export-xm: missing operand"},
    {"output missing", "export-xm SONG", 2, "", "zavolirrum-cli: export-xm: no FILE given (--output)"},
    {"--output=FILE", "export-mid SONG --output=OUT", 0, "", ""},
    {"-oFILE", "export-mml SONG -oOUT", 0, "", ""},
    {"options before operands", "export-mid -o OUT SONG", 0, "", ""},
    {"-- ends the options", "info -- DASHSONG", 0, "version       2\n", ""},
    {"without -- a dash name is an option", "info DASHSONG", 2, "", "unknown option"},
    {"song from standard input", "info - < SONG", 0, "version       2\n", ""},
    {"MIDI to standard output", "export-mid SONG -o -", 0, "MThd", ""},
    {"MML to standard output", "export-mml SONG -o -", 0, "/** Music Macro Language", ""},
    {"XM to standard output", "export-xm SONG -o -", 0, "Extended Module: song", ""},
    {"WAV to standard output", "export-wav SONG -o -", 0, "RIFF", ""},
    {"standard input to standard output", "convert - -o - < SONG", 0, "3,", ""},
    {"MIDI from standard input", "export-mid SONG -o - | ZLCLI import-mid - -o -", 0, "3,", ""},
    {"target ending in /", "export-mid SONG -o DIR/", 1, "", "zavolirrum-cli: export-mid: DIR/: is a folder"},
    {"target that is a folder", "export-wav SONG -o DIR", 1, "",
     "zavolirrum-cli: export-wav: DIR: is a folder"},
    {"render into a folder", "render --demo -o DIR", 1, "", "zavolirrum-cli: render: DIR: is a folder"},
    {"unknown preset", "tone no.such -o OUT", 1, "", "zavolirrum-cli: tone: no preset 'no.such'"},
    {"missing song", "info NOSONG", 1, "", "zavolirrum-cli: info: NOSONG: FILE NOT FOUND"},
    {"not a song", "export-mid NOTSONG -o OUT", 1, "", "zavolirrum-cli: export-mid: NOTSONG: CANNOT LOAD"},
    {"not a song on standard input", "info - < NOTSONG", 1, "", "zavolirrum-cli: info: -: CANNOT LOAD"},
};

TEST(cliconventions, table) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const folder f;
    const std::string song = f.file("song.vebo", version2song());
    // This valid song has a name that looks like an option. The cases give it as a relative name,
    // which works because the command runs inside the folder.
    f.file("-x.vebo", version2song());
    const std::string notsong = f.file("notes.txt", "not a song at all");
    std::filesystem::create_directory(f.at("dir"));
    // The folder starts with exactly one file, so a count of one after the run shows that nothing
    // was written into it.
    f.file("dir/keep", "");
    // The order of the words matters: DASHSONG, NOTSONG and NOSONG contain SONG and must be
    // replaced before it. Were SONG first, NOTSONG would become NOT followed by the path of the
    // good song.
    const auto fill = [&](std::string s) {
      const std::pair<std::string, std::string> words[] = {
          {"DASHSONG", "-x.vebo"}, {"NOTSONG", notsong}, {"NOSONG", f.at("none.vebo")}, {"SONG", song},
          {"OUT", f.at("out")},    {"DIR", f.at("dir")}, {"ZLCLI", "'" ZL_CLI "'"},
      };
      // After a replacement the search goes on behind the inserted path, so a path that contains
      // the word itself cannot make the loop run forever.
      for (const auto& [word, path] : words)
        for (auto at = s.find(word); at != std::string::npos; at = s.find(word, at + path.size()))
          s.replace(at, word.size(), path);
      return s;
    };
    // Run inside the folder, so that a stray file named after "-" would show there.
    const auto r = cli(f, fill(c.args), "cd '" + f.at("") + "' &&");
    // For the case with a pipe, the shell reports the status of the last command, import-mid, and
    // the redirections that cli appends apply to that command too.
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_TRUE(r.out.starts_with(fill(c.out))) << r.out.substr(0, 200);
    // The expected text is filled in as well, because messages name the real path: "DIR/: is a
    // folder" is looked for with the test folder's own path in it.
    EXPECT_NE(r.err.find(fill(c.err)), std::string::npos) << r.err;
    // A successful run that prints what was asked for must leave standard error empty, or a
    // pipeline would show noise. Cases with an empty out, such as --output=FILE, are not held to
    // this.
    if (c.status == 0 && c.err.empty() && !c.out.empty()) {
      EXPECT_EQ(r.err, "");
    }
    // This catches a file named by adding an extension to "-", such as "-.mid", and a hidden
    // temporary file left behind. The song "-x.vebo" passes, as its dash is not followed by a dot.
    for (const auto& name : f.names()) EXPECT_FALSE(name.starts_with("-.") || name.starts_with(".")) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.at("dir")), {}), 1)
        << "the folder got a file";
  }
}

// The commands are taken from the tool's own help, so a new one is tested as soon as it is listed
// there.
TEST(cliconventions, everycommandhashelpandversion) {
  const folder f;
  const auto list = cli(f, "--help");
  std::vector<std::string> commands;
  // A name starts three characters after the line break, behind two blanks, and ends at the next
  // blank: "\n  info   ..." gives "info". A line indented deeper would give an empty name, so the
  // list must hold one command a line. Without "commands:" the search starts past the end and
  // finds nothing.
  for (std::size_t at = list.out.find("\n  ", list.out.find("commands:")); at != std::string::npos;
       at = list.out.find("\n  ", at + 1))
    commands.push_back(list.out.substr(at + 3, list.out.find(' ', at + 3) - at - 3));
  // This has to stop the test before the loop, which would pass without checking anything if the
  // help layout changed and no names were found.
  ASSERT_GE(commands.size(), 10u);
  for (const auto& c : commands) {
    SCOPED_TRACE(c);
    const auto help = cli(f, c + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: zavolirrum-cli " + c)) << help.out;
    EXPECT_NE(help.out.find("  -V, --version"), std::string::npos);
    // Both ways of asking must print the same text. Each run overwrites the same output file, but
    // help.out was read into a string before that and keeps its contents.
    EXPECT_EQ(cli(f, "help " + c).out, help.out);
    EXPECT_EQ(cli(f, c + " --version").out, "zavolirrum-cli " ZL_VERSION "\n");
  }
}

#ifdef ZL_GUI
// The window program prints and ends without a display, a window or a hand-over.
TEST(guicommandline, helpandversionopennowindow) {
  const folder f;
  // The texts follow the same rule as in the table above: out is a beginning, err a part, and an
  // empty one matches whatever was printed.
  const struct {
    const char* args;
    int status;
    std::string out, err;
  } gui[] = {
      {"--help", 0, "usage: zavolirrum [OPTIONS] [SONG.vebo]", ""},
      {"-h", 0, "usage: zavolirrum [OPTIONS] [SONG.vebo]", ""},
      {"--version", 0, "zavolirrum " ZL_VERSION "\n", ""},
      {"-V song.vebo", 0, "zavolirrum " ZL_VERSION "\n", ""},
      {"--frobnicate", 2, "", "zavolirrum: unknown option '--frobnicate'"},
      {"a.vebo b.vebo", 2, "", "zavolirrum: one song at a time"},
  };
  for (const auto& c : gui) {
    SCOPED_TRACE(c.args);
    const std::string out = f.at("o.txt"), err = f.at("e.txt");
    // The command is built here because cli always runs the command-line tool. Both display
    // variables are removed, so an attempt to open a window could not find a display through them,
    // and the runtime folder is the fresh test folder, which keeps a program already running in
    // the user's session out of reach.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR='" + f.at("") +
                            "' '" ZL_GUI "' " + c.args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    EXPECT_TRUE(slurp(out).starts_with(c.out)) << slurp(out);
    EXPECT_NE(slurp(err).find(c.err), std::string::npos) << slurp(err);
  }
}
#endif

}  // namespace
