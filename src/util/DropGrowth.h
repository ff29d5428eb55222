#pragma once
// How a round drop lying in a pool grows and what shape it has: the game's oil drops and the
// engine's physics demo share one rule. A drop lies with rotation (-90, 0, 0), so local x and
// y span the pool and local z points up.
#include "platform/core/Vector.h"

class DropGrowth {
 public:
  // Growth snaps onto the target once it is this close.
  static constexpr float SNAP = 0.01f;

  // The size after dt seconds of growth from `size` towards `target`: three quarters of the
  // gap closed every half second, exactly `target` within SNAP of it. A drop never shrinks,
  // so a size above the target stays.
  static float Step(float size, float target, float dt);
  // The scale of a drop of diameter `size`: that diameter across the pool, at most 1 high.
  static oil::Vector3 Scale(float size);
};
