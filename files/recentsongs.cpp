#include "files/recentsongs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "model/control.h"
#include "platform/settings.h"

namespace recentsongs {

namespace {

std::string keyof(int i) { return "recent" + std::to_string(i + 1); }

}  // namespace

std::vector<std::string> list() {
  std::vector<std::string> out;
  if (control::settings == nullptr) return out;
  for (int i = 0; i < maxsongs; ++i)
    if (auto v = control::settings->get(keyof(i)); v && !v->empty()) out.push_back(*v);
  return out;
}

void add(const std::string& path) {
  if (control::settings == nullptr || path.empty()) return;
  std::error_code ec;
  std::string full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec).string();
  if (ec) full = path;
  // A name with a line break cannot be stored as one line; it is not remembered.
  if (full.find_first_of("\r\n") != std::string::npos) return;
  std::vector<std::string> songs = list();
  songs.erase(std::remove(songs.begin(), songs.end(), full), songs.end());
  songs.insert(songs.begin(), full);
  if (songs.size() > std::size_t(maxsongs)) songs.resize(std::size_t(maxsongs));
  // The list only grows (to maxsongs), so every key past it is unset already.
  for (std::size_t i = 0; i < songs.size(); ++i) control::settings->set(keyof(int(i)), songs[i]);
  const std::string problem = control::settings->flush();
  if (!problem.empty()) std::fprintf(stderr, "zavolirrum: recent songs not saved: %s\n", problem.c_str());
}

}  // namespace recentsongs
