#pragma once
// Shows one of two graphics and captions by the state of the switch on its object:
// graphicOn and textOn while it is on, graphicOff and textOff while it is off. The texts are
// text keys, or plain texts where no such key exists.
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class ToggleImage : public oil::Behaviour {
 public:
  oil::Ref<oil::Graphic> graphicOff, graphicOn;
  oil::Ref<oil::Text> cmpTxt;
  std::string textOff, textOn;

  static void Describe(oil::TypeBuilder<ToggleImage>& t);

  void Apply(bool v);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  oil::Ref<oil::Toggle> toggle_;
  int listener_ = 0;
};
