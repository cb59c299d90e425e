#pragma once
// A subcommand of zavolirrum-cli. Each tools/cli/<name>.cpp defines one and registers it
// with a file-scope `const clicommand::registrar`; main.cpp reads the options the command
// declares (plus --help and --version), checks the operand count and calls run. Adding a
// command is adding its file.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/songrecord.h"
#include "platform/commandline.h"

namespace clicommand {

inline constexpr std::string_view program = "zavolirrum-cli";

class arguments;

struct command {
  std::string_view name = {};     // as typed: "play-mml"
  std::string_view summary = {};  // one line for the command list
  std::string_view usage = {};    // the --help text above the option list: "usage: ..." and what it does
  std::vector<platform::optionspec> options = {};  // --help and --version are added to every command
  int minoperands = 0;                             // operands (words that are not options) it takes
  int maxoperands = 0;
  int (*run)(const arguments& args) = nullptr;  // returns the exit status: 0 done, 1 failed (2 is usage)
};

std::vector<command>& all();  // in registration order

struct registrar {
  explicit registrar(const command& c) { all().push_back(c); }
};

// Thrown by a command for a wrong command line: main prints
// "zavolirrum-cli: COMMAND: WHY" and a hint, and exits with status 2.
struct usageerror {
  std::string why;
};

// The options the --output of a command is declared with.
inline constexpr platform::optionspec outputoption{"output", 'o', "FILE",
                                                   "where the result goes (- for standard output)"};

// The synthesizer's buffer size, --buffer N: 2048, 4096 or 8192.
inline constexpr platform::optionspec bufferoption{
    "buffer", 0, "N", "synthesizer buffer size: 2048, 4096 or 8192 (default 2048)"};

// Threads an offline render uses, --threads N: 1 to 256, one per processor core when not given.
inline constexpr platform::optionspec threadsoption{
    "threads", 0, "N", "threads to render on (default: one per processor core; the sound is the same)"};

// What the command line gave a command.
class arguments {
 public:
  arguments(const command& c, platform::commandline line) : command_(&c), line_(std::move(line)) {}
  std::string_view name() const { return command_->name; }
  const std::vector<std::string>& operands() const { return line_.operands; }
  // The operand at i, or fallback when there are fewer.
  std::string operand(std::size_t i, std::string fallback = "") const;
  bool has(std::string_view option) const { return line_.has(option); }
  // The option's value, or fallback when it was not given.
  std::string text(std::string_view option, std::string fallback = "") const;
  // The option's value; a usageerror "no FILE given (--output)" when it is missing.
  std::string required(std::string_view option) const;
  // The option as a whole decimal number from low to high, fallback when not given; a
  // usageerror for anything else.
  int integer(std::string_view option, int fallback, int low, int high) const;
  // bufferoption's value, 2048 when not given; a usageerror for any other size.
  int buffersize() const;
  // threadsoption's value, 0 (one per core) when not given; a usageerror outside 1..256.
  int threads() const { return integer(threadsoption.name, 0, 1, 256); }

 private:
  const command* command_;
  platform::commandline line_;
};

// True, with out set, when s is a whole decimal number (optional '-') that fits an int.
bool toint(std::string_view s, int& out);

// Prints "zavolirrum-cli: COMMAND: FILE: REASON" (FILE left out when empty) on standard
// error and returns 1, the failure status.
int failure(std::string_view command, std::string_view file, std::string_view reason);

// Reads the song file at path (shown as `shown` in messages) into `song` and loads it into
// control as the program does. When it cannot be read or is no song, prints the failure
// and returns false, control untouched; the command then exits with status 1.
bool loadsong(std::string_view command, const std::string& path, const std::string& shown,
              files::songrecord& song);

// The song state made ready (the catalogue, the kits) and given its song: the built-in
// demo song when `demo`, the song file at path when path is not empty (as loadsong),
// else the song the program starts with. False after a failure printed.
bool preparesong(std::string_view command, const std::string& path, const std::string& shown, bool demo);

}  // namespace clicommand
