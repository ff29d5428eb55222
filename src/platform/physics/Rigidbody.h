#pragma once
// A body that moves in the pool plane: world x and z, and turns about the vertical axis; its
// height stays where the object is. Stepped by the physics world in fixed steps; after each
// step the object's position (x, z) and yaw follow the body, and an object moved by game code
// takes its body along (a teleport).
//
// Sleep() stops the body and zeroes its velocities, as a resting body has none; WakeUp()
// lets it move again from rest. Whoever wants a body to move on after a sleep notes its
// velocities before and sets them after waking (pausing does so).
#include "platform/core/Vector.h"
#include "platform/physics/PlanarPose.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

class b2Body;

namespace oil {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag;         // linear damping per second; new bodies take the pool's default
  float angularDrag;  // likewise for turning
  bool useGravity = true;
  bool isKinematic =
      false;  // moved only by its transform and velocity, pushes without being pushed

  Rigidbody();
  static void Describe(TypeBuilder<Rigidbody>& t);

  // World units per second; y is always 0.
  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  // Radians per second about the world axes; only y is ever non-zero.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  size_t index_ = 0;  // place in the world's list
  // Kept while there is no body, handed to it when it is made.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  bool sleeping_ = false;
  // What the body was last given, so that only changes reach it.
  float appliedMass_ = -1, appliedDrag_ = -1, appliedAngularDrag_ = -1;
  bool appliedGravity_ = true, appliedKinematic_ = false;
  bool massDirty_ = true;
  PlanarPose syncedPose_;  // the transform as the body last saw or wrote it
  Vector2 boundsAt_;       // where its broad-phase bounds were last fitted, in the plane
};

}  // namespace oil
