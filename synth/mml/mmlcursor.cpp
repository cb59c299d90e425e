#include "synth/mml/mmlcursor.h"

namespace synth {

void mmlcursor::advance() {
  if (atend()) return;
  if (text_[at_] == '\n') {
    ++place_.line;
    place_.column = 1;
  } else {
    ++place_.column;
  }
  ++at_;
}

void mmlcursor::skipspace() {
  for (;;) {
    const char c = peek();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      advance();
    } else if (c == '/' && peek(1) == '/') {
      while (!atend() && peek() != '\n') advance();
    } else if (c == '/' && peek(1) == '*') {
      const mmlplace opened = place_;
      advance();
      advance();
      while (!(peek() == '*' && peek(1) == '/')) {
        if (atend()) fail(opened, "comment not closed with */");
        advance();
      }
      advance();
      advance();
    } else {
      return;
    }
  }
}

int mmlcursor::readnumber(std::string_view what, int min, int max) {
  if (!isdigit()) failunexpected(std::string(what) + " number");
  const mmlplace start = place_;
  long long v = 0;
  bool toolarge = false;
  while (isdigit()) {
    v = v * 10 + (peek() - '0');
    if (v > max) toolarge = true, v = max;  // keeps the value bounded while the digits run on
    advance();
  }
  if (toolarge || v < min)
    fail(start, std::string(what) + " out of range " + std::to_string(min) + ".." + std::to_string(max));
  return static_cast<int>(v);
}

void mmlcursor::fail(mmlplace at, std::string message) {
  throw mmlerror{at.line, at.column, std::move(message)};
}

void mmlcursor::failunexpected(std::string_view expecting) const {
  std::string m;
  if (atend()) {
    m = "unexpected end of text";
  } else {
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
