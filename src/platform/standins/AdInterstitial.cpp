/*
 * Shows a loaded advert over the whole screen until its close control or the back key ends it.
 * Show() marks the advert used, sets showing_ and registers Close() with BackKey; Close() takes
 * back the last two and posts the closed event. While showing_ is set, a tap goes either to
 * Close() or to FollowTap().
 */
#include "platform/standins/AdInterstitial.h"

#include <algorithm>

#include "platform/device/BackKey.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/standins/AdService.h"

namespace oil {
namespace {

// The house picture carries its close button: a disc of this radius whose centre lies this
// far in from the picture's top and right edges (picture pixels).
constexpr float kCloseInset = 90, kCloseRadius = 56;
// Fingers are broad: the control answers a little beyond the disc, and never below this.
constexpr float kCloseReach = 1.3f, kMinCloseSide = 40;

}  // namespace

AdInterstitial* AdInterstitial::Create(const std::string& adUnitId) {
  Scene* scene = Scene::active();
  return scene ? scene->CreateObject("AdInterstitial")->AddComponent<AdInterstitial>(adUnitId)
               : nullptr;
}

AdInterstitial::AdInterstitial(std::string adUnitId)
    : HouseAdvert(std::move(adUnitId), "Texture/Ads/Interstitial", kSortingOrder) {}

void AdInterstitial::Show() {
  if (!IsLoaded() || destroyed()) return;
  SetUsed();
  showing_ = true;
  BackKey::Push(*this, [this] { Close(); });
  Post(Event::Opening);
}

Rect AdInterstitial::pictureRect() const {
  const Rect& safe = Screen::safeArea;
  if (!picture()) return safe;
  float pw = static_cast<float>(picture()->width()), ph = static_cast<float>(picture()->height());
  // The smaller ratio keeps the whole picture inside: 1000 by 2000 in a safe area of 500 by 800
  // takes min(0.5, 0.4) = 0.4, giving 400 by 800 with 50 pixels free on either side.
  float scale = std::min(safe.width / pw, safe.height / ph);
  return {safe.x + (safe.width - pw * scale) / 2, safe.y + (safe.height - ph * scale) / 2,
          pw * scale, ph * scale};
}

Rect AdInterstitial::closeRect() const {
  Rect shown = pictureRect();
  float scale = picture() ? shown.width / static_cast<float>(picture()->width()) : 1;
  Vector2 centre(shown.xMax() - kCloseInset * scale, shown.yMax() - kCloseInset * scale);
  // At scale 0.5 the side is 2 * 56 * 1.3 * 0.5 = 72.8; at 0.2 it would be 29.12, so the minimum
  // of 40 applies.
  float side = std::max(kMinCloseSide, 2 * kCloseRadius * kCloseReach * scale);
  return {centre.x - side / 2, centre.y - side / 2, side, side};
}

void AdInterstitial::Close() {
  showing_ = false;
  BackKey::Remove(*this);
  Post(Event::Closed);
}

std::optional<Rect> AdInterstitial::screenArea() const {
  if (!showing_) return std::nullopt;
  return Rect{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

void AdInterstitial::Draw(RenderDevice& device) {
  // The dereference needs showing_ to be set, as screenArea() is empty otherwise.
  device.DrawRect(*screenArea(), Color::black());
  device.DrawRect(pictureRect(), Color::white(), picture().get());
}

void AdInterstitial::OnTap(Vector2 position) {
  if (!showing_) return;
  if (closeRect().Contains(position)) Close();
  else FollowTap();
}

}  // namespace oil
