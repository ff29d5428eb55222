#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"

namespace oil {

Material& Renderer::material() {
  if (!ownMaterial_)
    ownMaterial_ = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
  return *ownMaterial_;
}

Vector2 RenderContext::ToScreen(Vector3 world) const {
  Vector3 s = camera_.WorldToScreenPoint(world);
  return {s.x, s.y};
}

void RenderContext::DrawWorldTriangles(const Texture* texture, BlendMode blend,
                                       std::span<const WorldVertex> vertices,
                                       std::span<const int> indices) {
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i)
    scratch_[i] = {ToScreen(vertices[i].position), vertices[i].color, vertices[i].uv};
  device_.DrawTriangles(texture, blend, scratch_, indices);
}

}  // namespace oil
