#pragma once
// Command-line options in the common form of the system's tools, read with getopt_long:
// "-o FILE", "-oFILE", "--output FILE", "--output=FILE", flags grouped ("-qv"), options
// and operands in any order, "--" ending the options, "-" an operand (standard input or
// output). Used by both programs. No shared state after a parse returns.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct optionspec {
  std::string_view name;   // long name without the dashes: "output"
  char shortname = 0;      // 'o', or 0 for none
  std::string_view value;  // what it takes ("FILE", "N"); empty for a flag
  std::string_view help;   // one line for the option list
};

struct commandline {
  std::vector<std::pair<std::string, std::string>> given;  // (long name, value) in order given
  std::vector<std::string> operands;                       // in order
  std::string error;  // why the line is wrong ("unknown option '--x'"); empty when fine

  bool has(std::string_view name) const;
  // The value given last for the option, or nullptr when it was not given.
  const std::string* value(std::string_view name) const;
};

// Reads args (the words after the program or command name) against the options.
commandline parsecommandline(std::span<const optionspec> options, std::span<const std::string> args);

// The option list for a --help text, one option a line, help texts aligned:
// "  -o, --output=FILE  where it goes".
std::string optionlist(std::span<const optionspec> options);

}  // namespace platform
