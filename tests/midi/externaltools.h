#pragma once
// Running the independent MIDI tools (midicsv, csvmidi) from a test.
#include <filesystem>
#include <string>

#include "tests/midi/smftestutil.h"

bool havetool(const std::string& name);
// A fresh scratch folder for one test.
std::filesystem::path scratchdir(const std::string& name);
bool writefile(const std::filesystem::path& p, const bytevec& bytes);
bytevec readfile(const std::filesystem::path& p);
// Runs `tool in out` and gives the exit status.
int runtool(const std::string& tool, const std::filesystem::path& in, const std::filesystem::path& out);
