/*
 * Shows a loaded advert over the whole screen until it is closed. Show uses up the load and sets
 * showing_, which gates both Update, where taps and Escape are handled, and OnGUI, where the
 * picture and the close control are drawn. Both take the control's place from closeRect, so the
 * drawn square and the tapped one agree.
 */
#include "platform/AdInterstitial.h"

#include <algorithm>
#include <cmath>

#include "platform/AdService.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Screen.h"

namespace oil {
namespace {

// A bar of `halfLength` by `halfWidth` about `center`, turned by `radians`.
void DrawBar(RenderDevice& device, Vector2 center, float halfLength, float halfWidth, float radians, Color color) {
  // Two vectors at right angles, from the centre to the end and to the side of the bar; their sums
  // and differences give the four corners.
  Vector2 along(std::cos(radians) * halfLength, std::sin(radians) * halfLength);
  Vector2 across(-std::sin(radians) * halfWidth, std::cos(radians) * halfWidth);
  Vertex v[4] = {{center - along - across, color}, {center + along - across, color},
                 {center + along + across, color}, {center - along + across, color}};
  static const int quad[6] = {0, 1, 2, 0, 2, 3};
  device.DrawTriangles(nullptr, BlendMode::Alpha, v, quad);
}

}  // namespace

AdInterstitial* AdInterstitial::Create(const std::string& adUnitId) {
  Scene* scene = Scene::active();
  return scene ? scene->CreateObject("AdInterstitial")->AddComponent<AdInterstitial>(adUnitId) : nullptr;
}

AdInterstitial::AdInterstitial(std::string adUnitId)
    : HouseAdvert(std::move(adUnitId), "Texture/Ads/Interstitial") {}

void AdInterstitial::Show() {
  if (!IsLoaded() || destroyed()) return;
  SetUsed();
  showing_ = true;
  Post(Event::Opening);
}

Rect AdInterstitial::closeRect() const {
  const Rect& safe = Screen::safeArea;
  // A tenth of the shorter safe side, but at least 24 pixels. A safe area of 720 by 1280 at the
  // origin gives side 72 and margin 22, so the square starts at (626, 1186).
  float side = std::max(24.0f, std::round(std::min(safe.width, safe.height) * 0.1f));
  float margin = std::round(side * 0.3f);
  return {safe.xMax() - margin - side, safe.yMax() - margin - side, side, side};
}

void AdInterstitial::Update() {
  if (!showing()) return;
  // The close control is tested first because it lies inside the full-screen area tested next; the
  // other way round, a tap on it would follow the advert.
  if (Input::GetKeyDown(KeyCode::Escape) || TappedIn(closeRect())) {
    showing_ = false;
    Post(Event::Closed);
  } else if (TappedIn({0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)})) {
    FollowTap();
  }
}

void AdInterstitial::OnGUI() {
  if (!showing()) return;
  RenderDevice& device = Engine::current()->device();
  float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  device.DrawRect({0, 0, w, h}, Color::black());
  const Texture& p = *picture();
  // The smaller ratio keeps the whole picture visible: 1000 by 1500 on a 1080 by 1920 screen
  // scales by 1.08 to 1080 by 1620, leaving 150 black above and below.
  float scale = std::min(w / static_cast<float>(p.width()), h / static_cast<float>(p.height()));
  float pw = static_cast<float>(p.width()) * scale, ph = static_cast<float>(p.height()) * scale;
  device.DrawRect({(w - pw) / 2, (h - ph) / 2, pw, ph}, Color::white(), &p);

  Rect close = closeRect();
  device.DrawRect(close, Color(0, 0, 0, 0.6f));
  // Both are half measures for DrawBar: a control 72 wide gets bars 43.2 long and 7.2 thick. The
  // angles are plus and minus 45 degrees in radians, which makes the cross.
  float arm = close.width * 0.3f, thickness = std::max(1.5f, close.width * 0.05f);
  for (float angle : {0.785398f, -0.785398f})
    DrawBar(device, close.center(), arm, thickness, angle, Color::white());
}

}  // namespace oil
