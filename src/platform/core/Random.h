#pragma once
// Seedable uniform random numbers; one generator for the whole program so that a run with
// the same seed repeats exactly.
#include <cstdint>

namespace oil {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform in [min, max]: both ends included.
  static float Range(float min, float max);
  // Uniform in [min, max): the upper end excluded; min when max <= min.
  static int Range(int min, int max);
  // Uniform in [0, 1].
  static float value();

 private:
  static uint32_t Next();
  inline static uint64_t state = 0x853c49e6748fea9bULL;
};

}  // namespace oil
