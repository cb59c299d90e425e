#pragma once
// The files a command reads and writes, where "-" means standard input or output: the
// stream goes through a private temporary file, so every reader and writer of the program
// works on a path as it does for the user's files.
#include <string>
#include <string_view>

namespace clicommand {

// A folder of our own in $TMPDIR (or /tmp), removed with everything in it at the end.
class scratchfolder {
 public:
  scratchfolder() = default;
  ~scratchfolder();
  scratchfolder(const scratchfolder&) = delete;
  scratchfolder& operator=(const scratchfolder&) = delete;
  // The path of `name` inside it, the folder made on first use; empty when it cannot be.
  std::string file(std::string_view name);

 private:
  std::string path_;
};

// An input operand: a path, or "-" for standard input (read whole, up to 256 MB).
class inputfile {
 public:
  // False, after printing the failure, when standard input cannot be read.
  bool open(std::string_view command, const std::string& operand, std::string_view name = "stdin");
  const std::string& path() const { return path_; }    // what to read
  const std::string& shown() const { return shown_; }  // what to call it in messages

 private:
  scratchfolder scratch_;
  std::string path_, shown_;
};

// An output target given with -o: a path, or "-" for standard output.
class outputfile {
 public:
  // Refuses a target that is a folder or ends in '/' (before any extension is added),
  // printing the failure and returning false. For "-", the writer gets a temporary file
  // named `stem` + `extension`, copied to standard output by finish.
  bool open(std::string_view command, const std::string& target, std::string_view stem,
            std::string_view extension);
  bool tostdout() const { return tostdout_; }
  const std::string& path() const { return path_; }  // what to hand the writer
  // Standard output: copies the written file there; false, after printing the failure,
  // when that fails. A file target: true.
  bool finish(std::string_view command, const std::string& written);

 private:
  scratchfolder scratch_;
  std::string path_;
  bool tostdout_ = false;
};

// The stem of a path's file name, "song" for "-" or an empty one: "a/b/tune.vebo" -> "tune".
std::string stemof(const std::string& path);

}  // namespace clicommand
