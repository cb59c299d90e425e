/*
 * Keeps a bit mask of used slots per page and moves whole pages between a common stock and the
 * parts. A page is either in the stock or in one part's list, and owner_ changes along with it.
 */
#include "synth/engine/notepages.h"

#include <algorithm>
#include <bit>

namespace synth::engine {

notepages::notepages(int capacity, int parts) {
  // A page per part more than the notes need: however the parts' pages are filled, slots
  // in use stay fewer than slots.
  const int pages = (std::max(capacity, 1) + pagenotes - 1) / pagenotes + parts;
  used_.assign(std::size_t(pages), 0u);
  owner_.assign(std::size_t(pages), -1);
  pages_.resize(std::size_t(parts));
  // One part may come to own all the pages, so take never has to grow a list.
  for (auto& list : pages_) list.reserve(std::size_t(pages));
  stock_.reserve(std::size_t(pages));
  for (int p = pages - 1; p >= 0; --p) stock_.push_back(p);
}

int notepages::take(int part) {
  auto slotin = [this](int page) {
    const std::uint32_t bits = used_[std::size_t(page)];
    // Lowest clear bit: bits 0b0111 on page 2 give i = 3, slot 35. Callers pass no full page, so i
    // stays below 16.
    const int i = std::countr_zero(~bits);
    used_[std::size_t(page)] = bits | (1u << i);
    ++inuse_;
    return page * pagenotes + i;
  };
  std::vector<int>& own = pages_[std::size_t(part)];
  for (const int page : own)
    if (used_[std::size_t(page)] != full) return slotin(page);
  if (!stock_.empty()) {
    const int page = stock_.back();
    stock_.pop_back();
    owner_[std::size_t(page)] = part;
    own.push_back(page);
    return slotin(page);
  }
  // Borrowing leaves owner_ alone, so give later takes the page off its owner's list, whichever
  // part's note ended last.
  for (int page = 0; page < int(used_.size()); ++page)
    if (used_[std::size_t(page)] != full) return slotin(page);
  return -1;
}

void notepages::give(int slot) {
  const int page = slot / pagenotes;
  std::uint32_t& bits = used_[std::size_t(page)];
  const std::uint32_t bit = 1u << (slot % pagenotes);
  // Giving a free slot again must not lower inuse_ twice.
  if (!(bits & bit)) return;
  bits &= ~bit;
  --inuse_;
  const int part = owner_[std::size_t(page)];
  if (bits != 0 || part < 0) return;
  std::vector<int>& own = pages_[std::size_t(part)];
  own.erase(std::find(own.begin(), own.end(), page));
  owner_[std::size_t(page)] = -1;
  stock_.push_back(page);
}

}  // namespace synth::engine
