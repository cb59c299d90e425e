#pragma once
// Uniform random numbers for the song state (the start-up voices of instrument
// slots 1 to 15, the voice a freed slot takes), behind an interface so that tests
// can fix the sequence (control::setrandomsource). One source per user; not
// shared between threads.
#include <cstdint>
#include <random>

class randomsource {
 public:
  virtual ~randomsource() = default;
  virtual double uniform() = 0;  // in [0, 1)
  // An integer in lo..hi, both included, each equally likely; lo when hi < lo.
  virtual int between(int lo, int hi) = 0;
};

// A Mersenne twister. Its numbers are computed here from the raw 32-bit output, not
// through the standard distributions, so one seed gives one sequence on every library.
class twisterrandom : public randomsource {
 public:
  explicit twisterrandom(std::uint32_t seed) : engine_(seed) {}
  double uniform() override;
  int between(int lo, int hi) override;

 private:
  std::mt19937 engine_;
};

// The program's source: seeded from the clock, so every run draws differently.
class clockrandom : public twisterrandom {
 public:
  clockrandom();
};

// The tests' source: the same seed, the same numbers.
class seededrandom : public twisterrandom {
 public:
  explicit seededrandom(std::uint32_t seed) : twisterrandom(seed) {}
};
