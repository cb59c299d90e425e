#pragma once
// A subcommand of zavolirrum-cli. Each tools/cli/<name>.cpp defines one and
// registers it with a file-scope `const clicommand::registrar`.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/songrecord.h"

namespace clicommand {

struct command {
  std::string_view name;                          // as typed: "play-mml"
  std::string_view summary;                       // one line for the command list
  std::string_view usage;                         // the full --help text
  int (*run)(std::span<const std::string> args);  // arguments after the name; returns the exit status
};

std::vector<command>& all();  // in registration order

struct registrar {
  explicit registrar(const command& c) { all().push_back(c); }
};

// True when args holds --help or -h.
bool wantshelp(std::span<const std::string> args);
// True, with out set, when s is a whole decimal number (optional '-') that fits an int.
bool toint(std::string_view s, int& out);

// Reads the common "INPUT [-o OUTPUT]" arguments into in and out. On a stray or missing
// argument (no input; no output when needoutput) prints what is wrong and `usage` to stderr
// as "zavolirrum-cli NAME: ..." and returns false; the command then exits with status 2.
bool inputandoutput(std::span<const std::string> args, std::string_view name, std::string_view usage,
                    bool needoutput, std::string& in, std::string& out);

// Reads the song file at path into `song` and loads it into control as the program does.
// When it cannot be read or is no song, prints "zavolirrum-cli NAME: PATH: why" to stderr
// and returns false, control untouched; the command then exits with status 1.
bool loadsong(std::string_view name, const std::string& path, files::songrecord& song);

}  // namespace clicommand
