/*
 * Moves a size by dt * 3 of its remaining gap: size 0, target 1 and dt 0.1 give 0.3.
 */
#include "util/DropGrowth.h"

#include <algorithm>
#include <cmath>

float DropGrowth::Step(float size, float target, float dt) {
  if (size > target) return size;
  float grown = size + dt * (target - size) * 3;
  return std::fabs(grown - target) <= SNAP ? target : grown;
}

oil::Vector3 DropGrowth::Scale(float size) { return {size, size, std::min(1.0f, size)}; }
