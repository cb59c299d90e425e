#pragma once
// Small helpers for the MIDI file tests: bytes written by hand, files built in
// code, and a text listing of a file in the line format of the midicsv tool.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "midi/smf.h"

using bytevec = std::vector<std::uint8_t>;

// "4D 54 68 64" -> bytes; spaces and line breaks are ignored.
bytevec hexbytes(std::string_view hex);
// An MThd chunk of length 6.
bytevec smfheader(int format, int tracks, int division);
// A chunk: 4-character type, 4-byte length of body, body.
bytevec smfchunk(std::string_view type, const bytevec& body);
bytevec concat(std::initializer_list<bytevec> parts);
// A header and one MTrk chunk per body.
bytevec smfwithtracks(int format, int division, std::initializer_list<bytevec> bodies);

// A channel message event.
smfevent chan(std::int64_t tick, int status, int d1, int d2 = 0);
smfevent metaev(std::int64_t tick, int type, bytevec payload);
smfevent sysexev(std::int64_t tick, int status, bytevec payload);

// A format-1 file of three tracks touching every kind of event: meta events,
// system exclusive messages of both kinds, all seven channel commands, a
// delta time that needs 4 bytes and a track end after the last event.
smffile variedfile();

// The file as midicsv lists it, one string per record ("2, 30, Note_on_c, 0, 60, 0"),
// for the channel messages, tempo, time signature, track starts and ends and the
// header. Other meta events and system exclusive messages are not listed.
std::vector<std::string> csvlisting(const smffile& f);
// Keeps the records of a midicsv output that csvlisting writes too.
std::vector<std::string> csvcomparable(const std::string& midicsvoutput);

// One to four random edits of a file: bit flips, telling bytes, insertions,
// cuts, a shortened end and repeated stretches.
bytevec mutate(bytevec b, std::mt19937& rng);
