#pragma once
// The songs loaded or saved last, newest first, kept in the settings store (keys
// "recent1" to "recent8") so that the FILE tab's RECENT list offers them again at the
// next start. Interface thread only; nothing when control::settings is unset.
#include <string>
#include <vector>

namespace recentsongs {

inline constexpr int maxsongs = 8;

// The stored paths, newest first; empty values are passed over.
std::vector<std::string> list();
// Puts path (made absolute, links resolved) first, removing it further down and cutting
// the list to maxsongs, and writes the store.
void add(const std::string& path);

}  // namespace recentsongs
