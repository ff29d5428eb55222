#pragma once
// The physics of the pool, stepped by the engine in fixed steps. Rigidbodies and colliders
// join the world that is active when they are enabled and leave it when disabled; the world
// keeps their Box2D bodies. Each step first takes in what game code changed (fields,
// moved objects, new sizes), steps, then writes the bodies' places back to their objects.
#include <memory>
#include <vector>

#include "platform/physics/PhysicsCensus.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

class b2Body;
class b2World;

namespace oil {

class Collider;
class Rigidbody;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world made last and still alive (the engine's), or none.
  static PhysicsWorld* active() { return activeWorld; }

  // One fixed step of `dt` seconds.
  void Step(float dt);
  // Takes in moved, resized or changed objects without stepping (rays call it).
  void SyncTransforms();
  // Makes the Box2D world anew from what it holds (its contacts then lie in order): the same
  // bodies and fixtures, places, speeds, masses and flags; contacts in touch keep their
  // impulses. Steps do it on their own once most contacts are new.
  void Rebuild();
  int rebuildCount() const;

  const PhysicsSettings& settings() const;
  void SetSettings(const PhysicsSettings& s);

  // Every collider the ray enters within maxDistance, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance);
  void SetIgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool IsIgnoringCollision(const Collider& a, const Collider& b) const;

  size_t bodyCount() const;  // Box2D bodies, walls included
  PhysicsCensus census() const;
  size_t ignoredPairCount() const;

  // Called by the components themselves.
  void AddRigidbody(Rigidbody& rb);
  void RemoveRigidbody(Rigidbody& rb);
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ForgetIgnoredPairs(const Collider& c);

 private:
  struct Impl;
  void SyncBody(Rigidbody& rb);
  void SyncCollider(Collider& c);
  void WriteBack(Rigidbody& rb);
  void RefitBoundsAtRest(Rigidbody& rb);
  void RebuildIfScattered();
  static void RemakeBody(b2Body& old, b2World& into);
  void BuildFixture(Collider& c, const PlanarPose& pose);
  void DestroyFixture(Collider& c);
  void ApplyMass(Rigidbody& rb);
  template <class T>
  static void RemoveFrom(std::vector<T*>& list, T& item);

  std::unique_ptr<Impl> impl_;
  inline static PhysicsWorld* activeWorld = nullptr;
};

}  // namespace oil
