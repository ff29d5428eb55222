#pragma once
// A capsule standing along one local axis (0 = x, 1 = y, 2 = z). The pool plane sees its
// round cross-section: a circle of `radius` times the widest horizontal scale of the other
// two axes; its length only sets how tall it is.
#include "platform/physics/Collider.h"

namespace oil {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  static void Describe(TypeBuilder<CapsuleCollider>& t);
  ColliderShape Shape() const override;
};

}  // namespace oil
