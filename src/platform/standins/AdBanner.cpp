/*
 * Draws a house picture across the full screen width, starting at the lower edge of the safe area,
 * and answers taps on it. screenArea() gives a rectangle only while the banner is visible and
 * loaded.
 */
#include "platform/standins/AdBanner.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/standins/AdService.h"

namespace oil {

AdBanner* AdBanner::Create(const std::string& adUnitId) {
  Scene* scene = Scene::active();
  return scene ? scene->CreateObject("AdBanner")->AddComponent<AdBanner>(adUnitId) : nullptr;
}

AdBanner::AdBanner(std::string adUnitId)
    : HouseAdvert(std::move(adUnitId), "Texture/Ads/Banner", kSortingOrder) {}

// Keeps the picture's proportions: a 640 by 100 picture on a screen 1280 wide gives 1280 * 100 /
// 640 = 200.
float AdBanner::heightInPixels() const {
  if (!picture()) return 0;
  return std::round(static_cast<float>(Screen::width) * static_cast<float>(picture()->height()) /
                    static_cast<float>(picture()->width()));
}

Rect AdBanner::screenRect() const {
  return {0, Screen::safeArea.y, static_cast<float>(Screen::width), heightInPixels()};
}

std::optional<Rect> AdBanner::screenArea() const {
  if (!visible_ || state() != State::Loaded) return std::nullopt;
  return screenRect();
}

void AdBanner::Draw(RenderDevice& device) {
  device.DrawRect(screenRect(), Color::white(), picture().get());
}

void AdBanner::OnTap(Vector2) {
  // Checked first, so a tap that leads nowhere posts neither opening nor closed.
  if (AdService::houseUrl.empty()) return;
  Post(Event::Opening);
  FollowTap();
  Post(Event::Closed);
}

}  // namespace oil
