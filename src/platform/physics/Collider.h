#pragma once
// Base of the colliders. A collider on an object with a Rigidbody moves with that body;
// without one it is a fixed wall. Its outline follows the object's scale every step, so a
// growing object pushes its neighbours away as it grows.
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Footprint.h"
#include "platform/physics/PlanarPose.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

class b2Body;
class b2Fixture;

namespace oil {

class PhysicsWorld;

class Collider : public Component {
 public:
  bool isTrigger = false;  // seen by rays, passed through by bodies
  Vector3 center;          // local offset from the object's origin

  // The shape in the object's local space, before scale.
  virtual ColliderShape Shape() const = 0;
  // Where it stands now, read from the transform (not from the last physics step).
  Footprint WorldFootprint() const;

  template <class T>
  static void DescribeCollider(TypeBuilder<T>& t) {
    t.Field("isTrigger", &T::isTrigger).Field("center", &T::center);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the fixed body made for a collider without a Rigidbody
  size_t index_ = 0;           // place in the world's list
  ColliderShape builtShape_;   // what the fixture was last built from
  PlanarPose builtPose_;
  bool builtTrigger_ = false;
};

}  // namespace oil
