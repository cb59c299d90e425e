/*
 * Chains capture to writer and reader to apply, with a songrecord carrying the song between.
 */
#include "files/songtext.h"

#include "files/songcontrol.h"
#include "files/songreader.h"
#include "files/songwriter.h"

namespace files {

std::string makefilestring() { return writesongtext(capturesong()); }

filestatus loadfilestring(std::string_view s) {
  songrecord song;
  filestatus status = readsongtext(s, song);
  // A failed read can leave song partly filled, so it must not reach applysong.
  if (!status.ok) return status;
  applysong(song);
  return filestatus::success(loadedmessage(status));
}

}  // namespace files
