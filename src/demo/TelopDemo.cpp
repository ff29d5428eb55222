/*
 * Start loads the language and hands the telop to MUI, then Update keeps it moving and fires a
 * single toast when its delay is over.
 */
#include "demo/TelopDemo.h"

#include "platform/core/Time.h"
#include "presentation/MUI.h"
#include "services/Localize.h"

void TelopDemo::Describe(oil::TypeBuilder<TelopDemo>& t) {
  t.Field("telopKey", &TelopDemo::telopKey)
      .Field("telopY", &TelopDemo::telopY)
      .Field("telopHeight", &TelopDemo::telopHeight)
      .Field("telopSpeed", &TelopDemo::telopSpeed)
      .Field("telopLoop", &TelopDemo::telopLoop)
      .Field("toastKey", &TelopDemo::toastKey)
      .Field("toastDelay", &TelopDemo::toastDelay)
      .Field("toastAtPoint", &TelopDemo::toastAtPoint)
      .Field("toastPoint", &TelopDemo::toastPoint);
}
OIL_REGISTER_COMPONENT(TelopDemo)

void TelopDemo::Start() {
  // The language texts are loaded before the first GetText, which looks up the telop's text.
  Localize::LoadLanguageFile(false);
  MUI::TelopSetup(Localize::GetText(telopKey), telopY, telopHeight, telopSpeed, telopLoop);
}

void TelopDemo::Update() {
  // This stands before the early return, so the telop runs on after the toast has been shown.
  MUI::TelopUpdate();
  count_ += oil::Time::deltaTime;
  // With a delay of 0 the toast comes in the first Update.
  if (toastShown_ || count_ < toastDelay) return;
  toastShown_ = true;
  std::string mes = Localize::GetText(toastKey);
  if (toastAtPoint) MUI::ShowToast(mes, toastPoint);
  else MUI::ShowToast(mes);
}
