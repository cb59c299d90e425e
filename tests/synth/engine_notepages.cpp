// The pool's pages: each mix part's notes lie together, a page emptied goes back to the
// stock, and however the parts take and give, `capacity` notes always find a free slot.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "synth/engine/notepages.h"

namespace {

using synth::engine::notepages;
constexpr int page = notepages::pagenotes;

TEST(notepages, apartsnotesfillitsownpagesapartfromtheothers) {
  notepages pages(256, 4);
  std::vector<int> a, b;
  for (int i = 0; i < page + 3; ++i) {
    a.push_back(pages.take(0));
    b.push_back(pages.take(1));
  }
  std::set<int> apages, bpages;
  for (int s : a) apages.insert(s / page);
  for (int s : b) bpages.insert(s / page);
  EXPECT_EQ(apages.size(), 2u);  // a page and a bit, not notes strewn over many pages
  EXPECT_EQ(bpages.size(), 2u);
  for (int p : apages) EXPECT_EQ(bpages.count(p), 0u) << p;
}

TEST(notepages, anemptiedpagegoestoanotherpart) {
  notepages pages(2 * page, 2);
  std::vector<int> a;
  for (int i = 0; i < page; ++i) a.push_back(pages.take(0));
  for (int s : a) pages.give(s);
  EXPECT_EQ(pages.inuse(), 0);
  // Part 1 takes every page there is, the one part 0 gave back among them.
  std::set<int> seen;
  for (int i = 0; i < pages.slots(); ++i) seen.insert(pages.take(1) / page);
  EXPECT_EQ(seen.count(a.front() / page), 1u);
  EXPECT_EQ(pages.take(1), -1);  // every slot in use
}

TEST(notepages, capacitynotesalwaysfitwhatevertheparts) {
  // Parts take and give in an order that leaves pages partly used everywhere; while fewer
  // than `capacity` slots are in use a slot is always found, and no slot is given twice.
  constexpr int capacity = 300, parts = 16;
  notepages pages(capacity, parts);
  std::vector<std::vector<int>> held(parts);
  std::set<int> inuse;
  unsigned r = 12345;
  for (int round = 0; round < 20000; ++round) {
    r = r * 1103515245u + 12345u;
    const int part = int((r >> 8) % parts);
    const bool take = inuse.size() < capacity && ((r >> 20) % 3 != 0 || held[part].empty());
    if (take) {
      const int s = pages.take(part);
      ASSERT_GE(s, 0) << round;
      ASSERT_LT(s, pages.slots());
      ASSERT_TRUE(inuse.insert(s).second) << "slot " << s << " given twice";
      held[part].push_back(s);
    } else if (!held[part].empty()) {
      const std::size_t i = (r >> 4) % held[part].size();
      pages.give(held[part][i]);
      inuse.erase(held[part][i]);
      held[part].erase(held[part].begin() + std::ptrdiff_t(i));
    }
    ASSERT_EQ(pages.inuse(), int(inuse.size()));
  }
}

}  // namespace
