#pragma once
// A box of `size` times the object's scale; the pool plane sees the rectangle spanned by
// its two most level axes.
#include "platform/physics/Collider.h"

namespace oil {

class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one();

  static void Describe(TypeBuilder<BoxCollider>& t);
  ColliderShape Shape() const override;
};

}  // namespace oil
