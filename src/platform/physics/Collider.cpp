/*
 * Joins the active world when enabled and leaves the world it joined when disabled; its ignored
 * pairs are dropped only on destroy, so they outlast a disable and re-enable.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"

namespace oil {

Footprint Collider::WorldFootprint() const {
  PlanarPose pose = PlanarPose::Of(transform());
  return Footprint::InBodyFrame(Shape(), pose).Placed(pose.planePosition(), pose.planeAngle());
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::active()) w->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::active()) w->ForgetIgnoredPairs(*this);
}

}  // namespace oil
