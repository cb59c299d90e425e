#pragma once
// Running the independent module players installed from Debian (openmpt123, xmp) on a
// written module, and reading what they print and render. Shared by the writer's and the
// song export's player tests, which skip themselves when a player is missing.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "tests/trackermodule/xmtestbytes.h"

namespace xmplayers {

namespace fs = std::filesystem;

inline bool installed(const char* program) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    if (access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// A shell command line from fixed words and our own temp paths (quoted).
inline std::string commandline(std::initializer_list<std::string> words,
                               std::initializer_list<fs::path> paths) {
  std::ostringstream s;
  s << "timeout 120";
  for (const auto& w : words) s << ' ' << w;
  for (const auto& p : paths) s << " '" << p.string() << '\'';
  s << " 2>&1";
  return s.str();
}

// Runs a command line and returns its merged output; `status` gets the exit status.
inline std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  status = pclose(pipe);
  return out;
}

// The whole number that follows `label` and its padding of dots, blanks and
// a colon in a player's report ("Channels...: 8", "Channels     : 8"), or -1.
inline long numberafter(const std::string& text, const std::string& label) {
  auto at = text.find(label);
  if (at == std::string::npos) return -1;
  at += label.size();
  while (at < text.size() && (text[at] == '.' || text[at] == ' ' || text[at] == ':')) ++at;
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return -1;
  long v = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
    v = v * 10 + (text[at++] - '0');
  return v;
}

// openmpt123's "Duration...: 00:07.680" (minutes, then seconds) in seconds, or -1.
inline double durationseconds(const std::string& info) {
  const long minutes = numberafter(info, "Duration");
  const auto label = info.find("Duration");
  if (minutes < 0 || label == std::string::npos) return -1;
  const auto colon = info.find(':', label + 12);
  if (colon == std::string::npos) return -1;
  return static_cast<double>(minutes) * 60 + std::stod(info.substr(colon + 1, 6));
}

struct wavinfo {
  bool ok = false;
  int rate = 0;
  int channels = 0;
  double seconds = 0;
  double peak = 0;          // largest magnitude, 1.0 full scale
  double rms = 0;           // over the whole file, 1.0 full scale
  double quietesthalf = 0;  // rms of the quieter half of the file
  std::vector<float> mono;  // the frames, channels averaged, 1.0 full scale
};

// Reads a RIFF WAV of 16-bit PCM or 32-bit float samples.
inline wavinfo readwav(const fs::path& path) {
  wavinfo w;
  const std::string s = xmtest::readfile(path.string());
  const std::vector<uint8_t> b(s.begin(), s.end());
  if (b.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return w;
  int format = 0;
  int bits = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = s.substr(at, 4);
    auto size = static_cast<std::size_t>(xmtest::readle(b, at + 4, 4));
    const std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= b.size()) {
      format = static_cast<int>(xmtest::readle(b, body, 2));
      if (format == 0xFFFE && body + 26 <= b.size())
        format = static_cast<int>(xmtest::readle(b, body + 24, 2));
      w.channels = static_cast<int>(xmtest::readle(b, body + 2, 2));
      w.rate = static_cast<int>(xmtest::readle(b, body + 4, 4));
      bits = static_cast<int>(xmtest::readle(b, body + 14, 2));
    } else if (id == "data" && w.channels > 0) {
      size = std::min(size, b.size() - body);  // a streamed file may leave the size open
      std::vector<double> v;
      if (format == 1 && bits == 16) {
        for (std::size_t i = body; i + 2 <= body + size; i += 2)
          v.push_back(static_cast<int16_t>(xmtest::readle(b, i, 2)) / 32768.0);
      } else if (format == 3 && bits == 32) {
        for (std::size_t i = body; i + 4 <= body + size; i += 4) {
          const auto u = static_cast<uint32_t>(xmtest::readle(b, i, 4));
          float f = 0;
          std::memcpy(&f, &u, 4);
          v.push_back(f);
        }
      } else {
        return w;
      }
      double sum = 0, firsthalf = 0;
      for (std::size_t i = 0; i < v.size(); ++i) {
        w.peak = std::max(w.peak, std::fabs(v[i]));
        sum += v[i] * v[i];
        if (i < v.size() / 2) firsthalf += v[i] * v[i];
      }
      const double half = static_cast<double>(v.size()) / 2;
      w.rms = v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
      w.quietesthalf = v.empty() ? 0 : std::sqrt(std::min(firsthalf, sum - firsthalf) / half);
      w.seconds = static_cast<double>(v.size()) / w.channels / w.rate;
      const auto ch = static_cast<std::size_t>(w.channels);
      w.mono.resize(v.size() / ch);
      for (std::size_t f = 0; f < w.mono.size(); ++f) {
        double m = 0;
        for (std::size_t c = 0; c < ch; ++c) m += v[f * ch + c];
        w.mono[f] = static_cast<float>(m / static_cast<double>(ch));
      }
      w.ok = true;
      return w;
    }
    at = body + size + (size & 1);
  }
  return w;
}

// openmpt123's report of a module ("--info"); `status` gets the exit status.
inline std::string openmptinfo(const fs::path& module, int& status) {
  return run(commandline({"openmpt123", "--info"}, {module}), status);
}

// openmpt123's rendering of a module at 44100 Hz, 16 bits, beside it as MODULE.wav.
inline wavinfo openmptrender(const fs::path& module, std::string& output) {
  int status = 0;
  output = run(commandline({"openmpt123", "--quiet", "--render", "--no-float", "--samplerate", "44100",
                            "--output-type", "wav", "--force"},
                           {module}),
               status);
  if (status != 0) return {};
  fs::path wav = module;
  wav += ".wav";  // --render writes beside the module
  return readwav(wav);
}

// xmp's report of a module ("--load-only -v"); `status` gets the exit status.
inline std::string xmpinfo(const fs::path& module, int& status) {
  return run(commandline({"xmp", "--norc", "--nocmd", "--load-only", "-v"}, {module}), status);
}

// xmp's rendering of a module to `wav` (44100 Hz).
inline wavinfo xmprender(const fs::path& module, const fs::path& wav, std::string& output) {
  int status = 0;
  output = run(commandline({"xmp", "--norc", "--nocmd", "--quiet", "-o"}, {wav, module}), status);
  if (status != 0) return {};
  return readwav(wav);
}

}  // namespace xmplayers
