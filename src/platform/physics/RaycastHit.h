#pragma once
// What a ray met: the collider, where and how far along the ray.
#include "platform/core/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace oil {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  float distance = 0;

  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

}  // namespace oil
