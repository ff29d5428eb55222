/*
 * Gives renderers a private material on demand, and projects world vertices to screen pixels with
 * one camera's matrix before handing them to the device.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"

namespace oil {

Material& Renderer::material() {
  // Once made, the copy hides later direct writes to sharedMaterial; SetSharedMaterial drops it.
  if (!ownMaterial_)
    ownMaterial_ = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
  return *ownMaterial_;
}

RenderContext::RenderContext(RenderDevice& device, const Camera& camera)
    : device_(device), camera_(camera), toCamera_(camera.worldToCameraMatrix()) {}

Vector2 RenderContext::ToScreen(Vector3 world) const {
  Vector3 s = camera_.ViewportToScreenPoint(
      camera_.CameraToViewportPoint(toCamera_.MultiplyPoint3x4(world)));
  return {s.x, s.y};
}

void RenderContext::DrawWorldTriangles(const Texture* texture, BlendMode blend,
                                       std::span<const WorldVertex> vertices,
                                       std::span<const int> indices) {
  // Reusing the member buffer avoids an allocation per call; vertices keep their positions in it,
  // so the caller's indices still fit.
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i)
    scratch_[i] = {ToScreen(vertices[i].position), vertices[i].color, vertices[i].uv};
  device_.DrawTriangles(texture, blend, scratch_, indices);
}

}  // namespace oil
