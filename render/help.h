#pragma once
// help: string and hit-test helpers and the slow animation counter shared by
// the toolkit and the frame. UI thread only.
#include <string>

class help {
 public:
  static std::string Left(const std::string& s,
                          int n = 1);  // the first n characters (all of s when shorter, none when n <= 0)
  static std::string Right(const std::string& s, int n = 1);  // the last n characters, on the same terms
  // True when (x, y) lies in the box from (left, top), w wide and h high; all four edges count as inside.
  static bool inboxw(int x, int y, int left, int top, int w, int h);
  static void updateglow();  // once per logic step: slowsine runs 0, 2 ... 62, then 0 again
  static void reset();       // back to the start-up state (tests)

  static inline int slowsine = 0;  // 0 to 62 in steps of 2; one full cycle is 32 logic steps
};
