/*
 * Edits the song grid in place by shifting whole bars through a fixed table, with lastbar limiting
 * how far clearing, deleting and searching go. That works only while bars from lastbar upward are
 * empty, so edits keep the two in step. Copy snapshots the loop region, and paste opens room
 * through insertbar before filling it.
 */
#include "model/arrangementclass.h"

#include <algorithm>

namespace {

bool validbar(int a) { return a >= 0 && a < arrangementclass::maxbars; }
bool validchannel(int b) { return b >= 0 && b < barclass::channels; }

}  // namespace

bool barclass::isempty() const {
  return std::all_of(channel.begin(), channel.end(), [](int c) { return c == empty; });
}

arrangementclass::arrangementclass() {
  for (auto& b : bar) b.clear();
  for (auto& b : copybuffer) b.clear();
  copybuffersize = 0;
  lastbar = maxbars;  // so clear empties every bar once
  clear();
}

void arrangementclass::clear() {
  loopstart = 0;
  loopend = 1;
  currentbar = 0;
  const int used = std::clamp(lastbar, 0, maxbars);
  for (int i = 0; i < used; ++i) bar[i].clear();
  lastbar = 1;
}

void arrangementclass::addpattern(int a, int b, int t) {
  if (!validbar(a) || !validchannel(b)) return;
  bar[a].channel[b] = t;
  lastbar = std::max(lastbar, a + 1);
}

void arrangementclass::removepattern(int a, int b) {
  if (!validbar(a) || !validchannel(b)) return;
  bar[a].channel[b] = barclass::empty;
  // The length can drop by several bars: with patterns only in bars 0 and 5, emptying bar 5 takes
  // lastbar from 6 to 1.
  const int highest = std::clamp(lastbar, 0, maxbars - 1);
  lastbar = 1;
  for (int i = highest; i >= 0; --i) {
    if (!bar[i].isempty()) {
      lastbar = i + 1;
      break;
    }
  }
}

void arrangementclass::insertbar(int t) {
  if (!validbar(t)) return;
  if (!bar[maxbars - 1].isempty()) return;  // its pattern would fall off the end
  for (int i = maxbars - 1; i > t; --i) bar[i] = bar[i - 1];
  bar[t].clear();
  lastbar = std::min(lastbar + 1, maxbars);
}

void arrangementclass::deletebar(int t) {
  if (t < 0 || t >= lastbar) return;
  const int end = std::min(lastbar, maxbars);
  for (int i = t; i + 1 < end; ++i) bar[i] = bar[i + 1];
  bar[end - 1].clear();
  --lastbar;
}

void arrangementclass::copy() {
  const int first = std::clamp(loopstart, 0, maxbars);
  // A loopend below loopstart gives an empty copy, which paste ignores.
  const int last = std::clamp(loopend, first, maxbars);
  copybuffersize = std::min(last - first, copybufferbars);
  for (int k = 0; k < copybuffersize; ++k) copybuffer[k] = bar[first + k];
}

void arrangementclass::paste(int t, int patterncount) {
  const int n = std::clamp(copybuffersize, 0, copybufferbars);
  if (n == 0) return;
  if (!validbar(t) || t + n > maxbars) return;
  // The n highest bars move off the end unless they are empty (bars below t stay put).
  for (int i = std::max(t, maxbars - n); i < maxbars; ++i) {
    if (!bar[i].isempty()) return;
  }
  // The check above lets every insertbar succeed: with n 3, bars 997 to 999 are empty, and each
  // shift brings another empty one to 999.
  for (int k = 0; k < n; ++k) insertbar(t);
  for (int k = 0; k < n; ++k) {
    for (int c = 0; c < barclass::channels; ++c) {
      const int p = copybuffer[k].channel[c];
      bar[t + k].channel[c] = (p >= 0 && p < patterncount) ? p : barclass::empty;
    }
  }
  // Matters when pasting past the end: with lastbar 1, t 10 and n 2, insertbar reaches only 3, and
  // this gives 12.
  lastbar = std::max(lastbar, t + n);
}
