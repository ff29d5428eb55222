/*
 * Converts between the anchored values and what the base transform stores. The size is worked out
 * on demand by climbing through the parents, while the local position is a stored result that must
 * be applied again when its inputs change. Setters write a field and then apply it; position
 * changes made elsewhere run the other way, into the anchored offset. The world queries refresh
 * the chain of parents first, which is why they are not const.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace oil {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_)
      .Field("rotation", &Transform::localEuler_)
      .Field("scale", &Transform::localScale_);
}
OIL_REGISTER_COMPONENT(RectTransform)

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};  // a root rectangle is placed by its position alone
}

// The point, in the parent's units, from which the anchored position is measured: the pivot's
// fraction of the way between the anchors. With anchors 0 and 1, pivot 0.5 and a parent from -100
// to 100, it is 0.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {parent.x + parent.width * fx, parent.y + parent.height * fy};
}

Rect RectTransform::rect() const {
  Rect parent = ParentRect();
  // Equal anchors leave sizeDelta as the whole size. A parent 200 wide with anchors 0.25 and 0.75
  // and a delta of 10 gives 200 * 0.5 + 10 = 110.
  Vector2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::ApplyAnchoring() {
  Rect parent = ParentRect();
  parentSizeAtApply_ = parent.size();
  Vector2 at = AnchorReference(parent) + anchoredPosition_;
  // Makes OnLocalPositionChanged ignore this write; otherwise it would derive the anchored
  // position back from the result and rounding could shift the stored value.
  applying_ = true;
  SetLocalPosition({at.x, at.y, localPosition().z});
  applying_ = false;
}

void RectTransform::ApplyAnchoringUpwards() {
  // The climb ends at the first parent that is not a RectTransform.
  if (auto* p = dynamic_cast<RectTransform*>(parent())) p->ApplyAnchoringUpwards();
  ApplyAnchoring();
}

void RectTransform::OnLocalPositionChanged() {
  if (applying_) return;
  Vector3 local = localPosition();
  anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(ParentRect());
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
  if (!worldPositionStays) {
    ApplyAnchoring();  // the anchored values are kept; the position follows the new parent
    return;
  }
  // The world placement was kept (and taken over as the anchored position); the size in
  // local units is kept too, whatever the new parent's size.
  Vector2 span = anchorMax_ - anchorMin_;
  // The parent is already the new one, so the old size comes from the remembered parent size.
  // Stretched 0 to 1 with delta -20 under a width of 200, it is 180; under a width of 300 the
  // delta becomes -120.
  Vector2 size{parentSizeAtApply_.x * span.x + sizeDelta_.x,
               parentSizeAtApply_.y * span.y + sizeDelta_.y};
  Rect parent = ParentRect();
  sizeDelta_ = {size.x - parent.width * span.x, size.y - parent.height * span.y};
  parentSizeAtApply_ = parent.size();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyAnchoring();
}

void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  ApplyAnchoring();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  ApplyAnchoring();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  ApplyAnchoring();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect parent = ParentRect();
  Vector2 d = sizeDelta_;
  // Solves the size formula in rect() for the delta: 150 wide across a stretched parent of 200
  // needs -50.
  if (axis == 0) d.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else d.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  ApplyAnchoringUpwards();
  Rect r = rect();
  Matrix4x4 m = localToWorldMatrix();
  return {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
          m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::WorldBounds() { return WorldBoundsOf(rect()); }

Rect RectTransform::WorldBoundsOf(const Rect& r) {
  ApplyAnchoringUpwards();
  Matrix4x4 m = localToWorldMatrix();
  // Inverted infinities let the first corner set all four limits. Every corner is needed because
  // rotation can make any of them the outermost.
  float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (Vector3 local : {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
                        Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}}) {
    Vector3 p = m.MultiplyPoint3x4(local);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 p) {
  // Inside the corner quadrilateral: on the same side of all four edges. A rectangle
  // squashed to nothing (scale 0 on an axis) contains no point.
  auto c = GetWorldCorners();
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    Vector3 a = c[static_cast<size_t>(i)], b = c[static_cast<size_t>((i + 1) % 4)];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // A point on an edge's line, or an edge of no length, favours neither side, so points on the
    // border count as inside.
    if (std::fabs(cross) < 1e-9f) continue;
    if (sign == 0) sign = cross > 0 ? 1.0f : -1.0f;
    else if ((cross > 0) != (sign > 0)) return false;
  }
  // Cross product of the diagonals, twice the area. A collapsed rectangle can pass the loop with
  // every edge skipped, so it is rejected here.
  float area =
      std::fabs((c[2].x - c[0].x) * (c[1].y - c[3].y) - (c[1].x - c[3].x) * (c[2].y - c[0].y));
  return area > 1e-6f;
}

}  // namespace oil
