/*
 * Reports the sphere as a cube of side twice the radius together with the radius, so radius 0.5
 * gives sides of 1.
 */
#include "platform/physics/SphereCollider.h"

namespace oil {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
  DescribeCollider(t);
  t.Field("radius", &SphereCollider::radius);
}
OIL_REGISTER_COMPONENT(SphereCollider)

ColliderShape SphereCollider::Shape() const {
  float d = radius * 2;
  return {false, center, {d, d, d}, radius, -1};
}

}  // namespace oil
