/*
 * Turns the point list into a ribbon each time it is drawn: Render places the points in the world,
 * blends width and colour along them, lets mesh_ build the triangles for the camera's forward axis
 * and hands them to the context. points_ is refilled on each drawing and kept as a member so that
 * its storage is reused.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawStyle.h"
#include "platform/scene/Transform.h"

namespace oil {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
  DescribeRenderer(t);
  t.Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}
OIL_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)]
                                               : Vector3::zero();
}

void LineRenderer::Render(RenderContext& ctx) {
  // One point makes no line, and the check also keeps the divisor `last` from being 0.
  if (positions.size() < 2) return;
  DrawStyle style = DrawStyle::Of(activeMaterial());
  if (!style.visible()) return;
  points_.clear();
  float last = static_cast<float>(positions.size() - 1);
  for (size_t i = 0; i < positions.size(); ++i) {
    // Blends by index, not by length: of three points the middle one gets t = 0.5 however near it
    // lies to an end.
    float t = static_cast<float>(i) / last;
    Vector3 p = useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
    points_.push_back({p, Mathf::LerpUnclamped(startWidth, endWidth, t),
                       Color::Lerp(startColor, endColor, t), t});
  }
  mesh_.Build(points_, ctx.camera().transform().forward(), style.tint);
  if (!mesh_.indices().empty())
    ctx.DrawWorldTriangles(style.texture, style.blend, mesh_.vertices(), mesh_.indices());
}

}  // namespace oil
