/*
 * Converts between viewport fractions, screen and GUI pixels and world units, and fits the camera
 * or a background to the view. The world-space methods go through the main camera, which must
 * exist, and ask IsCameraLookingDown whether the screen's vertical runs along world y or z. The
 * pixel conversions rest on the reference size in defaultScreenSize.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "presentation/MUI.h"

namespace {

oil::Camera& MainCamera() { return *oil::Camera::main(); }

float ScreenW() { return static_cast<float>(oil::Screen::width); }
float ScreenH() { return static_cast<float>(oil::Screen::height); }

}  // namespace

// The pitch is wrapped to 0 up to 360 before the test, so 400 degrees counts as 40 and gives
// false.
bool MUI::IsCameraLookingDown() {
  float pitch = MainCamera().transform().eulerAngles().x;
  pitch = std::fmod(pitch, 360.0f);
  if (pitch < 0) pitch += 360;
  return pitch >= 45;
}

float MUI::GetFitRateX(float rateX) {
  oil::Camera& cam = MainCamera();
  return (cam.ViewportToWorldPoint({1, 1, 0}).x - cam.ViewportToWorldPoint({0, 0, 0}).x) * rateX;
}

float MUI::GetFitRateY(float rateY) {
  oil::Camera& cam = MainCamera();
  oil::Vector3 a = cam.ViewportToWorldPoint({0, 0, 0}), b = cam.ViewportToWorldPoint({1, 1, 0});
  return (IsCameraLookingDown() ? b.z - a.z : b.y - a.y) * rateY;
}

oil::Vector2 MUI::GetFitRate(float rateX, float rateY) {
  return {GetFitRateX(rateX), GetFitRateY(rateY)};
}

// GUI y runs down from the top while screen y runs up: on a screen 1000 high, a point at screen y
// 250 lands at 750.
oil::Rect MUI::GetGuiRect(float x, float y, float w, float h) {
  oil::Vector3 s = MainCamera().ViewportToScreenPoint({x, y, 0});
  return {s.x, ScreenH() - s.y, ScreenW() * w, ScreenH() * h};
}

int32_t MUI::GetGuiPixelW(int32_t width) {
  // A reference width of 720 on a screen 1080 wide turns 100 into 150; fractions are cut off. The
  // reference size starts at zero, so it has to be set before this is called.
  return static_cast<int32_t>(static_cast<float>(width) * ScreenW() / defaultScreenSize.x);
}

int32_t MUI::GetGuiPixelH(int32_t height) {
  return static_cast<int32_t>(static_cast<float>(height) * ScreenH() / defaultScreenSize.y);
}

void MUI::BgAdjustToFullScreen(const std::string& objectName) {
  oil::GameObject* obj = oil::GameObject::Find(objectName);
  if (!obj) return;
  oil::Camera& cam = MainCamera();
  oil::Transform& t = obj->transform();
  oil::Vector3 camPos = cam.transform().position(), pos = t.position();
  // The 0.03 margin hides the edges of the unit mesh.
  if (!IsCameraLookingDown()) {
    // The corners are taken at the background's own depth, because under perspective the visible
    // area grows with distance.
    float d = std::fabs(camPos.z - pos.z);
    oil::Vector3 a = cam.ViewportToWorldPoint({0, 0, d}), b = cam.ViewportToWorldPoint({1, 1, d});
    t.SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, pos.z});
    t.SetLocalScale({b.x - a.x + 0.03f, b.y - a.y + 0.03f, 1});
  } else {
    float d = std::fabs(camPos.y - pos.y);
    oil::Vector3 a = cam.ViewportToWorldPoint({0, 0, d}), b = cam.ViewportToWorldPoint({1, 1, d});
    t.SetPosition({(a.x + b.x) / 2, pos.y, (a.z + b.z) / 2});
    t.SetLocalScale({b.x - a.x + 0.03f, 1, b.z - a.z + 0.03f});
  }
  if (auto* renderer = obj->GetComponent<oil::Renderer>()) renderer->SetEnabled(true);
}

void MUI::CameraAdjust(oil::Vector3 posA, oil::Vector3 posB) {
  oil::Camera& cam = MainCamera();
  oil::Vector3 vA = cam.WorldToViewportPoint(posA), vB = cam.WorldToViewportPoint(posB);
  float dx = vB.x - vA.x, dy = vB.y - vA.y;
  if (cam.orthographic) {
    // The spans are fractions of the current view, and the larger one decides: 0.5 by 0.8 at size
    // 5 gives 4. This counts on posB lying right of and above posA on screen, as the differences
    // are signed.
    cam.orthographicSize = std::max(dx * cam.orthographicSize, dy * cam.orthographicSize);
  } else {
    cam.fieldOfView = std::max(dx * cam.fieldOfView, dy * cam.fieldOfView);
  }
  oil::Transform& t = cam.transform();
  oil::Vector3 p = t.position();
  // Only the two coordinates in the viewed plane move to the midpoint; the camera keeps its
  // distance.
  if (!IsCameraLookingDown()) t.SetPosition({(posA.x + posB.x) / 2, (posA.y + posB.y) / 2, p.z});
  else t.SetPosition({(posA.x + posB.x) / 2, p.y, (posA.z + posB.z) / 2});
}

oil::Rect MUI::GetUVRectByScreenAspect(float loops) {
  float w = ScreenW(), h = ScreenH();
  // The shorter side gets exactly loops repeats and the longer one proportionally more: 1920 by
  // 1080 with 9 loops gives 16 by 9.
  if (h < w) return {0, 0, w * loops / h, loops};
  return {0, 0, loops, h * loops / w};
}

void MUI::SetUVRectByScreenAspect(oil::GameObject& obj, float loops) {
  auto* image = obj.GetComponent<oil::RawImage>();
  if (!image) {
    oil::Log::Error("MUI : no raw image on " + obj.name);
    return;
  }
  image->uvRect = GetUVRectByScreenAspect(loops);
}
