#pragma once
// Filling a hook at start-up: an entry already set (a test's stand-in) stays.
template <typename F>
void fill(F& entry, F mine) {
  if (entry == nullptr) entry = mine;
}
