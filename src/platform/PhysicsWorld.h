#pragma once
// The physics of the pool, stepped by the engine in fixed steps.
namespace oil {

class PhysicsWorld {
 public:
  // One fixed step of `dt` seconds.
  void Step(float dt);
};

}  // namespace oil
