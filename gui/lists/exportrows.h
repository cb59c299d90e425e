#pragma once
// The rows of the two export lists: EXPORT... opens the first, whose "> More" row
// opens the second. A row is its label, what choosing it starts and its tooltip, so
// what a row shows, does and says are written once, side by side. Interface thread only.
#include <span>

struct exportrow {
  const char* label;
  void (*choose)();  // runs after the list has closed
  const char* tip;   // what the row's tooltip says
};

// The rows of list type t (control::LIST_EXPORTS or LIST_MOREEXPORTS), top to
// bottom; empty for any other type.
std::span<const exportrow> exportrows(int t);
