#pragma once
// A collider's shape in its object's local space, before the object's scale and rotation.
#include "platform/core/Vector.h"

namespace oil {

struct ColliderShape {
  bool box = false;     // a box, else a circle in the pool plane
  Vector3 center;       // local offset from the object's origin
  Vector3 size;         // full extent along each local axis (gives the height range too)
  float radius = 0;     // circle only
  int lengthAxis = -1;  // circle: local axis that does not widen it (a capsule's length), -1 none

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace oil
