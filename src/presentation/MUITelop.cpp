// The telop: one band across the screen in which a line of text scrolls from right to left.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/device/ScreenFollow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "presentation/MUI.h"
#include "util/Mathm.h"
#include "util/MyAsset.h"
#include "util/MyObject.h"

namespace {

float ScreenW() { return static_cast<float>(oil::Screen::width); }
float ScreenH() { return static_cast<float>(oil::Screen::height); }

// Where the text's centre stands when it is just beyond the right edge; the negative of it is
// just beyond the left edge.
float TextOffEdgeX(const oil::Text& txt) { return (txt.preferredWidth() + ScreenW()) * 0.5f + 50; }

void PutTextBeyondRightEdge(oil::Text& txt) {
  txt.transform().SetLocalPosition({TextOffEdgeX(txt), 0, 0});
}

void SetBandAlpha(float alpha) {
  if (oil::Graphic* band = MUI::graTelop.Get())
    band->color = {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
}

// Rims grow with the band, so that the text reads the same on every screen.
void FitEffectsToBand(oil::Text& txt, float bandHeight) {
  float d = bandHeight / 30;
  for (oil::Shadow* effect : txt.gameObject().GetComponents<oil::Shadow>()) {
    oil::Vector2 was = effect->effectDistance;
    if (dynamic_cast<oil::Outline*>(effect)) effect->effectDistance = {d, d};
    else effect->effectDistance = {std::copysign(d, was.x), std::copysign(d, was.y)};
  }
}

// The band across the screen at viewport height y, hgt of the screen high; the text sized to it.
void FitBandToScreen(oil::RectTransform& band, oil::Text& txt, float y, float hgt) {
  oil::Vector2 at = Mathm::GetNewGuiPos({0.5f, y});
  band.SetLocalPosition({at.x, at.y, 0});
  float bandHeight = ScreenH() * hgt;
  band.SetSizeDelta({ScreenW(), bandHeight});
  txt.fontSize = static_cast<int>(bandHeight * 0.7f);
  FitEffectsToBand(txt, bandHeight);
}

// Where the running band was set up, for laying it out again on a screen of another size.
struct TelopPlace {
  float y = 0, hgt = 0, spd = 0;
  oil::ScreenFollow follow;
};
TelopPlace telopPlace;

// Once the screen has settled at another size: the band again across it, the text where it
// was in its run across and as fast in screen widths.
void TelopFollowScreen() {
  std::optional<oil::Vector2> k = telopPlace.follow.Take();
  if (!k || !MUI::objTelop || !MUI::txtTelop) return;
  auto& band = static_cast<oil::RectTransform&>(MUI::objTelop->transform());
  oil::Text& txt = *MUI::txtTelop;
  FitBandToScreen(band, txt, telopPlace.y, telopPlace.hgt);
  oil::Vector3 at = txt.transform().localPosition();
  txt.transform().SetLocalPosition({at.x * k->x, at.y, at.z});
  MUI::telopSpeed = ScreenW() * telopPlace.spd;
}

// Makes the band from its template below the interface canvas, or logs what is wrong with it.
bool MakeTelopBand(const std::string& path, oil::Transform& parent) {
  oil::GameObject* band =
      MyAsset::InstantiateOrLog(MyAsset::LoadOrLog<oil::Template>(path), parent);
  if (!band) return false;
  oil::GameObject* textObject = MyObject::GetChildFromAll(*band, "Text");
  oil::Text* txt = textObject ? textObject->GetComponent<oil::Text>() : nullptr;
  oil::Graphic* gra = band->GetComponent<oil::Image>();
  if (!gra) gra = band->GetComponent<oil::RawImage>();
  if (!dynamic_cast<oil::RectTransform*>(&band->transform()) || !txt || !gra) {
    oil::Log::Error(path + ": a telop needs a rect and an Image or RawImage on its root and a " +
                    "Text on a descendant named \"Text\"");
    oil::Destroy(band);
    return false;
  }
  band->name = "Telop";
  band->SetActive(true);
  MUI::objTelop = band;
  MUI::txtTelop = txt;
  MUI::graTelop = gra;
  return true;
}

}  // namespace

void MUI::TelopSetup(const std::string& mes, float y, float hgt, float spd, bool flgLoop,
                     const std::string& res) {
  oil::Canvas* gui = canvasGUI.Get();
  if (!gui) {
    oil::Log::Error("MUI: no CanvasGUI to show the telop on");
    return;
  }
  if (!objTelop && !MakeTelopBand("PreFab/" + res, gui->transform())) return;
  auto& band = static_cast<oil::RectTransform&>(objTelop->transform());
  band.SetParent(&gui->transform(), false);
  band.SetLocalScale({1, 1, 1});
  oil::Text& txt = *txtTelop;
  txt.text = mes;
  FitBandToScreen(band, txt, y, hgt);
  telopPlace = {y, hgt, spd, {}};

  graTelop->color = {0, 0, 0, 0};
  PutTextBeyondRightEdge(txt);

  telopSpeed = ScreenW() * spd;
  telopMode = TELOP_MODE::FADE_IN;
  telopLoop = flgLoop;
  telopCount = 0;
}

void MUI::TelopUpdate() {
  if (telopMode == TELOP_MODE::NOP) return;
  // The band went with its scene: nothing is left to run.
  if (!objTelop || !txtTelop || !graTelop) {
    TelopClose();
    return;
  }
  TelopFollowScreen();
  float dt = oil::Time::deltaTime;
  oil::Text& txt = *txtTelop;
  switch (telopMode) {
    case TELOP_MODE::FADE_IN:
      telopCount += dt;
      SetBandAlpha(telopCount);
      if (telopCount >= 1) {
        telopMode = TELOP_MODE::SCROLL;
        telopCount = 0;
      }
      break;
    case TELOP_MODE::SCROLL:
      txt.transform().Translate({-dt * telopSpeed, 0, 0});
      if (txt.transform().localPosition().x < -TextOffEdgeX(txt)) {
        telopMode = TELOP_MODE::FADE_OUT;
        telopCount = 0;
      }
      break;
    case TELOP_MODE::FADE_OUT:
      telopCount += dt;
      SetBandAlpha(1 - telopCount);
      if (telopCount < 1) break;
      if (!telopLoop) {
        TelopClose();
        break;
      }
      PutTextBeyondRightEdge(txt);
      telopMode = TELOP_MODE::FADE_IN;
      telopCount = 0;
      break;
    case TELOP_MODE::NOP: break;
  }
}

void MUI::TelopClose() {
  oil::Destroy(objTelop);
  objTelop.Reset();
  txtTelop.Reset();
  graTelop.Reset();
  telopMode = TELOP_MODE::NOP;
  telopCount = 0;
}
