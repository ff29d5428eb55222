#include "presentation/MUI.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "util/MyAsset.h"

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
  fadeTexture = MyAsset::LoadOrLog<oil::Texture>("Texture/Fade/Fade");
  flashTexture = MyAsset::LoadOrLog<oil::Texture>("Texture/Fade/FadeEdge");

  // This program has no authoring editor: the platform's density rules, the set value
  // stands in where it reports none.
  dpi = oil::Screen::dpi > 0 ? oil::Screen::dpi : Dpi;
  if (dpi == 0) dpi = oil::Screen::FallbackDpi;

  float w = static_cast<float>(oil::Screen::width), h = static_cast<float>(oil::Screen::height);
  screenInch = std::sqrt(w * w + h * h) / dpi;
  oil::Application::targetFrameRate = tFrameRate;
  aspectRatio = w / h;

  PfToast = MyAsset::LoadOrLog<oil::Template>("Menu/Toast");
}
