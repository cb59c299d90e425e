#pragma once
// The fields of a song text, read one after another. A song text is decimal
// integers each followed by a comma; this cursor walks it in place, so even the
// largest song is never copied into a table of fields.
#include <cstddef>
#include <string_view>

namespace files {

// The value of one field: its decimal text (sign, digits, an optional fraction)
// truncated toward zero, so "12.7" is 12 and "-3.5" is -3. Spaces, tabs and line
// breaks around the number are allowed, since hand-edited files carry them. An
// empty field or one that is not such a number reads as 0; a number past the int
// range reads as the nearest int.
int fieldvalue(std::string_view field);

class filestream {
 public:
  explicit filestream(std::string_view text) : text_(text) {}

  // Field number fi as an int; fi advances by one. Fields past the end of the
  // text read as 0. Blanks after the last comma are no field: they end the text.
  int readfilestream();

  std::size_t fi = 0;  // number of the next field, counted from 0
  // True once a field past the end of the text was asked for: the text is
  // shorter than its counts say.
  bool pastend() const { return pastend_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;  // byte offset of field fi
  bool done_ = false;   // the final field (after the last comma) has been read
  bool pastend_ = false;
};

}  // namespace files
