/*
 * Turns a safe rectangle in screen pixels into panel anchors, fractions of the screen from 0 to 1.
 * Awake must find the panel before it calls Fit, which does all the placing and records the
 * orientation, safe area and banner height it used. Update compares the present screen with that
 * record and calls Fit again when they differ.
 */
#include "presentation/SafeAreaFit.h"

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/MySys.h"

void SafeAreaFit::Describe(oil::TypeBuilder<SafeAreaFit>& t) {
  t.Field("SafeArea", &SafeAreaFit::SafeArea)
      .Field("EnableOrientationChange", &SafeAreaFit::EnableOrientationChange);
}
OIL_REGISTER_COMPONENT(SafeAreaFit)

void SafeAreaFit::Awake() {
  cmpPan = dynamic_cast<oil::RectTransform*>(&transform());
  if (!cmpPan)
    oil::Log::Error(gameObject().name + ": SafeAreaFit needs an interface panel (a \"rect\")");
  Fit(0);
  if (!EnableOrientationChange) oil::Destroy(this);
}

void SafeAreaFit::Fit(float bannerHeight) {
  const float W = static_cast<float>(oil::Screen::width);
  const float H = static_cast<float>(oil::Screen::height);
  if (W <= 0 || H <= 0) return;  // no screen to fit to yet
  const oil::Rect platform = oil::Screen::safeArea;
  oil::Rect r = SafeArea;
  if (platform.width != W || platform.height != H) r = platform;
  else if (r.width == 0 && r.height == 0) r = {0, 0, W, H};
  // Only the bottom edge rises: with H 2000, y 100, height 1800 and a banner of 200, the band
  // becomes 300 to 1900, anchors 0.15 to 0.95.
  r.y += bannerHeight;
  r.height -= bannerHeight;
  screenFollow_.Reset();
  if (oil::RectTransform* pan = cmpPan.Get())
    pan->SetAnchors({r.xMin() / W, r.yMin() / H}, {r.xMax() / W, r.yMax() / H});
  PrevOrientation = MySys::GetOrientation();
  befSafeArea = platform;
  hgtBanner = bannerHeight;
  adjusted = false;
}

void SafeAreaFit::Update() {
  // The banner's band is pixels of the screen: it grows with the screen's height.
  if (std::optional<oil::Vector2> k = screenFollow_.Take()) Fit(hgtBanner * k->y);
  if (MySys::GetOrientation() != PrevOrientation) Fit(0);
  if (!adjusted && oil::Screen::safeArea != befSafeArea) {
    // Fit clears adjusted, so the flag must be set after it; a late safe area is then taken up
    // once per fit.
    Fit(hgtBanner);
    adjusted = true;
  }
}
