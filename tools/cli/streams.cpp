/*
 * Lets commands treat standard input and output as ordinary paths. For "-", inputfile copies the
 * stream into a scratch folder before the command reads it, and outputfile hands out a path there
 * that finish later copies to standard output. Other names pass straight through. The scratch
 * folder goes when its owner is destroyed, so the inputfile or outputfile must outlive each use of
 * its path.
 */
#include "tools/cli/streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "tools/cli/command.h"

namespace clicommand {

namespace {

constexpr std::size_t maxstdinbytes = 256u << 20;  // more than any song, MIDI file or MML text

// The limit is tested before the write, so `to` never gets more than `limit` bytes. A short read
// means end or error, and ferror tells which.
bool copyall(std::FILE* from, std::FILE* to, std::size_t limit, bool& toolarge) {
  std::vector<char> buf(1 << 16);
  std::size_t total = 0;
  toolarge = false;
  for (;;) {
    const std::size_t n = std::fread(buf.data(), 1, buf.size(), from);
    total += n;
    if (total > limit) {
      toolarge = true;
      return false;
    }
    if (n > 0 && std::fwrite(buf.data(), 1, n, to) != n) return false;
    if (n < buf.size()) return !std::ferror(from);
  }
}

}  // namespace

scratchfolder::~scratchfolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // The error code overload reports failure without throwing, as a destructor must not throw.
  std::filesystem::remove_all(path_, ec);
}

std::string scratchfolder::file(std::string_view name) {
  if (path_.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zavolirrum-cli-XXXXXX";
    // mkdtemp writes the real name over the X's in `pattern`. The path is stored only on success,
    // so the destructor never removes a folder that was not made.
    if (::mkdtemp(pattern.data()) == nullptr) return "";
    path_ = pattern;
  }
  return path_ + "/" + std::string(name);
}

bool inputfile::open(std::string_view command, const std::string& operand, std::string_view name) {
  shown_ = operand;
  if (operand != "-") {
    path_ = operand;
    return true;
  }
  path_ = scratch_.file(name);
  std::FILE* to = path_.empty() ? nullptr : std::fopen(path_.c_str(), "wb");
  if (to == nullptr) return failure(command, "-", std::strerror(errno)), false;
  bool toolarge = false;
  const bool copied = copyall(stdin, to, maxstdinbytes, toolarge);
  // Closing flushes the buffer, so a full disk may show only here.
  const bool closed = std::fclose(to) == 0;
  if (toolarge) return failure(command, "-", "standard input is larger than 256 MB"), false;
  if (!copied || !closed) return failure(command, "-", "cannot read standard input"), false;
  return true;
}

bool outputfile::open(std::string_view command, const std::string& target, std::string_view stem,
                      std::string_view extension) {
  tostdout_ = target == "-";
  if (tostdout_) {
    path_ = scratch_.file(std::string(stem.empty() ? "song" : stem) + "." + std::string(extension));
    if (path_.empty()) return failure(command, "-", "cannot make a temporary file"), false;
    return true;
  }
  struct stat st {};
  if (target.ends_with('/') || (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
    return failure(command, target, "is a folder, not a file name"), false;
  path_ = target;
  return true;
}

bool outputfile::finish(std::string_view command, const std::string& written) {
  if (!tostdout_) return true;
  // `written` may differ from path(), as an exporter can add its extension.
  std::FILE* from = std::fopen(written.c_str(), "rb");
  if (from == nullptr) return failure(command, "-", "the result went missing"), false;
  bool toolarge = false;
  const bool copied = copyall(from, stdout, SIZE_MAX, toolarge);
  std::fclose(from);
  if (!copied || std::fflush(stdout) != 0)
    return failure(command, "-", "cannot write standard output"), false;
  return true;
}

std::string stemof(const std::string& path) {
  if (path == "-") return "song";
  const std::string stem = std::filesystem::path(path).stem().string();
  return stem.empty() ? "song" : stem;
}

}  // namespace clicommand
