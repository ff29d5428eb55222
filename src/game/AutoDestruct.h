#pragma once
// Removes an effect object once its particle emitter has stopped and its last particle has
// died. Burst effects rely on it: a chain ends when no burst effect is left.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class ParticleSystem;
}

class AutoDestruct : public oil::Behaviour {
 public:
  oil::Ref<oil::ParticleSystem> par;

 protected:
  void Awake() override;
  void Update() override;
};
