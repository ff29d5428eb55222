/*
 * Builds a quad, disc or ring in local coordinates from -0.5 to 0.5 and draws it as world-space
 * triangles. Render takes colour, texture and blend from the active material, fills the vertex and
 * index buffers and hands both to the context. Detail follows the size on screen: grid cells for a
 * textured quad, segments for a round shape.
 */
#include "platform/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Mathf.h"

namespace oil {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
  DescribeRenderer(t);
  t.Field("shape", &MeshRenderer::shape)
      .Field("plane", &MeshRenderer::plane)
      .Field("innerRadius", &MeshRenderer::innerRadius)
      .Field("uvRect", &MeshRenderer::uvRect);
}
OIL_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Render(RenderContext& ctx) {
  const Material* m = activeMaterial();
  Color color = m ? m->DrawColor() : Color::white();
  if (color.a <= 0) return;
  const Texture* texture = m && m->mainTexture ? m->mainTexture.get() : nullptr;
  BlendMode blend = m ? m->blend : BlendMode::Alpha;
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  vertices_.clear();
  indices_.clear();
  auto add = [&](float a, float b) {
    // Texture v runs down the picture; local b runs up the screen.
    vertices_.push_back({toWorld.MultiplyPoint3x4(Local(a, b)), color, {a + 0.5f, 0.5f - b}});
  };

  if (shape == MeshShape::Quad) {
    // Large textured quads go as a grid (see GridCellsFor).
    int cells = !texture ? 1 : GridCellsFor(Vector2::Distance(ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(-0.5f, -0.5f))),
                                                             ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(0.5f, 0.5f)))));
    for (int j = 0; j <= cells; ++j)
      for (int i = 0; i <= cells; ++i)
        add(static_cast<float>(i) / static_cast<float>(cells) - 0.5f, static_cast<float>(j) / static_cast<float>(cells) - 0.5f);
    // Maps the quad's 0 to 1 coordinates into uvRect: with x 0.5 and width 0.5, u 0.5 becomes
    // 0.75. Round shapes ignore uvRect.
    for (WorldVertex& v : vertices_) v.uv = {uvRect.x + v.uv.x * uvRect.width, uvRect.y + v.uv.y * uvRect.height};
    AppendGridIndices(cells, indices_);
  } else {
    // Enough segments that the edge looks round at its size on screen.
    float radiusPx = Vector2::Distance(ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(0, 0))),
                                       ctx.ToScreen(toWorld.MultiplyPoint3x4(Local(0.5f, 0))));
    // A radius of 100 pixels gives 50 segments; below 32 the floor of 16 holds, from 192 the cap
    // of 96.
    int segments = std::clamp(static_cast<int>(radiusPx * 0.5f), 16, 96);
    // For a disc the inner points all fall on the centre, so one triangle per segment fills it.
    float inner = shape == MeshShape::Ring ? std::clamp(innerRadius, 0.0f, 1.0f) * 0.5f : 0.0f;
    for (int i = 0; i < segments; ++i) {
      float angle = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * Mathf::PI;
      float c = std::cos(angle), s = std::sin(angle);
      add(c * 0.5f, s * 0.5f);
      add(c * inner, s * inner);
    }
    for (int i = 0; i < segments; ++i) {
      // Outer points have even indices, inner ones odd. The modulo joins the last segment to the
      // first: of 16, segment 15 uses points 30, 31, 0 and 1.
      int o0 = i * 2, i0 = i * 2 + 1, o1 = ((i + 1) % segments) * 2, i1 = o1 + 1;
      indices_.insert(indices_.end(), {o0, o1, i0});
      if (shape == MeshShape::Ring) indices_.insert(indices_.end(), {i0, o1, i1});
    }
  }
  ctx.DrawWorldTriangles(texture, blend, vertices_, indices_);
}

}  // namespace oil
