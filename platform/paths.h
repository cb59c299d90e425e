#pragma once
// The user's folders, found the way desktop programs on this system find them (the XDG
// base directory and user directory conventions). Read-only look-ups: nothing here
// creates a folder. Any thread; they read the environment, so not while another thread
// changes it.
#include <string>

namespace platform {

// $HOME, else the home folder of the password database, else "/".
std::string homefolder();

// $XDG_CONFIG_HOME when it is an absolute path, else <home>/.config.
std::string configfolder();

// $XDG_CACHE_HOME when it is an absolute path, else <home>/.cache: where files the
// program can make again (a recording on its way to the disk) are kept.
std::string cachefolder();

// The user's desktop: XDG_DESKTOP_DIR from <config>/user-dirs.dirs when that folder
// exists, else <home>/Desktop when it exists, else the home folder. Where the native
// file dialogs open.
std::string desktopfolder();

// True when path names an existing folder (symbolic links followed).
bool isfolder(const std::string& path);

}  // namespace platform
