#pragma once
// The transform of an interface element: a rectangle placed relative to its parent's
// rectangle by anchors (fractions of the parent's size), a pivot (fraction of its own size)
// and an offset of the pivot from the anchors. Units are canvas units; under a canvas that
// covers the screen, world positions are screen pixels (origin bottom left).
//
// anchoredPosition is the stored value; localPosition follows it whenever the parent's
// rectangle is known to change (reparenting, setters, the interface layout pass each frame),
// and positions written through the plain transform calls are taken over as anchored values.
#include <array>

#include "platform/core/Rect.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace oil {

class RectTransform : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& t);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // Each setter keeps the other values (the rectangle moves or resizes on screen).
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Sets the size of the rectangle along one axis (0 x, 1 y), whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // Corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners();
  // The screen rectangle that bounds the world corners.
  Rect WorldBounds();
  // The same for a rectangle given in this element's local units.
  Rect WorldBoundsOf(const Rect& local);
  // A screen point lies inside the rectangle as drawn (its world corners, depth ignored).
  bool ContainsWorldPoint(Vector2 screenPoint);

  // Brings localPosition in line with the parent's present rectangle; the interface layout
  // pass calls it top-down every frame.
  void ApplyAnchoring();
  // ApplyAnchoring for every rectangle from the root down to this one.
  void ApplyAnchoringUpwards();

 protected:
  void OnEnable() override { ApplyAnchoring(); }
  void OnParentChanged(bool worldPositionStays) override;
  void OnLocalPositionChanged() override;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 parentSizeAtApply_;  // the parent's size when the position was last applied
  bool applying_ = false;
};

}  // namespace oil
