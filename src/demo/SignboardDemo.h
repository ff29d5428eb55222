#pragma once
// Demo behaviour of the scene "Scene/SignboardDemo": a caption slides in from above under a
// white screen fade and then pulses, and a balloon pops up with its tail on a drop that
// circles in the pool. Only signboard scripts, no game rules.
#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class Signboard;

class SignboardDemo : public oil::Behaviour {
 public:
  std::shared_ptr<oil::Texture> caption;  // the sign that slides in
  std::shared_ptr<oil::Texture> balloon;  // the balloon's picture
  oil::Color tailColor{1, 1, 1, 1};
  oil::Ref<oil::GameObject> target;  // what the balloon points at
  oil::Vector3 centre{0, 0.5f, -3};  // the target circles about it
  float radius = 2;
  float speed = 0.8f;  // radians a second

  static void Describe(oil::TypeBuilder<SignboardDemo>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  float clock_ = 0;
};
