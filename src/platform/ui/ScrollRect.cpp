/*
 * Scrolls a content rectangle inside a view in answer to drags, glides and direct positioning. A
 * drag computes its target from two points stored when it began, while Update handles the frames
 * between drags: it springs content back, glides or clamps it, and during a drag measures the
 * velocity that the later glide uses. Both ask Overshoot for the correction that brings the
 * content back to its ends, and both move it through MoveContentTo, which honours the locked axes
 * and reports changes. Extents are in the view's local units, and shifts of anchoredPosition are
 * added to them directly.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace oil {

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Field("onBeginDrag", &ScrollRect::onBeginDrag)
      .Field("onDrag", &ScrollRect::onDrag)
      .Field("onEndDrag", &ScrollRect::onEndDrag);
}
OIL_REGISTER_COMPONENT(ScrollRect)

namespace {
// The reference form lets loops over axis 0 and 1 write into the vector, as in Along(p, axis) +=
// offset.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Pulling past an end moves the content less and less, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
  // A view without size would divide by zero below. With size 200, a pull of 100 gives (1 -
  // 1/1.275) * 200, about 43.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  // Null when the object's own transform is not a RectTransform, so callers test the result.
  return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Extents ScrollRect::ExtentsAlong(int axis) const {
  RectTransform* view = viewRect();
  RectTransform* c = content.Get();
  if (!view || !c) return {0, 0, 0, 0};
  // Corners are compared after conversion to view space, so a scaled or rotated content is
  // measured by the box it covers there.
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  for (const Vector3& corner : c->GetWorldCorners()) {
    Vector3 local = view->InverseTransformPoint(corner);
    float v = axis == 0 ? local.x : local.y;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  Rect r = view->rect();
  return {lo, hi - lo, axis == 0 ? r.x : r.y, axis == 0 ? r.width : r.height};
}

float ScrollRect::NormalizedPosition(int axis) const {
  Extents e = ExtentsAlong(axis);
  float room = e.contentSize - e.viewSize;
  // Without room to scroll the division below would fail or explode, so the answer is just which
  // side of the view's edge the content starts on.
  if (room <= 1e-4f) return e.viewMin > e.contentMin ? 1.0f : 0.0f;
  return (e.viewMin - e.contentMin) / room;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedPosition(0, p.x);
  SetNormalizedPosition(1, p.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  Extents e = ExtentsAlong(axis);
  // Inverse of NormalizedPosition: with viewMin 0, view 100 and content 300, value 0.5 wants
  // contentMin at -100, which reads back as 100 / 200. Values outside 0 to 1 are not clamped here.
  float wanted = e.viewMin - value * (e.contentSize - e.viewSize);
  Vector2 p = c->anchoredPosition();
  Along(p, axis) += wanted - e.contentMin;
  MoveContentTo(p);
  velocity_ = {};
}

// Returns the correction to add to the position once the content has moved by shift. In a view
// from 0 to 100, content starting at 20 gives -20, and content ending at 70 gives 30.
float ScrollRect::Overshoot(int axis, float shift) const {
  if (movementType == MovementType::Unrestricted) return 0;
  Extents e = ExtentsAlong(axis);
  float min = e.contentMin + shift, size = e.contentSize;
  if (size < e.viewSize) {  // a short content rests where its pivot puts it
    RectTransform* c = content.Get();
    float pivot = c ? Along(c->pivot(), axis) : 0;
    // The content is treated as a block as big as the view: size 40 in a view of 100 with pivot 1
    // rests 60 above the view's lower edge.
    min -= (e.viewSize - size) * pivot;
    size = e.viewSize;
  }
  float max = min + size, viewMax = e.viewMin + e.viewSize;
  if (min > e.viewMin) return e.viewMin - min;
  if (max < viewMax) return viewMax - max;
  return 0;
}

Vector2 ScrollRect::LocalPoint(Vector2 screen) const {
  RectTransform* view = viewRect();
  return view ? view->InverseTransformPoint({screen.x, screen.y, 0}).xy() : screen;
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 now = c->anchoredPosition();
  // A locked axis keeps its present value, whether the move comes from a drag, the glide or
  // SetNormalizedPosition.
  if (!horizontal) anchored.x = now.x;
  if (!vertical) anchored.y = now.y;
  if (anchored == now) return;
  c->SetAnchoredPosition(anchored);
  Vector2 n = normalizedPosition();
  if (!(n == lastReported_)) {
    // Stored before the event, so a handler that moves the content again compares against the new
    // value.
    lastReported_ = n;
    onValueChanged.Invoke(n);
  }
}

void ScrollRect::OnPointerDown(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  // From where the press began, so that the content stays under the finger.
  pointerStart_ = LocalPoint(e.pressPosition);
  // Later moves are measured from this pair of starting points, not from the previous event, so
  // errors do not add up and pulling back past an end retraces the same path.
  contentStart_ = content->anchoredPosition();
  onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!dragging_ || !c) return;
  Vector2 p = contentStart_ + (LocalPoint(e.position) - pointerStart_);
  Vector2 now = c->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    // The shift is relative to where the content is now, because Overshoot reads its current
    // corners.
    float offset = Overshoot(axis, Along(p, axis) - Along(now, axis));
    if (offset == 0) continue;
    // This puts the content exactly at its end; Elastic then lets it out again by the damped share
    // of the pull.
    Along(p, axis) += offset;
    if (movementType == MovementType::Elastic)
      Along(p, axis) -= RubberDelta(offset, ExtentsAlong(axis).viewSize);
  }
  MoveContentTo(p);
  onDrag.Invoke();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  // velocity_ is kept, so the next Update can carry on from the drag's speed.
  dragging_ = false;
  onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Update() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime;
  // dt divides the distance moved below, so a frame without time is skipped.
  if (dt <= 0) return;
  Vector2 p = c->anchoredPosition();
  if (!dragging_) {
    for (int axis = 0; axis < 2; ++axis) {
      float offset = Overshoot(axis, 0);
      float& v = Along(velocity_, axis);
      if (movementType == MovementType::Elastic && offset != 0) {
        float at = Along(p, axis);
        // The spring starts with the velocity the drag left, as v refers to that component of
        // velocity_.
        Along(p, axis) = Mathf::SmoothDamp(at, at + offset, v, elasticity,
                                           std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the slowing independent of frame rate: at 0.135, a speed of
        // 1000 falls to 135 after one second, however many frames that takes.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        Along(p, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Checked after the glide step, on the position about to be set, so a fast glide cannot pass
      // the end for a frame.
      Vector2 now = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis)
        Along(p, axis) += Overshoot(axis, Along(p, axis) - Along(now, axis));
    }
    MoveContentTo(p);
  } else if (inertia) {
    Vector2 moved = (c->anchoredPosition() - previousPosition_) / dt;
    // Blending by dt * 10 smooths uneven pointer events; at 60 frames a second a frame's speed
    // counts for about a sixth.
    velocity_ = Vector2::Lerp(velocity_, moved, dt * 10);
  }
  // Also updated while idle, so the first frame of a drag measures just that frame's movement.
  previousPosition_ = c->anchoredPosition();
}

}  // namespace oil
