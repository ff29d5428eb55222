#pragma once
// A visual aid: darkens and half-hides an object while its rigid body sleeps, and gives its
// colours back when it wakes. `target` is the object whose renderer is tinted; none tints
// the own renderer.
#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class GameObject;
class Renderer;
class Rigidbody;
}  // namespace oil

class SleepView : public oil::Behaviour {
 public:
  oil::Ref<oil::GameObject> target;
  bool befSleep = false;  // the sleep state last acted on
  oil::Color defaultColor, defaultTintColor;
  oil::Ref<oil::Rigidbody> cmpRig;
  // The renderer whose own material copy is tinted (a copy made on first use, never the asset).
  oil::Ref<oil::Renderer> cmpRen;

  static void Describe(oil::TypeBuilder<SleepView>& t);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowSleep(bool asleep);
};
