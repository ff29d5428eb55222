#pragma once
// What a ray met: the collider, where and how far along the ray.
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace oil {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  float distance = 0;

  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

}  // namespace oil
