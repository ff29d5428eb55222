#pragma once
// A view that moves its content with drags. The content (a child rectangle of the viewport,
// which defaults to the scroll view's own rectangle) is clipped to the viewport when drawn.
// Elastic movement lets the content be pulled past its ends and springs it back within
// `elasticity` seconds; Clamped stops it at the ends. With inertia the content glides on
// after a drag, its speed shrinking to decelerationRate of itself each second.
//
// normalizedPosition: 0 when the content's left (bottom) edge meets the viewport's, 1 when
// its right (top) edge does; a content no bigger than the view reads 0.
#include "platform/core/EnumNames.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace oil {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true, vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  UiEvent<Vector2> onValueChanged;  // normalizedPosition after it changed
  UiEvent<> onBeginDrag, onDrag, onEndDrag;

  static void Describe(TypeBuilder<ScrollRect>& t);

  RectTransform* viewRect() const;
  Vector2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetNormalizedPosition(Vector2 p);
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(1, v); }
  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  unsigned HandledPointerEvents() const override {
    return kPointerDown | kBeginDrag | kDrag | kEndDrag;
  }
  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  // Content and view extents in the viewport's local units, along one axis.
  struct Extents {
    float contentMin, contentSize, viewMin, viewSize;
  };
  Extents ExtentsAlong(int axis) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  // How far the content lies beyond the allowed range (positive: too far to the left/down).
  float Overshoot(int axis, float contentShift) const;
  Vector2 LocalPoint(Vector2 screen) const;  // in the viewport's local units
  void MoveContentTo(Vector2 anchored);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_, velocity_, previousPosition_;
  Vector2 lastReported_{-1, -1};
};

}  // namespace oil

OIL_ENUM_NAMES(oil::MovementType, {"Unrestricted", oil::MovementType::Unrestricted},
               {"Elastic", oil::MovementType::Elastic}, {"Clamped", oil::MovementType::Clamped});
