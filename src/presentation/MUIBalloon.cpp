// Speech balloons: signboards showing a balloon picture of the language in force, with a tail
// to a point or object in the pool.
#include <algorithm>
#include <sstream>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "services/Localize.h"

void MUI::BalloonSetLanguage(const std::string& lang) {
  balloonLanguage.clear();
  std::stringstream parts(lang);
  for (std::string part; std::getline(parts, part, ',');) balloonLanguage.push_back(part);
}

std::string MUI::BalloonGetLanguageFooter() {
  const std::string& footer = Localize::footerMulti;
  if (footer.empty()) return "";
  bool drawn =
      std::find(balloonLanguage.begin(), balloonLanguage.end(), footer) != balloonLanguage.end();
  return drawn ? footer : "(Eng)";
}

namespace {

constexpr float BALLOON_WIDTH = 0.75f;  // of the screen width
constexpr float TAIL_WIDTH = 1.5f;      // world units at the base

// The picture at the viewport point bln, its tail reaching out to the world point tail.
void BalloonShow(Signboard& scr, const std::string& materialName, oil::Vector2 bln, float hgt,
                 oil::Vector3 tail) {
  scr.BattiReset();
  scr.SetTexture("Balloon" + MUI::BalloonGetLanguageFooter() + "/" + materialName);
  scr.Init({bln.x, bln.y, hgt});
  scr.SetScaleFitX(BALLOON_WIDTH);
  scr.AddTailMove(0.1f, 0.2f, tail, TAIL_WIDTH, oil::Color::white(), oil::Color::white());
  MUI::BalloonSetFooter(scr);
}

// Above the pool, towards the camera, so that the tail is drawn over the drops.
oil::Vector3 TailAbovePool(oil::Vector3 pos) { return {pos.x, 3, pos.z}; }

}  // namespace

void MUI::BalloonSetup(Signboard& scr, const std::string& materialName, oil::Vector3 pos,
                       float hgt) {
  const oil::Camera* cam = oil::Camera::main();
  float v = cam ? cam->WorldToViewportPoint(pos).y : 0.5f;
  // In the half of the screen away from what it points at.
  oil::Vector2 bln{0.5f, v < 0.5f ? 0.75f : 0.25f};
  oil::Vector3 tail = IsCameraLookingDown() ? TailAbovePool(pos) : oil::Vector3{pos.x, pos.y, -3};
  BalloonShow(scr, materialName, bln, hgt, tail);
}

void MUI::BalloonSetup(Signboard& scr, const std::string& materialName, oil::GameObject& obj,
                       float hgt) {
  BalloonSetup(scr, materialName, obj.transform().position(), hgt);
  scr.SetTailObject(&obj);
}

void MUI::BalloonSetup(Signboard& scr, const std::string& materialName, oil::Vector2 bln,
                       oil::Vector3 pos, float hgt) {
  BalloonShow(scr, materialName, bln, hgt, TailAbovePool(pos));
}

void MUI::BalloonSetup(Signboard& scr, const std::string& materialName, oil::Vector2 bln,
                       oil::GameObject& obj, float hgt) {
  BalloonSetup(scr, materialName, bln, oil::Vector3{0, 0, 0}, hgt);
  scr.SetTailObject(&obj);
}

void MUI::BalloonSetFooter(Signboard& scr) {
  using MODE = Signboard::SMOOTH_MODE;
  scr.AddFadeIn(0, 0);
  scr.AddZoom(0, 0.5f, oil::Vector3{1.2f, 1.2f, 1}, MODE::SMOOTH_STEP);
  scr.AddZoom(0.5f, 0.5f, oil::Vector3{1, 1, 1}, MODE::SMOOTH_STEP);
  scr.AddLabel(1, "Loop");
  scr.AddZoom(1, 1, oil::Vector3{1.1f, 1.1f, 1}, MODE::SMOOTH_STEP);
  scr.AddZoom(2, 1, oil::Vector3{1, 1, 1}, MODE::SMOOTH_STEP);
  scr.AddPeriod(3);
  scr.AddLoop(3, "Loop");
}
