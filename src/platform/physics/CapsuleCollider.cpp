/*
 * Turns radius, height and direction into an unscaled round shape with its length axis marked.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace oil {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
  DescribeCollider(t);
  t.Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}
OIL_REGISTER_COMPONENT(CapsuleCollider)

ColliderShape CapsuleCollider::Shape() const {
  int axis = std::clamp(direction, 0, 2);
  float d = radius * 2;
  Vector3 size(d, d, d);
  // A height below the diameter counts as the diameter: radius 0.5 with height 0.4 gives length 1.
  float length = std::max(height, d);
  (axis == 0 ? size.x : axis == 1 ? size.y : size.z) = length;
  return {false, center, size, radius, axis};
}

}  // namespace oil
