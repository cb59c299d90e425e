#pragma once
// Counts calls of the global allocation functions of this test program while armed. The
// replacement operators live in allocationcounter.cpp, the only file of the program that
// may define them.
namespace allocationcounter {

// While one exists, allocations are counted, starting from zero.
class armed {
 public:
  armed();
  ~armed();
  armed(const armed&) = delete;
  armed& operator=(const armed&) = delete;
  long count() const;  // allocations since construction
};

}  // namespace allocationcounter
