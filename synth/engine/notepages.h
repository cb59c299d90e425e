#pragma once
// Which pool slot each sounding note lives in. The pool is cut into pages of `pagenotes`
// neighbouring notes, and a mix part takes its notes from pages of its own, so the notes one
// thread renders lie together in memory, apart from those the other threads write (notes of
// several parts side by side bounce their cache lines, and what the prefetcher reads ahead,
// between the cores, which cost a third of the work on two threads). A page goes back to the
// common stock when its last note ends; a part that finds no page left borrows a free slot in
// another part's page, so `capacity` notes always fit.
//
// Everything is allocated by the constructor. The slot a note gets never shows in the sound.
#include <cstdint>
#include <vector>

namespace synth::engine {

class notepages {
 public:
  static constexpr int pagenotes = 16;

  notepages(int capacity, int parts);  // capacity: notes in use at most; parts: 1..mixparts

  int slots() const { return int(used_.size()) * pagenotes; }  // the pool size this needs
  // A free slot, from one of `part`'s pages when it has room. Always one while fewer than
  // `capacity` slots are in use.
  int take(int part);
  void give(int slot);  // the slot is free again
  int inuse() const { return inuse_; }

 private:
  static constexpr std::uint32_t full = (1u << pagenotes) - 1;
  std::vector<std::uint32_t> used_;      // per page: a bit per slot in use
  std::vector<int> owner_;               // per page: the part it belongs to, -1 in the stock
  std::vector<std::vector<int>> pages_;  // per part: its pages, in the order taken
  std::vector<int> stock_;               // pages of no part, the next to give at the back
  int inuse_ = 0;
};

}  // namespace synth::engine
