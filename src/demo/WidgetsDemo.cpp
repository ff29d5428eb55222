/*
 * Polls the switch and the canvas each frame and passes their state on to the dimmed buttons, the
 * gauge and the status text.
 */
#include "demo/WidgetsDemo.h"

#include "services/Localize.h"

void WidgetsDemo::Describe(oil::TypeBuilder<WidgetsDemo>& t) {
  t.Field("canvas", &WidgetsDemo::canvas)
      .Field("gauge", &WidgetsDemo::gauge)
      .Field("switcher", &WidgetsDemo::switcher)
      .Field("dimmed", &WidgetsDemo::dimmed)
      .Field("status", &WidgetsDemo::status);
}
OIL_REGISTER_COMPONENT(WidgetsDemo)

void WidgetsDemo::Start() {
  Localize::LoadLanguageFile(false);
  if (canvas) canvas->Display();
  if (gauge) gauge->Setup(gauge->value, gauge->max);
}

void WidgetsDemo::Update() {
  // The switch's state is written every frame, so a value set on these buttons elsewhere does not
  // last.
  if (switcher)
    for (const auto& button : dimmed)
      if (button) button->interactable = switcher->isOn();
  if (!canvas) return;
  const std::string press = canvas->GetPushButton();
  // Other buttons, and frames without a press, neither move the gauge nor count.
  if (press != "Minus" && press != "Plus") return;
  // The change is signed: Plus passes 5 and Minus -5.
  if (gauge) gauge->Damage(press == "Plus" ? STEP : -STEP);
  ++presses_;
  if (status) status->text = press + " x" + std::to_string(presses_);
}
