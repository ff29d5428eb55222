#pragma once
// Drives the small-widgets demo scene (Scene/WidgetsDemo): shows the canvas, moves the gauge
// by the presses of its held "Minus" and "Plus" buttons, lets the switch make the `dimmed`
// buttons interactive or not, and writes each press on the status line.
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyGauge.h"

class WidgetsDemo : public oil::Behaviour {
 public:
  static constexpr int STEP = 5;  // gauge change per reported press

  oil::Ref<MyCanvas> canvas;
  oil::Ref<MyGauge> gauge;
  oil::Ref<oil::Toggle> switcher;
  std::vector<oil::Ref<oil::Button>> dimmed;
  oil::Ref<oil::Text> status;

  static void Describe(oil::TypeBuilder<WidgetsDemo>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  int presses_ = 0;
};
