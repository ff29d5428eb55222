/*
 * Draws a quad, disc or ring with its material's colour and texture. Render works out the matrix
 * and offers a textured quad to DrawUpright, which draws it as a screen rectangle; if that
 * declines, or for other shapes, Render fills vertices_ and indices_ and draws world triangles.
 * Both lists are cleared on each drawing and only keep their storage between calls.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"

namespace oil {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
  DescribeRenderer(t);
  t.Field("shape", &MeshRenderer::shape)
      .Field("plane", &MeshRenderer::plane)
      .Field("innerRadius", &MeshRenderer::innerRadius)
      .Field("uvRect", &MeshRenderer::uvRect)
      .Field("ignoreRotation", &MeshRenderer::ignoreRotation)
      .Field("cachePicture", &MeshRenderer::cachePicture);
}
OIL_REGISTER_COMPONENT(MeshRenderer)

// A quad that shows upright on screen (the usual case under the camera above the pool) is
// drawn as one scaled copy.
bool MeshRenderer::DrawUpright(RenderContext& ctx, const Matrix4x4& toWorld, Color color,
                               const Texture& texture, BlendMode blend) {
  // The corners go round the quad, so neighbours in the array share an edge; the comparisons below
  // rely on this order.
  static constexpr float corner[4][2] = {
      {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  Vector2 s[4];
  for (int i = 0; i < 4; ++i)
    s[i] = ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(corner[i][0], corner[i][1])));
  // The small tolerance absorbs rounding in the projection, which would otherwise make exact
  // comparisons fail.
  auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  bool upright = (same(s[0].y, s[1].y) && same(s[2].y, s[3].y) && same(s[0].x, s[3].x) &&
                  same(s[1].x, s[2].x)) ||
                 (same(s[0].x, s[1].x) && same(s[2].x, s[3].x) && same(s[0].y, s[3].y) &&
                  same(s[1].y, s[2].y));
  // Turned or skewed quads go back to Render, which draws them as triangles.
  if (!upright) return false;
  // Quarter turns swap which local axis runs along the screen's x; the copy cannot turn.
  if (same(s[0].x, s[1].x)) return false;
  // v is flipped because it runs down the picture while local b runs up: with the default uvRect
  // corner 0 gets (0, 1).
  auto uvAt = [&](int i) {
    return Vector2(uvRect.x + (corner[i][0] + 0.5f) * uvRect.width,
                   uvRect.y + (0.5f - corner[i][1]) * uvRect.height);
  };
  int bottomLeft = 0, topRight = 0;
  // In an upright rectangle the smallest x + y marks the bottom left and the largest the top
  // right. They are searched for because a half turn or a mirroring scale puts other corners
  // there.
  for (int i = 1; i < 4; ++i) {
    if (s[i].x + s[i].y < s[bottomLeft].x + s[bottomLeft].y) bottomLeft = i;
    if (s[i].x + s[i].y > s[topRight].x + s[topRight].y) topRight = i;
  }
  Vector2 bl = uvAt(bottomLeft), tr = uvAt(topRight);
  Rect screen{s[bottomLeft].x, s[bottomLeft].y, s[topRight].x - s[bottomLeft].x,
              s[topRight].y - s[bottomLeft].y};
  // After a half turn corner 2 is at the bottom left, so with the default uvRect bl is (1, 0), tr
  // is (0, 1) and uv becomes {1, 1, -1, -1}: the negative sizes carry the turn.
  Rect uv{bl.x, tr.y, tr.x - bl.x, bl.y - tr.y};
  if (cachePicture) ctx.device().DrawPicture(screen, color, texture, blend, uv);
  else ctx.device().DrawRect(screen, color, &texture, blend, uv);
  return true;
}

Matrix4x4 MeshRenderer::DrawMatrix() const {
  const Transform& t = transform();
  if (!ignoreRotation) return t.localToWorldMatrix();
  // The Euler y turn is applied last, about the up axis: without it the rest stays.
  Vector3 euler = t.localEulerAngles();
  euler.y = 0;
  Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), Quaternion::Euler(euler), t.localScale());
  // The parent's matrix is applied whole, so only this object's own y turn is dropped and a turn
  // of the parent still shows.
  return t.parent() ? t.parent()->localToWorldMatrix() * local : local;
}

void MeshRenderer::Render(RenderContext& ctx) {
  const Material* m = activeMaterial();
  Color color = m ? m->DrawColor() : Color::white();
  if (color.a <= 0) return;
  const Texture* texture = m && m->mainTexture ? m->mainTexture.get() : nullptr;
  BlendMode blend = m ? m->blend : BlendMode::Alpha;
  Matrix4x4 toWorld = DrawMatrix();
  vertices_.clear();
  indices_.clear();
  auto add = [&](float a, float b) {
    // Texture v runs down the picture; local b runs up the screen.
    vertices_.push_back({toWorld.MultiplyPoint3x4(Local(a, b)), color, {a + 0.5f, 0.5f - b}});
  };

  if (shape == MeshShape::Quad && texture && DrawUpright(ctx, toWorld, color, *texture, blend))
    return;
  if (shape == MeshShape::Quad) {
    // Large textured quads go as a grid (see GridCellsFor).
    int cells = !texture ? 1
                         : GridCellsFor(Vector2::Distance(
                               ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(-0.5f, -0.5f))),
                               ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(0.5f, 0.5f)))));
    // Goes row by row from the lower edge, cells + 1 vertices to a row, so 2 cells give 9; the
    // grid indices must match this order.
    for (int j = 0; j <= cells; ++j)
      for (int i = 0; i <= cells; ++i)
        add(static_cast<float>(i) / static_cast<float>(cells) - 0.5f,
            static_cast<float>(j) / static_cast<float>(cells) - 0.5f);
    // `add` spread uv over the whole texture; this narrows it to uvRect, for quads only.
    for (WorldVertex& v : vertices_)
      v.uv = {uvRect.x + v.uv.x * uvRect.width, uvRect.y + v.uv.y * uvRect.height};
    AppendGridIndices(cells, indices_);
  } else {
    // Enough segments that the edge looks round at its size on screen.
    float radiusPx = Vector2::Distance(ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(0, 0))),
                                       ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(0.5f, 0))));
    // A radius of 100 pixels gives 50 segments; small shapes still get 16 and huge ones stop at
    // 96.
    int segments = std::clamp(static_cast<int>(radiusPx * 0.5f), 16, 96);
    // The outer radius is 0.5, so an innerRadius of 0.8 becomes 0.4. A disc uses 0, which puts all
    // its inner vertices on the centre.
    float inner = shape == MeshShape::Ring ? std::clamp(innerRadius, 0.0f, 1.0f) * 0.5f : 0.0f;
    for (int i = 0; i < segments; ++i) {
      float angle = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * Mathf::PI;
      float c = std::cos(angle), s = std::sin(angle);
      add(c * 0.5f, s * 0.5f);
      add(c * inner, s * inner);
    }
    for (int i = 0; i < segments; ++i) {
      // Outer vertices have even indices and inner ones odd. The modulo closes the loop: with 16
      // segments, i = 15 gives o0 = 30, i0 = 31, o1 = 0 and i1 = 1.
      int o0 = i * 2, i0 = i * 2 + 1, o1 = ((i + 1) % segments) * 2, i1 = o1 + 1;
      indices_.insert(indices_.end(), {o0, o1, i0});
      // On a disc i0 and i1 are both at the centre, so this triangle would have no area and is
      // left out.
      if (shape == MeshShape::Ring) indices_.insert(indices_.end(), {i0, o1, i1});
    }
  }
  ctx.DrawWorldTriangles(texture, blend, vertices_, indices_);
}

}  // namespace oil
