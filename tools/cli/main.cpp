// zavolirrum-cli: command-line work on songs without a window.
//   zavolirrum-cli [--help | --version]
//   zavolirrum-cli help [COMMAND]
//   zavolirrum-cli COMMAND [OPTIONS] [OPERANDS]
// Exit status: 0 done, 1 failed, 2 wrong command line.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "files/filecommands.h"
#include "files/songcontrol.h"
#include "model/control.h"
#include "platform/tempfiles.h"
#include "sound/demosong.h"
#include "tools/cli/command.h"

namespace clicommand {

// The list is a static inside the function, so it is built on the first call and is ready even
// when a static initialiser in another file asks for it before main. Adding a command may move the
// elements, so pointers from find hold only while the list stays unchanged.
std::vector<command>& all() {
  static std::vector<command> commands;
  return commands;
}

// An operand given as an empty text is returned as it is; the fallback stands in only for a
// position past the end.
std::string arguments::operand(std::size_t i, std::string fallback) const {
  return i < line_.operands.size() ? line_.operands[i] : fallback;
}

std::string arguments::text(std::string_view option, std::string fallback) const {
  const std::string* v = line_.value(option);
  return v ? *v : fallback;
}

// An option given with an empty value counts as missing. The loop looks up the option's value word
// for the message, so an option "seconds" with value "N" gives "no N given (--seconds)"; an option
// the command does not list gets the plainer text below.
std::string arguments::required(std::string_view option) const {
  const std::string* v = line_.value(option);
  if (v && !v->empty()) return *v;
  for (const auto& o : command_->options)
    if (o.name == option)
      throw usageerror{"no " + std::string(o.value) + " given (--" + std::string(option) + ")"};
  throw usageerror{"--" + std::string(option) + " is needed"};
}

// The fallback is returned without a range check, which lets a caller tell "not given" from every
// legal value: render asks for bars with fallback 0 and lowest value 1.
int arguments::integer(std::string_view option, int fallback, int low, int high) const {
  const std::string* v = line_.value(option);
  if (!v) return fallback;
  int n = 0;
  if (!toint(*v, n) || n < low || n > high)
    throw usageerror{"--" + std::string(option) + " wants a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high) + ", not '" + *v + "'"};
  return n;
}

int arguments::buffersize() const {
  const int b = integer(bufferoption.name, 2048, 2048, 8192);
  // The range alone would let 3000 through; this leaves just the three sizes named.
  if (b != 2048 && b != 4096 && b != 8192) throw usageerror{"--buffer wants 2048, 4096 or 8192"};
  return b;
}

// The whole text must be the number: "12x" stops at the x and fails, as do an empty text, a
// leading space or plus sign, and a value too large for int. After a false return `out` may
// already have changed, as "12x" leaves 12 there.
bool toint(std::string_view s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Returns exit status 1, so a command can print and leave in one statement.
int failure(std::string_view command, std::string_view file, std::string_view reason) {
  std::string line = std::string(program) + ": " + std::string(command) + ": ";
  if (!file.empty()) line += std::string(file) + ": ";
  line += std::string(reason) + "\n";
  std::fputs(line.c_str(), stderr);
  return 1;
}

bool loadsong(std::string_view command, const std::string& path, const std::string& shown,
              files::songrecord& song) {
  const files::filestatus s = files::readsongfile(path, song);
  // The comma drops the status from failure and returns false; applysong is reached only with a
  // song that was read.
  if (!s.ok) return failure(command, shown, s.message), false;
  files::applysong(song);
  return true;
}

bool preparesong(std::string_view command, const std::string& path, const std::string& shown, bool demo) {
  // Control is set up before a song is put in it. With neither demo nor path, the song that init
  // leaves stays in place.
  control::init();
  if (demo) demosong::make();
  if (path.empty()) return true;
  files::songrecord song;
  return loadsong(command, path, shown, song);
}

}  // namespace clicommand

namespace {

using clicommand::command;

constexpr platform::optionspec helpoption{"help", 'h', "", "print this help and exit"};
constexpr platform::optionspec versionoption{"version", 'V', "", "print the version and exit"};

int printversion() {
  std::printf("%.*s %s\n", int(clicommand::program.size()), clicommand::program.data(), ZL_VERSION);
  return 0;
}

void printusage(std::FILE* to) {
  std::fprintf(to,
               "usage: zavolirrum-cli COMMAND [OPTIONS] [FILE...]\n"
               "       zavolirrum-cli help COMMAND | --help | --version\n"
               "Work on songs without a window. \"-\" as a file is standard input or output.\n"
               "Exit status: 0 done, 1 failed, 2 wrong command line.\n\ncommands:\n");
  for (const auto& c : clicommand::all())
    std::fprintf(to, "  %-12.*s  %.*s\n", int(c.name.size()), c.name.data(), int(c.summary.size()),
                 c.summary.data());
}

// Works on a copy, so the parser and the help text both know the two common options while the
// command's own list stays as registered.
std::vector<platform::optionspec> optionsof(const command& c) {
  std::vector<platform::optionspec> o = c.options;
  o.push_back(helpoption);
  o.push_back(versionoption);
  return o;
}

int printhelp(const command& c) {
  const std::string text = std::string(c.usage) + "\n\noptions:\n" + platform::optionlist(optionsof(c));
  std::fputs(text.c_str(), stdout);
  return 0;
}

const command* find(std::string_view name) {
  for (const auto& c : clicommand::all())
    if (c.name == name) return &c;
  return nullptr;
}

// A wrong command line: what is wrong, and where to look.
int usage(std::string_view name, const std::string& why) {
  if (name.empty()) {
    std::fprintf(stderr, "zavolirrum-cli: %s\nTry 'zavolirrum-cli --help'.\n", why.c_str());
  } else {
    std::fprintf(stderr, "zavolirrum-cli: %.*s: %s\nTry 'zavolirrum-cli help %.*s'.\n", int(name.size()),
                 name.data(), why.c_str(), int(name.size()), name.data());
  }
  return 2;
}

int runcommand(const command& c, std::span<const std::string> rest) {
  platform::commandline line = platform::parsecommandline(optionsof(c), rest);
  // Parse errors come before --help, and --help before the operand count, so "info --help" works
  // without a song.
  if (!line.error.empty()) return usage(c.name, line.error);
  if (line.has("help")) return printhelp(c);
  if (line.has("version")) return printversion();
  const int n = int(line.operands.size());
  if (n < c.minoperands) return usage(c.name, "missing operand");
  // The operand named is the first one too many: with maxoperands 1 and two operands, it is index
  // 1.
  if (n > c.maxoperands)
    return usage(c.name, "unexpected operand '" + line.operands[std::size_t(c.maxoperands)] + "'");
  // What a killed run left goes; what this one writes goes with it should a signal end it.
  platform::guardtempfiles(platform::ourcachefolder());
  // A command may reject its options at any point in its run by throwing usageerror, which becomes
  // status 2 here.
  try {
    return c.run(clicommand::arguments(c, std::move(line)));
  } catch (const clicommand::usageerror& e) {
    return usage(c.name, e.why);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    printusage(stderr);
    return 2;
  }
  const std::string& first = args[0];
  if (first == "--help" || first == "-h") return printusage(stdout), 0;
  if (first == "--version" || first == "-V") return printversion();
  if (first == "help") {
    if (args.size() == 1) return printusage(stdout), 0;
    if (args.size() > 2) return usage("help", "unexpected operand '" + args[2] + "'");
    const command* c = find(args[1]);
    return c ? printhelp(*c) : usage("help", "unknown command '" + args[1] + "'");
  }
  // Only options placed before the command name end here; those after it are parsed by runcommand.
  if (first.starts_with("-")) return usage("", "unknown option '" + first + "'");
  const command* c = find(first);
  if (!c) return usage("", "unknown command '" + first + "'");
  // The span drops the command name and points into `args`, which lives until main returns.
  return runcommand(*c, std::span<const std::string>(args).subspan(1));
}
