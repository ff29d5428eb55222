/*
 * Gives game code one set of velocity and sleep calls whether or not a Box2D body exists: with a
 * body they act on it, without one on the stored values. World x-z maps to Box2D x-y, and turning
 * changes sign on the way in and out.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/b2_body.h>

#include "platform/physics/PhysicsWorld.h"

namespace oil {

namespace {
// Default settings stand in while no world is active, so a Rigidbody can be constructed without
// one.
const PhysicsSettings& Pool() {
  static const PhysicsSettings none;
  return PhysicsWorld::active() ? PhysicsWorld::active()->settings() : none;
}
}  // namespace

Rigidbody::Rigidbody() : drag(Pool().drag), angularDrag(Pool().angularDrag) {}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
  t.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic);
}
OIL_REGISTER_COMPONENT(Rigidbody)

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::active()) w->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveRigidbody(*this);
}

Vector3 Rigidbody::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, 0, v.y};
}

void Rigidbody::SetVelocity(Vector3 v) {
  velocity_ = {v.x, 0, v.z};
  // Without a body, a non-zero velocity also ends a stored sleep, while a zero one leaves it as it
  // is.
  if (body_) body_->SetLinearVelocity({v.x, v.z});
  else if (velocity_.SqrMagnitude() > 0) sleeping_ = false;
}

Vector3 Rigidbody::angularVelocity() const {
  if (!body_) return angularVelocity_;
  return {0, -body_->GetAngularVelocity(), 0};
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  angularVelocity_ = {0, w.y, 0};
  if (body_) body_->SetAngularVelocity(-w.y);
  else if (w.y != 0) sleeping_ = false;
}

void Rigidbody::Sleep() {
  if (body_) {
    body_->SetAwake(false);
    return;
  }
  sleeping_ = true;
  velocity_ = {};
  angularVelocity_ = {};
}

void Rigidbody::WakeUp() {
  if (body_) body_->SetAwake(true);
  else sleeping_ = false;
}

bool Rigidbody::IsSleeping() const { return body_ ? !body_->IsAwake() : sleeping_; }

}  // namespace oil
