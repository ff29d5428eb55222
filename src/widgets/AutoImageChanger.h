#pragma once
// A slide show of the object's child pictures: each shows for ChangeTerm seconds, fading in
// over the first FadeTerm seconds and out over the last, at half alpha while the parent's
// button is not interactive.
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

class AutoImageChanger : public oil::Behaviour {
 public:
  float ChangeTerm = 2.0f;
  float FadeTerm = 0.5f;

  static void Describe(oil::TypeBuilder<AutoImageChanger>& t);

  std::vector<oil::Ref<oil::GameObject>> objAnm;
  std::vector<oil::Ref<oil::CanvasGroup>> canAnm;
  int animPat = 0;
  float animCount = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  oil::Ref<oil::Button> cmpBtn;
};
