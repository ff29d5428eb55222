#pragma once
// What a collider covers: a circle or a turned rectangle in the pool plane (x = world x,
// y = world z), standing upright between two heights. Colliders are these vertical
// cylinders and boxes; the physics plane sees only their outline, rays see them whole.
#include <optional>

#include "platform/core/Vector.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PlanarPose.h"
#include "platform/render/Camera.h"

namespace oil {

struct Footprint {
  bool box = false;
  Vector2 center;
  float radius = 0;  // circle
  Vector2 halfSize;  // box, along its own axes
  float angle = 0;   // box: radians, counter-clockwise in the plane
  float minY = 0, maxY = 0;

  // Relative to the object's origin, turned as the object is except for its yaw: the frame
  // of a physics body that carries the object's position and yaw.
  static Footprint InBodyFrame(const ColliderShape& shape, const PlanarPose& pose);
  // The same footprint moved to `origin` and turned by `planeAngle`.
  Footprint Placed(Vector2 origin, float planeAngle) const;
  // Distance along the ray to where it enters, if it does within maxDistance (0 if the ray
  // starts inside).
  std::optional<float> Raycast(const Ray& ray, float maxDistance) const;
};

}  // namespace oil
