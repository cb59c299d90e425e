#pragma once
// Running zavolirrum-cli as a user does, for the tool tests: a fresh folder per test, the
// tool's exit status and both output streams, and little-endian fields of written files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace clirun {

namespace fs = std::filesystem;

class folder {
 public:
  folder() {
    std::string name = (fs::temp_directory_path() / "zltools-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string file(const std::string& name, const std::string& contents) const {
    const std::string p = (path_ / name).string();
    std::ofstream(p, std::ios::binary) << contents;
    return p;
  }
  std::string at(const std::string& name) const { return (path_ / name).string(); }
  // The names in the folder, sorted (hidden ones included).
  std::vector<std::string> names() const { return listing(path_.string()); }
  // The same for any folder; empty when it is not there.
  static std::vector<std::string> listing(const std::string& path) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(path, ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  fs::path path_;
};

struct runresult {
  int status = -1;
  std::string out, err;
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the tool with `args` (each quoted) under `env`, capturing both streams.
inline runresult cli(const folder& f, const std::string& args, const std::string& env = "") {
  const std::string out = f.at("stdout.txt"), err = f.at("stderr.txt");
  const std::string cmd = env + " '" ZL_CLI "' " + args + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(cmd.c_str());
  runresult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

inline std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint32_t(std::uint8_t(b[at + std::size_t(i)])) << (8 * i);
  return v;
}

// Version 2: swing -4, tempo 130, a piano (row 0) and the first drum kit, one
// pattern for each, filter recording on the drum pattern (16 steps), two bars.
inline std::string version2song() {
  std::string s =
      "2,-4,130,16,4,2,0,0,0,100,2,180,363,1,20,64,5,90,2,3,1,0,0,1,48,4,0,0,0,0,0,1,20,1,0,1,0,0,1,";
  for (int i = 0; i < 16; ++i) s += "256,128,0,";
  return s + "2,0,2,0,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,1,";
}

}  // namespace clirun
