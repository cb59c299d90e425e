#pragma once
// The program headless at 768 x 560 with the help tour installed, and readers for
// the open page: its frame, its text rows, its highlight and its buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/gui/guifixture.h"

struct box {
  int x, y, w, h;
  bool operator==(const box&) const = default;
};

inline box boxof(const guibutton& b) { return {b.position.x, b.position.y, b.position.w, b.position.h}; }

// The active elements of one style, in slot order.
inline std::vector<const guibutton*> elements(const std::string& style) {
  std::vector<const guibutton*> out;
  for (int i = 0; i < guiclass::numbuttons; i++)
    if (guiclass::button[size_t(i)].active && guiclass::button[size_t(i)].style == style)
      out.push_back(&guiclass::button[size_t(i)]);
  return out;
}

// The page's push button with this caption, or nullptr.
inline const guibutton* pagebutton(const std::string& caption) {
  for (const guibutton* b : elements("normal"))
    if (b->onwindow && b->text == caption) return b;
  return nullptr;
}

// One text row of the open page: its white text and its yellow words.
struct textrow {
  std::string white;
  std::vector<std::string> yellow;
  int whitex = 0, yellowx = 0;  // left edges, for the key rows of the tips
};

class tourfixture : public guifixture {
 protected:
  // Clicks the middle of an element.
  void clickon(const guibutton& b) {
    click(b.position.x + b.position.w / 2, b.position.y + b.position.h / 2);
  }
  void clickaction(const std::string& action) {
    ASSERT_TRUE(guiclass::buttonexists(action)) << action;
    clickon(element(action));
  }
  void clickcaption(const std::string& caption) {
    const guibutton* b = pagebutton(caption);
    ASSERT_NE(b, nullptr) << caption << " on " << guiclass::helpwindow;
    clickon(*b);
  }
  // The window's close box, at the right end of its title strip.
  void closebox() {
    const guibutton& f = element("window");
    click(f.position.x + f.position.w - 10, f.position.y + 10);
  }

  // The page's text rows, counted from the top of the text (row 0).
  static std::vector<textrow> rows(int count) {
    std::vector<textrow> out(static_cast<size_t>(count));
    const int top = guiclass::windowy + 30 + guiclass::windowyoffset;
    for (const guibutton* b : elements("textlabel")) {
      if (!b->onwindow) continue;
      const int r = (b->position.y - top) / gfx::linesize;
      if (r < 0 || r >= count || (b->position.y - top) % gfx::linesize != 0) {
        ADD_FAILURE() << "label off the rows: " << b->text;
        continue;
      }
      textrow& row = out[size_t(r)];
      if (b->position.w == 18) {
        row.yellow.push_back(b->text);
        row.yellowx = b->position.x;
      } else {
        row.white += b->text;
        row.whitex = b->position.x;
      }
    }
    return out;
  }
};
