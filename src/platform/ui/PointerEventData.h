#pragma once
// What the event system knows about one pointer (the mouse, id -1, or a finger) when it
// hands an event to an element.
#include "platform/core/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace oil {

struct PointerEventData {
  int pointerId = -1;
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 delta;          // movement since the last frame
  Vector2 pressPosition;  // where the present press began
  bool pressed = false;   // held down
  bool dragging = false;  // moved far enough since the press to count as a drag
  bool eligibleForClick = false;
  Ref<GameObject> pointerEnter;  // element under the pointer (the hit raycast target)
  Ref<GameObject> pointerPress;  // element that took the press (down or click handler)
  Ref<GameObject> pointerDrag;   // element that takes the drags of this press
};

}  // namespace oil
