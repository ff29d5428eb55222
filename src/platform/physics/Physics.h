#pragma once
// Queries and switches of the active physics world, as game code calls them.
#include <vector>

#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace oil {

class Collider;

class Physics {
 public:
  // Lets two colliders pass through each other (or collide again); holds until either goes.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  // The first collider the ray enters within maxDistance: for a camera looking down, the
  // top-most one under the point. False, with `hit` untouched, when it meets none.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
  // The ray from the camera through a screen point (pixels, bottom left origin).
  static bool Raycast(const Camera& camera, Vector2 screenPoint, float maxDistance,
                      RaycastHit& hit);
  // Every collider the ray enters, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance);
};

}  // namespace oil
