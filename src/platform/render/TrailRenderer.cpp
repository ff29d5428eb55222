/*
 * Samples the object's position as it moves and draws the samples as a ribbon. Update drops
 * expired samples from the front of the queue and adds new ones at the back; Render walks it
 * backwards, newest first, and hands the points to the mesh builder.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawStyle.h"
#include "platform/scene/Transform.h"

namespace oil {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
  DescribeRenderer(t);
  t.Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting);
}
OIL_REGISTER_COMPONENT(TrailRenderer)

void TrailRenderer::Update() {
  while (!samples_.empty() && Time::time - samples_.front().born > time) samples_.pop_front();
  // Expiry has already run above, so an old trail still fades while nothing is emitted.
  if (!emitting) return;
  Vector3 here = transform().position();
  if (samples_.empty() || Vector3::Distance(samples_.back().position, here) >= minVertexDistance)
    samples_.push_back({here, Time::time});
}

void TrailRenderer::Render(RenderContext& ctx) {
  DrawStyle style = DrawStyle::Of(activeMaterial());
  // The check on time also guards the division by it below.
  if (!style.visible() || samples_.empty() || time <= 0) return;
  points_.clear();
  auto add = [&](Vector3 p, float age) {
    // With time 2, an age of 0.5 gives t = 0.25, and widths 0.2 to 0 give 0.15.
    float t = Mathf::Clamp01(age / time);
    points_.push_back({p, Mathf::LerpUnclamped(startWidth, endWidth, t),
                       Color::Lerp(startColor, endColor, t), t});
  };
  // From the object back to the oldest point.
  if (emitting) add(transform().position(), 0);
  for (auto it = samples_.rbegin(); it != samples_.rend(); ++it)
    add(it->position, Time::time - it->born);
  // A newest sample lying at the object's own position is skipped in there.
  mesh_.Build(points_, ctx.camera().transform().forward(), style.tint);
  if (!mesh_.indices().empty())
    ctx.DrawWorldTriangles(style.texture, style.blend, mesh_.vertices(), mesh_.indices());
}

}  // namespace oil
