#pragma once
// Pointer events an interface component can take. A component derives from this besides its
// behaviour base and says which events it handles; the event system hands each event to the
// nearest object, from the element under the pointer upwards, with an enabled handler of
// that event (so a press on a button's label reaches the button).
#include "platform/ui/PointerEventData.h"

namespace oil {

enum PointerEvent : unsigned {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerEnter = 1u << 2,
  kPointerExit = 1u << 3,
  kPointerClick = 1u << 4,
  kBeginDrag = 1u << 5,
  kDrag = 1u << 6,
  kEndDrag = 1u << 7,
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Bits of PointerEvent.
  virtual unsigned HandledPointerEvents() const = 0;

  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  // A release over the element that took the press.
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace oil
