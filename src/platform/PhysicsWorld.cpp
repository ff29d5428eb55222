#include "platform/PhysicsWorld.h"

namespace oil {

// Nothing simulates yet: rigid bodies arrive with the physics module.
void PhysicsWorld::Step(float) {}

}  // namespace oil
