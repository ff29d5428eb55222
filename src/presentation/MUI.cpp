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
  ReadSafeArea();
}

void MUI::ReadSafeArea() {
  float w = static_cast<float>(oil::Screen::width), h = static_cast<float>(oil::Screen::height);
  safeArea = oil::Screen::safeArea;
  safeAreaViewport = {safeArea.x / w, safeArea.y / h, safeArea.width / w, safeArea.height / h};
}

// The density is the platform's; where it reports none, the one already in force stays.
void MUI::ReadScreenSize() {
  if (oil::Screen::dpi > 0) dpi = oil::Screen::dpi;
  if (dpi == 0) dpi = oil::Screen::FallbackDpi;
  float w = static_cast<float>(oil::Screen::width), h = static_cast<float>(oil::Screen::height);
  screenInch = std::sqrt(w * w + h * h) / dpi;
  aspectRatio = w / h;
}

void MUI::ReadScreen() {
  ReadSafeArea();
  ReadScreenSize();
}

void MUI::Start() {
  oil::Screen::sleepTimeout = oil::Screen::NeverSleep;
  fadeTexture = MyAsset::LoadOrLog<oil::Texture>("Texture/Fade/Fade");
  flashTexture = MyAsset::LoadOrLog<oil::Texture>("Texture/Fade/FadeEdge");

  // This program has no authoring editor: the platform's density rules, the set value
  // stands in where it reports none.
  dpi = Dpi;
  ReadScreenSize();
  oil::Application::targetFrameRate = tFrameRate;

  PfToast = MyAsset::LoadOrLog<oil::Template>("Menu/Toast");
}
