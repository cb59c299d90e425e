/*
 * Turns a song into an XM or MML file and reports the outcome as a status. The two handlers for a
 * chosen file stop playback, take a record of the song in control and pass it with the completed
 * path to the matching writer, then show the status they return. The writers work from the record
 * alone and build the whole output in memory before the file is written.
 */
#include "export/exportcommands.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "export/mmlsong.h"
#include "export/trackermodulexm.h"
#include "files/filecommands.h"
#include "files/songcontrol.h"
#include "model/control.h"
#include "platform/files.h"

namespace exports {

namespace {

std::string withextension(const std::string& file, std::string_view extension) {
  return files::fileHasExtension(file, extension) ? file : files::addExtensionToFile(file, extension);
}

std::string upper(std::string s) {
  // toupper is undefined for negative values, which a plain char above 127 can have, hence the
  // cast to unsigned char first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// On failure the success text is dropped and the platform's own message is passed on.
files::filestatus written(const platform::writeresult& w, std::string_view success) {
  return w.ok() ? files::filestatus::success(std::string(success)) : files::filestatus::failure(w.message);
}

files::filestatus shown(files::filestatus status) {
  control::showmessage(status.message);
  return status;
}

}  // namespace

std::string xmfilepath(const std::string& file) { return withextension(file, "xm"); }
std::string mmlfilepath(const std::string& file) { return withextension(file, "mml"); }

files::filestatus writexmfile(const files::songrecord& song, const std::string& path) {
  TrackerModuleXM module;
  // Only the last path component goes in as the name: "songs/tune.xm" gives "tune.xm".
  module.loadFromSong(song, std::filesystem::path(path).filename().string());
  std::vector<uint8_t> bytes;
  // An encoding error returns here, before anything has been written to the path.
  if (const XMWriteError e = module.writeToStream(bytes); e != XMWriteError::none) {
    return files::filestatus::failure("CANNOT EXPORT XM: " + upper(describeXMWriteError(e)));
  }
  // A song cut short still counts as a success; only the text differs.
  return written(platform::atomicwrite(path, bytes), module.barsLeftOut > 0 ? xmexportedcut : xmexported);
}

files::filestatus writemmlfile(const files::songrecord& song, const std::string& path) {
  MMLSong mml;
  mml.loadFromSong(song);
  std::string text;
  mml.writeToStream(text);
  return written(platform::atomicwrite(path, std::string_view(text)), mmlexported);
}

files::filestatus onexportxm(const std::string& file) {
  if (control::nowexporting) return files::refusedwhileexporting();
  control::stopmusic();  // the song may have been started again while the dialog was open
  return shown(writexmfile(files::capturesong(), xmfilepath(file)));
}

files::filestatus onexportmml(const std::string& file) {
  // Tested before stopmusic, so that a refused export leaves playback alone.
  if (control::nowexporting) return files::refusedwhileexporting();
  control::stopmusic();
  return shown(writemmlfile(files::capturesong(), mmlfilepath(file)));
}

}  // namespace exports
