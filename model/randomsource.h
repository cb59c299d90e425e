#pragma once
// Uniform random numbers for the song state (the start-up voices of instrument
// slots 1 to 15, the voice a freed slot takes). Behind an interface so a test
// can put a seeded or scripted source in place (control::setrandomsource).
// Interface thread only.
#include <cstdint>
#include <random>

class randomsource {
 public:
  virtual ~randomsource() = default;
  // A number in [0, 1), every value equally likely.
  virtual double uniform() = 0;
};

// Mersenne twister; seeded from the clock unless a seed is given.
class defaultrandomsource final : public randomsource {
 public:
  defaultrandomsource();
  explicit defaultrandomsource(std::uint32_t seed) : engine(seed) {}

  double uniform() override;

 private:
  std::mt19937 engine;
};
