#include "platform/ui/UiMeshRenderer.h"

#include <algorithm>

namespace oil {
namespace {

Vertex Middle(const Vertex& a, const Vertex& b) {
  return {(a.position + b.position) * 0.5f, Color::Lerp(a.color, b.color, 0.5f),
          (a.uv + b.uv) * 0.5f};
}

}  // namespace

void UiMeshRenderer::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int depth) {
  float longest = std::max({Vector2::Distance(a.position, b.position),
                            Vector2::Distance(b.position, c.position),
                            Vector2::Distance(c.position, a.position)});
  if (depth > 0 && longest > kMaxTexturedEdge) {
    Vertex ab = Middle(a, b), bc = Middle(b, c), ca = Middle(c, a);
    AddTriangle(a, ab, ca, depth - 1);
    AddTriangle(ab, b, bc, depth - 1);
    AddTriangle(ca, bc, c, depth - 1);
    AddTriangle(ab, bc, ca, depth - 1);
    return;
  }
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), {a, b, c});
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void UiMeshRenderer::Draw(RenderDevice& device, const UiMesh& mesh, const Matrix4x4& m,
                          const Texture* texture, Color tint) {
  vertices_.clear();
  indices_.clear();
  auto place = [&](int i) {
    Vertex v = mesh.vertices.at(static_cast<size_t>(i));
    v.position = m.MultiplyPoint3x4({v.position.x, v.position.y, 0}).xy();
    v.color = v.color * tint;
    return v;
  };
  if (!texture) {
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
      vertices_.push_back(place(static_cast<int>(i)));
    indices_ = mesh.indices;
  } else {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
      AddTriangle(place(mesh.indices[i]), place(mesh.indices[i + 1]), place(mesh.indices[i + 2]),
                  4);
  }
  device.DrawTriangles(texture, BlendMode::Alpha, vertices_, indices_);
}

}  // namespace oil
