/*
 * Turns an argument list into named values, operands or one error text by driving getopt_long, and
 * formats the same option specs as help text. A parse builds getopt's tables, scans the words and
 * stops at the first error, keeping what it had gathered until then. Results carry the long name
 * even when the short form was typed. getopt keeps its position in globals, so two parses must not
 * overlap.
 */
#include "platform/commandline.h"

#include <getopt.h>

#include <algorithm>

namespace platform {

namespace {

std::string shortform(int c) {  // "-o"
  std::string s(2, '-');
  s[1] = char(c);
  return s;
}

}  // namespace

bool commandline::has(std::string_view name) const { return value(name) != nullptr; }

const std::string* commandline::value(std::string_view name) const {
  // Searching from the back lets the last one win: "--output=a -o b" yields b. The pointer aims
  // into given and dies when that changes.
  for (auto it = given.rbegin(); it != given.rend(); ++it)
    if (it->first == name) return &it->second;
  return nullptr;
}

commandline parsecommandline(std::span<const optionspec> options, std::span<const std::string> args) {
  // getopt_long wants a C argument vector and an option table; the index of a long option
  // comes back through `val` past the range of characters.
  constexpr int longbase = 256;
  std::vector<std::string> names;
  // The table keeps c_str() pointers into names, so a reallocation here would leave them dangling.
  names.reserve(options.size());
  std::vector<option> table;
  std::string shorts = "-:";  // '-': operands come back in place, as code 1; ':': missing values
  for (std::size_t i = 0; i < options.size(); ++i) {
    names.emplace_back(options[i].name);
    table.push_back({names.back().c_str(), options[i].value.empty() ? no_argument : required_argument,
                     nullptr, longbase + int(i)});
    if (options[i].shortname != 0) {
      shorts += options[i].shortname;
      if (!options[i].value.empty()) shorts += ':';
    }
  }
  table.push_back({nullptr, 0, nullptr, 0});

  std::vector<std::string> words;
  words.reserve(args.size() + 1);
  // getopt_long takes word 0 for the program name and starts reading at word 1.
  words.emplace_back("zavolirrum");
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  commandline out;
  const auto byshort = [&](int c) {
    return std::find_if(options.begin(), options.end(),
                        [&](const optionspec& o) { return o.shortname == c; });
  };
  opterr = 0;
  optind = 0;  // a fresh scan, whatever an earlier one left
  for (;;) {
    int index = -1;
    const int c = getopt_long(int(words.size()), argv.data(), shorts.c_str(), table.data(), &index);
    if (c == -1) break;
    const std::string word = argv[std::size_t(optind) - 1];  // the word just read
    if (c == 1) {
      out.operands.emplace_back(optarg);
    } else if (c >= longbase) {
      // A flag is stored with an empty value, so value() still returns non-null for it.
      out.given.emplace_back(options[std::size_t(c - longbase)].name, optarg ? optarg : "");
    } else if (c == ':') {
      std::string shown = word;
      // For a long option optopt holds its table code, so the abbreviation "--outp" is reported as
      // "--output".
      if (optopt >= longbase) {
        shown = "--";
        shown += names[std::size_t(optopt - longbase)];
      } else if (optopt != 0) {
        shown = shortform(optopt);
      }
      out.error = "option '" + shown + "' needs a value";
      return out;
    } else if (c == '?') {
      // An unknown long option leaves optopt at 0; "--bad=x" is then shown as "--bad".
      const std::string shown = optopt != 0 ? shortform(optopt) : word.substr(0, word.find('='));
      out.error = "unknown option '" + shown + "'";
      return out;
    } else if (const auto it = byshort(c); it != options.end()) {
      out.given.emplace_back(it->name, optarg ? optarg : "");
    }
  }
  // After "--" getopt stops; what follows is operands, whatever it looks like.
  for (std::size_t i = std::size_t(optind); i < words.size(); ++i) out.operands.push_back(words[i]);
  return out;
}

std::string optionlist(std::span<const optionspec> options) {
  std::vector<std::string> heads;
  std::size_t width = 0;
  for (const auto& o : options) {
    std::string h = "  ";
    h += o.shortname != 0 ? shortform(o.shortname) + ", --" : std::string("    --");
    h += o.name;
    if (!o.value.empty()) {
      h += '=';
      h += o.value;
    }
    // Both prefixes are 8 characters, so names line up. With "  -o, --output=FILE" (19) the
    // longest, a 12-character head gets 19 - 12 + 2 = 9 spaces.
    width = std::max(width, h.size());
    heads.push_back(std::move(h));
  }
  std::string out;
  for (std::size_t i = 0; i < options.size(); ++i) {
    out += heads[i] + std::string(width - heads[i].size() + 2, ' ');
    out += options[i].help;
    out += '\n';
  }
  return out;
}

}  // namespace platform
