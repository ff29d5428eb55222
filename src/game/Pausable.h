#pragma once
// Freezes and later restores the physics and the behaviours of the subtree below its object,
// without stopping the clock: set `pausing` to pause, clear it to resume. Moving bodies are
// put to sleep with gravity off after their velocities are noted, and enabled behaviours are
// switched off; a resume gives the same bodies their velocities and gravity back and
// switches the same behaviours on. Objects in ignoreGameObjects are left alone.
//
// Only the game's own behaviours pause: the engine's drawing, sound, camera and interface
// components keep working, so a paused subtree stays on screen as it was.
#include <vector>

#include "platform/core/Vector.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The velocities of a body when it was noted.
struct RigidbodyVelocity {
  oil::Vector3 velocity;
  oil::Vector3 angularVeloccity;

  explicit RigidbodyVelocity(const oil::Rigidbody& rigidbody)
      : velocity(rigidbody.velocity()), angularVeloccity(rigidbody.angularVelocity()) {}
};

class Pausable : public oil::Behaviour {
 public:
  bool pausing = false;
  std::vector<oil::Ref<oil::GameObject>> ignoreGameObjects;

  static void Describe(oil::TypeBuilder<Pausable>& t);

  bool prevPausing = false;
  std::vector<RigidbodyVelocity> rigidbodyVelocities;
  std::vector<bool> rigidbodyUseGravity;
  std::vector<oil::Ref<oil::Rigidbody>> pausingRigidbodies;
  std::vector<oil::Ref<oil::Behaviour>> pausingMonoBehaviours;

 protected:
  void Update() override;

 private:
  void Pause();
  void Resume();
  bool IsIgnored(const oil::GameObject& object) const;
};
