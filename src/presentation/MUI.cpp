#include "presentation/MUI.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"

void MUI::Describe(oil::TypeBuilder<MUI>& t) {
  t.Field("TestLanguage", &MUI::TestLanguage)
      .Field("Dpi", &MUI::Dpi)
      .Field("tFrameRate", &MUI::tFrameRate);
}
OIL_REGISTER_COMPONENT(MUI)

void MUI::Awake() {
  oil::GameObject* gui = oil::GameObject::Find("CanvasGUI");
  canvasGUI = gui ? gui->GetComponent<oil::Canvas>() : nullptr;
  float w = static_cast<float>(oil::Screen::width), h = static_cast<float>(oil::Screen::height);
  safeArea = oil::Screen::safeArea;
  safeAreaViewport = {safeArea.x / w, safeArea.y / h, safeArea.width / w, safeArea.height / h};
}

void MUI::Start() {
  oil::Screen::sleepTimeout = oil::Screen::NeverSleep;
  auto fade = oil::Assets::Load<oil::Texture>("Texture/Fade/Fade");
  if (fade) fadeTexture = fade.value();
  else oil::Log::Error("Not found Texture/Fade/Fade");
  auto flash = oil::Assets::Load<oil::Texture>("Texture/Fade/FadeEdge");
  if (flash) flashTexture = flash.value();
  else oil::Log::Error("Not found Texture/Fade/FadeEdge");

  // This program has no authoring editor: the platform's density rules, the set value
  // stands in where it reports none.
  dpi = oil::Screen::dpi > 0 ? oil::Screen::dpi : Dpi;
  if (dpi == 0) dpi = oil::Screen::FallbackDpi;

  float w = static_cast<float>(oil::Screen::width), h = static_cast<float>(oil::Screen::height);
  screenInch = std::sqrt(w * w + h * h) / dpi;
  oil::Application::targetFrameRate = tFrameRate;
  aspectRatio = w / h;

  auto toast = oil::Assets::Load<oil::Template>("Menu/Toast");
  if (toast) PfToast = toast.value();
  else oil::Log::Error("Not found Menu/Toast");
}
