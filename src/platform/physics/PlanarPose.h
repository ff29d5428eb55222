#pragma once
// Where an object stands as the pool's physics sees it. The pool plane is world x-z, mapped
// onto the physics plane as (x, z). The world rotation splits into the turn about the vertical
// axis (the Euler y, applied last) and the rest, the tilt (Euler x and z), which together with
// the scale shapes the colliders.
#include "platform/core/Vector.h"
#include "platform/scene/Transform.h"

namespace oil {

struct PlanarPose {
  Vector3 position;
  float yaw = 0;  // degrees about world y
  Vector2 tilt;   // Euler x and z, degrees
  Vector3 scale = Vector3::one();

  // Roots read their local values as they stand; children go through their parents.
  // Inline: every step reads every body's and collider's pose.
  static PlanarPose Of(const Transform& t) {
    if (t.parent()) return OfChild(t);
    Vector3 e = t.localEulerAngles();
    return {t.localPosition(), e.y, {e.x, e.z}, t.localScale()};
  }

  Vector2 planePosition() const { return {position.x, position.z}; }
  // Counter-clockwise angle in the physics plane; a positive yaw turns the other way.
  float planeAngle() const;
  static float YawFromPlaneAngle(float radians);

 private:
  static PlanarPose OfChild(const Transform& t);
};

}  // namespace oil
