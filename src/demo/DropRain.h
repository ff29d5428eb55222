#pragma once
// Demo behaviour of the engine's physics scene (Scene/PhysicsDemo): lets `count` drops fall
// into the pool one every `interval` seconds at random points of `area` (x and z of the pool
// plane), each growing from a speck to a random size by the game's growth rule. No game
// rules otherwise, only the physics.
#include <memory>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace oil {

class DropRain : public Behaviour {
 public:
  std::shared_ptr<Template> drop;
  int count = 150;
  float interval = 0.05f;
  Rect area{-2, 0, 4, 2};
  float minSize = 0.3f, maxSize = 0.6f;

  static void Describe(TypeBuilder<DropRain>& t);

 protected:
  void Update() override;

 private:
  struct Falling {
    Ref<GameObject> object;
    float size;
  };
  void Spawn();
  static void Grow(Falling& f);
  std::vector<Falling> drops_;
  float sinceLast_ = 0;
  int made_ = 0;
};

}  // namespace oil
