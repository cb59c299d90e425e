/*
 * Helpers for tests that pass files to command line programs: they look for a tool, prepare an
 * empty folder, write and read whole files as bytes, and run the tool on an input and an output
 * path.
 */
#include "tests/midi/externaltools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

bool havetool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The process id keeps test runs going at the same time apart. Asking again for the same name
// within one process empties the folder.
std::filesystem::path scratchdir(const std::string& name) {
  const auto p = std::filesystem::temp_directory_path() / ("zl_smf_" + std::to_string(getpid()) + "_" + name);
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

bool writefile(const std::filesystem::path& p, const bytevec& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A file that cannot be opened gives an empty result, just like an empty file.
bytevec readfile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return bytevec(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int runtool(const std::string& tool, const std::filesystem::path& in, const std::filesystem::path& out) {
  // Paths come from scratchdir or a package folder: no quoting needed beyond plain quotes.
  const std::string cmd = tool + " '" + in.string() + "' '" + out.string() + "' 2>/dev/null";
  const int status = std::system(cmd.c_str());
  // A tool ended by a signal gives -1; one the shell cannot find gives 127.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
