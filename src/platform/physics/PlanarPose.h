#pragma once
// Where an object stands as the pool's physics sees it. The pool plane is world x-z, mapped
// onto the physics plane as (x, z). The world rotation splits into the turn about the vertical
// axis (the Euler y, applied last) and the rest, the tilt (Euler x and z), which together with
// the scale shapes the colliders.
#include "platform/core/Vector.h"

namespace oil {

class Transform;

struct PlanarPose {
  Vector3 position;
  float yaw = 0;  // degrees about world y
  Vector2 tilt;   // Euler x and z, degrees
  Vector3 scale = Vector3::one();

  // Roots read their local values as they stand; children go through their parents.
  static PlanarPose Of(const Transform& t);

  Vector2 planePosition() const { return {position.x, position.z}; }
  // Counter-clockwise angle in the physics plane; a positive yaw turns the other way.
  float planeAngle() const;
  static float YawFromPlaneAngle(float radians);
};

}  // namespace oil
