/*
 * Converts points between screen pixels, viewport and world, and keeps the list of enabled cameras
 * that the lookups search. Screen conversions go through viewport space, where HalfExtent gives
 * the size of the view at a depth. Both directions use the same half extents, so one reverses the
 * other as long as these are not zero.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace oil {

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearBackground", &Camera::clearBackground)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect);
}
OIL_REGISTER_COMPONENT(Camera)

void Camera::OnEnable() { enabled_.push_back(this); }

void Camera::OnDisable() { std::erase(enabled_, this); }

Camera* Camera::main() {
  // The list is shared by all scenes, so cameras outside the active one are passed over here.
  for (Camera* c : enabled_)
    if (&c->gameObject().scene() == Scene::active() && c->gameObject().CompareTag("MainCamera"))
      return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : enabled_)
    if (&c->gameObject().scene() == Scene::active()) out.push_back(c);
  // The sort is stable, so cameras of equal depth stay in the order in which they were enabled.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  // A rect without height reads as square instead of dividing by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Built with scale one, so a scaled object or parent changes neither depths nor the size of the
  // view.
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).Inverse();
}

// Half extents of the view at a distance in front of the camera.
static Vector2 HalfExtent(const Camera& c, float distance) {
  // An orthographic view has one size at every distance, a perspective one grows with it: at 60
  // degrees and distance 10 the half height is 10 * tan(30 degrees), about 5.77.
  float halfHeight = c.orthographic ? c.orthographicSize
                                    : distance * std::tan(c.fieldOfView * Mathf::Deg2Rad * 0.5f);
  return {halfHeight * c.aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return CameraToViewportPoint(worldToCameraMatrix().MultiplyPoint3x4(world));
}

Vector3 Camera::CameraToViewportPoint(Vector3 p) const {
  Vector2 half = HalfExtent(*this, p.z);
  // A perspective view has no extent at distance 0, so such a point reports the centre instead of
  // dividing by zero.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, p.z};
  // With half extents of 10 by 5, the camera-space point (5, -5) lands at (0.75, 0).
  return {p.x / half.x * 0.5f + 0.5f, p.y / half.y * 0.5f + 0.5f, p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  Vector2 half = HalfExtent(*this, v.z);
  Vector3 local((v.x - 0.5f) * 2.0f * half.x, (v.y - 0.5f) * 2.0f * half.y, v.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = pixelRect();
  return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
  if (orthographic) {
    // Orthographic rays run parallel, so the viewport point moves the origin on the near plane and
    // not the direction.
    Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    return {origin, transform().forward().Normalized()};
  }
  Vector3 origin = transform().position();
  // Any positive distance gives the same direction; at 0 the point would fall on the origin and
  // leave none.
  Vector3 through = ViewportToWorldPoint({v.x, v.y, 1.0f});
  return {origin, (through - origin).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace oil
