#pragma once
// Demo behaviour of the safe-area scene (Scene/SafeAreaDemo): refits the panel `panel`
// with a banner band of `bannerHeight` pixels, as a screen with an advert would, and writes
// the anchors it got into `label`.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "presentation/SafeAreaFit.h"

class SafeAreaDemo : public oil::Behaviour {
 public:
  oil::Ref<SafeAreaFit> panel;
  oil::Ref<oil::Text> label;
  float bannerHeight = 0;

  static void Describe(oil::TypeBuilder<SafeAreaDemo>& t);

 protected:
  void Start() override;
};
