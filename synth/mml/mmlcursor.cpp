/*
 * Moves through the text one byte offset at a time and turns offsets into lines and columns on
 * request. Skipping and number reading advance at_, while the fail functions leave it alone and
 * throw an mmlerror. lineof keeps a running count between calls, but fail counts afresh from the
 * start, so it can report a place behind the cursor.
 */
#include "synth/mml/mmlcursor.h"

#include <algorithm>

namespace synth {

int mmlcursor::lineof(mmlplace p) {
  const std::size_t to = std::min(p.offset, text_.size());
  // Only the text since the last call is scanned, so all calls together pass over it once.
  if (to > linecountedto_) {
    linesbefore_ += static_cast<int>(std::count(text_.begin() + linecountedto_, text_.begin() + to, '\n'));
    linecountedto_ = to;
  }
  return linesbefore_ + 1;
}

void mmlcursor::skipspace() {
  const std::size_t n = text_.size();
  std::size_t i = at_;
  while (i < n) {
    const char c = text_[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
    } else if (c == '/' && i + 1 < n && text_[i + 1] == '/') {
      const std::size_t eol = text_.find('\n', i + 2);
      // Stops on the line break itself, which the next round passes as a blank.
      i = eol == std::string_view::npos ? n : eol;
    } else if (c == '/' && i + 1 < n && text_[i + 1] == '*') {
      const std::size_t close = text_.find("*/", i + 2);
      if (close == std::string_view::npos) fail({i}, "comment not closed with */");
      i = close + 2;
    } else {
      break;
    }
  }
  at_ = i;
}

int mmlcursor::readnumber(std::string_view what, int min, int max) {
  if (!isdigit()) failunexpected(std::string(what) + " number");
  const mmlplace start = place();
  long long v = 0;
  bool toolarge = false;
  while (isdigit()) {
    v = v * 10 + (peek() - '0');
    // Without the clamp a long run of digits would overflow v. The flag remembers the excess, and
    // the error points at the first digit.
    if (v > max) toolarge = true, v = max;  // keeps the value bounded while the digits run on
    advance();
  }
  if (toolarge || v < min)
    fail(start, std::string(what) + " out of range " + std::to_string(min) + ".." + std::to_string(max));
  return static_cast<int>(v);
}

void mmlcursor::fail(mmlplace at, std::string message) const {
  const std::size_t to = std::min(at.offset, text_.size());
  const std::string_view before = text_.substr(0, to);
  const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lastbreak = before.rfind('\n');
  const std::size_t linestart = lastbreak == std::string_view::npos ? 0 : lastbreak + 1;
  throw mmlerror{line, static_cast<int>(to - linestart) + 1, std::move(message)};
}

void mmlcursor::failunexpected(std::string_view expecting) const {
  std::string m;
  if (atend()) {
    m = "unexpected end of text";
  } else {
    // Unsigned, because a byte from 0x80 up could be negative as a char and would then index hex
    // out of bounds.
    const auto c = static_cast<unsigned char>(peek());
    static constexpr char hex[] = "0123456789abcdef";
    if (c == ' ' || c == '\t')
      m = "unexpected blank";
    else if (c == '\n' || c == '\r')
      m = "unexpected line break";
    else if (c > ' ' && c < 0x7f)
      m = std::string("unexpected '") + static_cast<char>(c) + "'";
    else
      m = std::string("unexpected byte 0x") + hex[c >> 4] + hex[c & 15];
  }
  if (!expecting.empty()) m += std::string(", expected ") + std::string(expecting);
  fail(m);
}

}  // namespace synth
