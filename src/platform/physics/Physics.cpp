/*
 * Passes each call on to the active world. With no world the switch does nothing, no pair counts
 * as ignored and rays hit nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace oil {

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::active()) w->SetIgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  PhysicsWorld* w = PhysicsWorld::active();
  return w && w->IsIgnoringCollision(a, b);
}

// RaycastAll sorts by distance, so the front hit is the nearest. All hits are still gathered and
// sorted, so this costs as much as asking for every one.
bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Camera& camera, Vector2 screenPoint, float maxDistance,
                      RaycastHit& hit) {
  return Raycast(camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), maxDistance, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  PhysicsWorld* w = PhysicsWorld::active();
  return w ? w->RaycastAll(ray, maxDistance) : std::vector<RaycastHit>{};
}

}  // namespace oil
