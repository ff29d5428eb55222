#include "platform/core/Random.h"

namespace oil {

// PCG32: small, fast and the same on every machine.
uint32_t Random::Next() {
  uint64_t old = state;
  state = old * 6364136223846793005ULL + 1442695040888963407ULL;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

void Random::InitState(uint64_t seed) {
  state = 0;
  Next();
  state += seed;
  Next();
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps, so that 0 and 1 are both reachable.
  return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

}  // namespace oil
