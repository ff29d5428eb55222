/*
 * Draw places vertices on the screen and gathers them in two buffers that are reused between
 * calls. Untextured meshes go out in one batch. Textured ones are read triangle by triangle: a
 * pair forming an upright quad is drawn as a picture, and the rest pass through AddTriangle, which
 * may split them.
 */
#include "platform/ui/UiMeshRenderer.h"

#include <algorithm>

namespace oil {
namespace {

Vertex Middle(const Vertex& a, const Vertex& b) {
  return {(a.position + b.position) * 0.5f, Color::Lerp(a.color, b.color, 0.5f),
          (a.uv + b.uv) * 0.5f};
}

}  // namespace

// Each split halves the edges: 1000 pixels becomes 500, then 250, which is short enough. Depth
// bounds the recursion, so the starting depth of 4 yields at most 256 triangles, and edges beyond
// 4096 pixels stay above the limit.
void UiMeshRenderer::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int depth) {
  float longest = std::max({Vector2::Distance(a.position, b.position),
                            Vector2::Distance(b.position, c.position),
                            Vector2::Distance(c.position, a.position)});
  if (depth > 0 && longest > kMaxTexturedEdge) {
    Vertex ab = Middle(a, b), bc = Middle(b, c), ca = Middle(c, a);
    // Three corner triangles and the middle one, each keeping the winding of the original.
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
  // Works on a copy, leaving the mesh in local units; an index outside the vertices throws.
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
    const std::vector<int>& ix = mesh.indices;
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
      Vertex a = place(ix[i]), b = place(ix[i + 1]), c = place(ix[i + 2]);
      Rect position, uv;
      // The index test comes first, so a sixth vertex is placed only for two triangles sharing a
      // first corner and diagonal.
      if (i + 5 < ix.size() && ix[i + 3] == ix[i] && ix[i + 4] == ix[i + 2] &&
          UprightQuad(a, b, c, place(ix[i + 5]), position, uv)) {
        // Upright pictures go as scaled copies, kept at their size: many times cheaper
        // than triangles in the software renderer. What came before is drawn first.
        device.DrawTriangles(texture, BlendMode::Alpha, vertices_, indices_);
        vertices_.clear();
        indices_.clear();
        device.DrawPicture(position, a.color, *texture, BlendMode::Alpha, uv);
        // Together with the loop's own step this passes over both triangles of the quad.
        i += 3;
        continue;
      }
      AddTriangle(a, b, c, 4);
    }
  }
  // Sends whatever was gathered since the last picture.
  device.DrawTriangles(texture, BlendMode::Alpha, vertices_, indices_);
}

}  // namespace oil
