#pragma once
// A camera: orthographic (size = half the visible height in world units) or perspective
// (vertical field of view), placed by its transform and looking along its forward axis.
// Conversions between screen pixels (origin bottom left), viewport points (0..1 from the
// bottom left) and world points; the z of a screen or viewport point is the distance in
// front of the camera.
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

namespace oil {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;  // degrees, vertical
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;                     // cameras draw in ascending depth
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draws objects of layer n
  bool clearBackground = false;        // fill with backgroundColor before drawing
  Color backgroundColor{0.1f, 0.3f, 0.35f, 1};
  Rect rect{0, 0, 1, 1};  // viewport part of the screen it draws into

  static void Describe(TypeBuilder<Camera>& t);

  // The enabled camera tagged "MainCamera" (the first found), or none.
  static Camera* main();
  // Every enabled camera on an active object, in drawing order.
  static std::vector<Camera*> allCameras();

  float aspect() const;
  Rect pixelRect() const;
  Matrix4x4 worldToCameraMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // A point in this camera's own space (as worldToCameraMatrix puts it) on the viewport.
  Vector3 CameraToViewportPoint(Vector3 cameraSpace) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Cameras enabled on active objects, in the order they were enabled: the searches above
  // are asked many times a frame and must not walk the scene.
  inline static std::vector<Camera*> enabled_;
};

}  // namespace oil
