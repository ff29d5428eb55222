#pragma once
// A round collider: in the pool plane a circle of `radius` times the object's widest
// horizontal scale.
#include "platform/physics/Collider.h"

namespace oil {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  static void Describe(TypeBuilder<SphereCollider>& t);
  ColliderShape Shape() const override;
};

}  // namespace oil
