#pragma once
// The pseudo-random numbers that trades draw from: values from 0 up to (not
// including) 1, seeded from the time of day each time the main window loads.

#include <cstdint>
#include <random>

namespace pwedit {

class RandomSource {
 public:
  void seedFromTimeOfDay();
  void seed(std::uint64_t value) { engine_.seed(value); }
  // A value in [0, 1).
  double next();

 private:
  std::mt19937_64 engine_{0};
};

}  // namespace pwedit
