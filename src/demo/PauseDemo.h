#pragma once
// Demo behaviour of the pause scene (Scene/PauseDemo): sets the drops below `target` moving
// at `speed` in random directions, then flips the target's `pausing` every `term` seconds,
// as an animation in the scene would.
#include "game/Pausable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class PauseDemo : public oil::Behaviour {
 public:
  oil::Ref<Pausable> target;
  float speed = 3;
  float term = 2;

  static void Describe(oil::TypeBuilder<PauseDemo>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  float count_ = 0;
};
