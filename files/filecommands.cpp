/*
 * Turns a path into a finished save or load and a status message. Saving makes the text of the
 * current song and hands it to an atomic write; loading parses into a separate songrecord and
 * applies it only when the whole read succeeded. Both turn back first while an export runs, and
 * both show the same message they return.
 */
#include "files/filecommands.h"

#include <algorithm>
#include <filesystem>

#include "files/recentsongs.h"
#include "files/songcontrol.h"
#include "files/songreader.h"
#include "files/songtext.h"
#include "model/control.h"
#include "model/history/history.h"
#include "platform/files.h"

namespace files {

namespace {

constexpr std::string_view songextension = "vebo";

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool fileHasExtension(std::string_view file, std::string_view extension) {
  // path::extension leaves out a leading dot (".vebo" is a name) and keeps a lone trailing one.
  const std::string ext = std::filesystem::path(file).extension().string();
  // "tune" gives an empty extension and "tune." gives just "."; both stop here, which also keeps
  // substr(1) from throwing on an empty string.
  if (ext.size() < 2) return false;
  const std::string_view have = std::string_view(ext).substr(1);
  // The four-iterator form compares lengths too, so "veb" does not match "vebo".
  return std::equal(have.begin(), have.end(), extension.begin(), extension.end(),
                    [](char a, char b) { return lower(a) == b; });
}

std::string addExtensionToFile(std::string_view file, std::string_view extension) {
  std::string out(file);
  out += '.';
  out += extension;
  return out;
}

filestatus refusedwhileexporting() {
  control::showmessage(control::exportingmessage);
  return filestatus::failure(std::string(control::exportingmessage));
}

std::string songfilepath(const std::string& file) {
  return fileHasExtension(file, songextension) ? file : addExtensionToFile(file, songextension);
}

filestatus onsavevebo(const std::string& file) {
  if (control::nowexporting) return refusedwhileexporting();
  const platform::writeresult w = platform::atomicwrite(songfilepath(file), makefilestring());
  const filestatus status = w.ok() ? filestatus::success("SONG SAVED") : filestatus::failure(w.message);
  // History and the recent list hear only of a completed write, and under the path with its
  // extension added, not the name as chosen.
  if (status.ok) {
    history::marksaved(songfilepath(file));
    recentsongs::add(songfilepath(file));
  }
  control::showmessage(status.message);
  return status;
}

filestatus readsongfile(const std::string& path, songrecord& out) {
  const platform::readresult r = platform::readwholefile(path, maxsongfilebytes);
  if (!r.ok()) return filestatus::failure(r.message);
  // The view borrows r's bytes, so it is valid only until this function returns.
  return readsongtext(std::string_view(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size()), out);
}

filestatus invokevebo(const std::string& t) {
  if (control::nowexporting) return refusedwhileexporting();
  songrecord song;
  filestatus status = readsongfile(t, song);
  if (status.ok) {
    // Reached only with a fully parsed song. The two history calls must enclose applysong, so that
    // the replacement is recorded as one step.
    history::beginreplace("LOAD SONG");
    applysong(song);
    history::commitreplace(t, true);
    recentsongs::add(t);
    // The synthesizer starts again with no sequence data, as at start-up, so its step
    // callback restarts; whether the song plays is left as it was.
    control::restartstreaming();
    status = filestatus::success(loadedmessage(status));
  }
  control::showmessage(status.message);
  return status;
}

filestatus onloadvebo(const std::string& file) { return invokevebo(file); }

void installfilehooks() {
  control::loadinvokefile = [](const std::string& path) { invokevebo(path); };
}

}  // namespace files
