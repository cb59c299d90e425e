#pragma once
// The voice catalogue: every sound an instrument slot can take, 366 rows in 13
// categories. Song files store a slot's row index, so rows never move; new rows
// could only go at the end. Built once at start-up, read-only afterwards except
// for the scratch fields (`index`, `pagenum` and the sub-list).
// Interface thread only (the step callback reads slots, not the catalogue).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class voicelistclass {
 public:
  static constexpr int catalogsize = 366;      // rows once built
  static constexpr int sublistcapacity = 256;  // the largest category has 128 rows
  static constexpr int maxnamewidth = 190;     // pixels of the normal text face

  voicelistclass();  // builds all rows (runs `init`)

  void init();  // appends every row in catalogue order; call once, on an empty catalogue
  // Appends one row. midimapping -1 gives the row's own index mod 128.
  void create(std::string_view cat, std::string_view t1, std::string_view t2, int pal, int midimapping = -1);

  // Cuts every display name, one character at a time from the end, until its
  // width (in pixels, as measured by `width`) is at most 190. Run once after the
  // font exists, before any list shows a name.
  void fixlengths(const std::function<int(std::string_view)>& width);
  // `n` cut from its end until `width` measures it at most `most` pixels: the rule by
  // which fixlengths fits the names, for any other place a name must fit.
  static std::string cuttowidth(std::string n, int most, const std::function<int(std::string_view)>& width);

  // Fills the sub-list with the names, keys, palettes and row numbers of one
  // category, in row order; empty for a category no row has.
  void makesublist(std::string_view cat);
  // Appends one sub-list entry; ignored once all 256 slots are in use.
  void add(std::string_view t1, std::string_view t2, int pal, int row = -1);

  int getfirst(std::string_view cat) const;  // lowest row of the category; 0 when none
  int getlast(std::string_view cat) const;   // highest row of the category; 0 when none
  // Lowest row whose display name equals n exactly; 0 when none. The names
  // "Marimba" and "Trumpet" occur twice and resolve to their MIDI rows (12, 56):
  // code that has a row number at hand steps and chooses by that number instead.
  int getvoice(std::string_view n) const;
  // Neighbouring row of the same category, wrapping round within it. A row
  // outside the catalogue gives 0.
  int getnext(int current) const;
  int getprevious(int current) const;

  bool isrow(int row) const { return row >= 0 && row < listsize; }
  // Kit number 1 to 3 when the row is a DRUMKIT row (key "drumkit.N"), else 0;
  // also 0 for a row outside the catalogue.
  int kitnumber(int row) const;

  // Rows, indexed by row number 0 to listsize - 1.
  std::vector<std::string> category;  // "MIDI", "CHIPTUNE", "BASS", ... "DRUMKIT"
  std::vector<std::string> name;      // display name, possibly cut by fixlengths
  std::vector<std::string> voice;     // synthesizer preset key, or "drumkit.1" to "drumkit.3"
  std::vector<int> palette;           // colour family 0 to 5, or 20 (grey)
  std::vector<int> midimap;           // General MIDI program 0 to 127 for MIDI export and import
  int listsize = 0;                   // rows so far; 366 once built

  int index = 0;    // the row most recently chosen; scratch shared by the slot operations and lists
  int pagenum = 0;  // page of the paged voice list, 15 voices to a page

  // Scratch sub-list of one category for the dropdown lists; slots
  // 0 to sublistsize - 1 are in use.
  std::array<std::string, sublistcapacity> subname;
  std::array<std::string, sublistcapacity> subvoice;
  std::array<int, sublistcapacity> subpalette{};
  std::array<int, sublistcapacity> subrow{};  // catalogue row of each entry, so a choice needs no name lookup
  int sublistsize = 0;
};
