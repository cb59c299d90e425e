#pragma once
// Reading position in an MML text: bytes, comments and blanks. Lines and columns are
// worked out only when asked for (an error, a track's first line), so the reading loop
// moves a single offset. Internal to the parser; failures are thrown as mmlerror and
// caught by parsemml.
#include <cstddef>
#include <string>
#include <string_view>

#include "synth/mml/mmlerror.h"

namespace synth {

struct mmlplace {
  std::size_t offset = 0;  // bytes from the start of the text
};

class mmlcursor {
 public:
  explicit mmlcursor(std::string_view text) : text_(text) {}

  bool atend() const { return at_ >= text_.size(); }
  // The byte `ahead` bytes on, or '\0' past the end (a NUL inside the text is refused
  // before it could be mistaken for the end).
  char peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
  bool isdigit() const { return peek() >= '0' && peek() <= '9'; }
  void advance() {
    if (!atend()) ++at_;
  }
  mmlplace place() const { return {at_}; }
  // 1-based line of a place; places asked for must not move backwards.
  int lineof(mmlplace p);

  // Passes blanks, line breaks, "// ..." to the end of the line and "/* ... */".
  void skipspace();
  // Reads decimal digits at the cursor as a value min..max; `what` names it in messages
  // ("octave"). Fails when there is no digit or the value is out of range.
  int readnumber(std::string_view what, int min, int max);

  [[noreturn]] void fail(mmlplace at, std::string message) const;
  [[noreturn]] void fail(std::string message) const { fail(place(), std::move(message)); }
  // "unexpected 'x'" for the byte at the cursor, or "unexpected end of text".
  [[noreturn]] void failunexpected(std::string_view expecting = {}) const;

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t linecountedto_ = 0;  // lineof's progress: line breaks before this offset...
  int linesbefore_ = 0;            // ...number this many
};

}  // namespace synth
