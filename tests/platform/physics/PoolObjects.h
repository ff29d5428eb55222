/*
 * Builds the objects that physics tests share, each placed, scaled and given its components in one
 * call. A drop's size is set through its scale, so tests can resize it later in the same way. The
 * returned pointers belong to objects in the scene and must not be used after it is cleared.
 */
#pragma once
// Small builders for physics tests: drops (round bodies) and walls (fixed boxes).
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace oil::test {

inline Rigidbody* MakeDrop(Scene& scene, Vector3 position, float diameter,
                           const char* name = "Drop") {
  GameObject* o = scene.CreateObject(name);
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale({diameter, diameter, diameter});
  auto* rb = o->AddComponent<Rigidbody>();
  o->AddComponent<SphereCollider>();
  return rb;
}

inline BoxCollider* MakeWall(Scene& scene, Vector3 position, Vector3 scale, float yaw = 0) {
  GameObject* o = scene.CreateObject("Wall");
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale(scale);
  o->transform().SetLocalEulerAngles({0, yaw, 0});
  // No Rigidbody is added, and that is what keeps the wall in place.
  return o->AddComponent<BoxCollider>();
}

}  // namespace oil::test
