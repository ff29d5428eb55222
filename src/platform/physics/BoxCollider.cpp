/*
 * Describes the box's fields for the registry and reports them as an unscaled box shape.
 */
#include "platform/physics/BoxCollider.h"

namespace oil {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  DescribeCollider(t);
  t.Field("size", &BoxCollider::size);
}
OIL_REGISTER_COMPONENT(BoxCollider)

ColliderShape BoxCollider::Shape() const { return {true, center, size, 0, -1}; }

}  // namespace oil
