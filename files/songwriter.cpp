/*
 * Turns a songrecord into text through one fieldwriter, which appends to a string reserved
 * beforehand from a rough estimate. Fields go out in exactly the order readfields consumes them
 * for version 3, each list after its length, so a change of order here must be matched there.
 */
#include "files/songwriter.h"

#include <charconv>
#include <cstddef>

namespace files {

namespace {

class fieldwriter {
 public:
  explicit fieldwriter(std::string& out) : out_(out) {}
  void operator()(int v) {
    // The longest int, -2147483648, takes 11 characters, so the buffer holds any value and r needs
    // no error test.
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
    out_.push_back(',');
  }

 private:
  // Held by reference: the string must outlive the writer.
  std::string& out_;
};

// An upper bound of the text's length, so the string grows once: most fields are
// short, and the worst case only costs a few more growths.
std::size_t roughsize(const songrecord& s) {
  std::size_t fields = 16 + 6 * s.instruments.size() + 8 * s.bars.size();
  // 96 is three graph values for each of 32 steps.
  for (const auto& p : s.patterns) fields += 6 + 4 * p.notes.size() + (p.recordfilter == 1 ? 96 : 0);
  return fields * 4;
}

}  // namespace

std::string writesongtext(const songrecord& s) {
  std::string text;
  text.reserve(roughsize(s));
  fieldwriter put(text);
  put(currentversion);
  put(s.swing);
  put(s.effecttype);
  put(s.effectvalue);
  put(s.bpm);
  put(s.boxcount);
  put(s.barcount);
  put(static_cast<int>(s.instruments.size()));
  for (const auto& r : s.instruments) {
    put(r.index);
    put(r.type);
    put(r.palette);
    put(r.cutoff);
    put(r.resonance);
    put(r.volume);
  }
  put(static_cast<int>(s.patterns.size()));
  for (const auto& p : s.patterns) {
    put(p.key);
    put(p.scale);
    put(p.instr);
    put(p.palette);
    put(static_cast<int>(p.notes.size()));
    for (const auto& n : p.notes) {
      put(n.pitch);
      put(n.length);
      put(n.position);
      put(n.reserved);
    }
    put(p.recordfilter);
    if (p.recordfilter == 1) {
      for (std::size_t i = 0; i < static_cast<std::size_t>(graphsteps); ++i) {
        put(p.volumegraph[i]);
        put(p.cutoffgraph[i]);
        put(p.resonancegraph[i]);
      }
    }
  }
  put(static_cast<int>(s.bars.size()));
  put(s.loopstart);
  put(s.loopend);
  for (const auto& b : s.bars)
    for (const int cell : b) put(cell);
  return text;
}

}  // namespace files
