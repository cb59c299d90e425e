#include "files/filestream.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace files {

namespace {

bool isspace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isdigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int fieldvalue(std::string_view field) {
  while (!field.empty() && isspace(field.front())) field.remove_prefix(1);
  while (!field.empty() && isspace(field.back())) field.remove_suffix(1);
  bool negative = false;
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  std::size_t i = 0;
  // Kept within one past INT_MAX's magnitude so it never overflows, however many digits follow.
  constexpr std::int64_t cap = static_cast<std::int64_t>(INT_MAX) + 1;
  std::int64_t whole = 0;
  std::size_t digits = 0;
  for (; i < field.size() && isdigit(field[i]); ++i, ++digits)
    if (whole < cap) whole = whole * 10 + (field[i] - '0');
  if (i < field.size() && field[i] == '.') {
    ++i;
    for (; i < field.size() && isdigit(field[i]); ++i) ++digits;
  }
  if (digits == 0 || i != field.size()) return 0;  // nothing numeric, or letters after the number
  if (negative) return whole >= cap ? INT_MIN : static_cast<int>(-whole);
  return whole >= cap ? INT_MAX : static_cast<int>(whole);
}

int filestream::readfilestream() {
  ++fi;
  if (done_) {
    pastend_ = true;
    return 0;
  }
  const std::size_t comma = text_.find(',', at_);
  if (comma == std::string_view::npos) {
    done_ = true;
    const std::string_view last = text_.substr(at_);
    at_ = text_.size();
    // What follows the last comma is a field only when it holds more than
    // blanks: a whole text ends with a comma, perhaps a line break after it.
    if (std::all_of(last.begin(), last.end(), isspace)) pastend_ = true;
    return fieldvalue(last);
  }
  const int v = fieldvalue(text_.substr(at_, comma - at_));
  at_ = comma + 1;
  return v;
}

}  // namespace files
