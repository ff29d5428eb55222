#pragma once
// Pointer events of an element handed to bound operations (a held-button repeat wired to
// pointer-down and pointer-up, say). Only events with calls or listeners are taken, so a
// trigger for presses does not catch the drags meant for a scroll view above it.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace oil {

class EventTrigger : public Behaviour, public PointerHandler {
 public:
  UiEvent<> onPointerDown, onPointerUp, onPointerEnter, onPointerExit, onPointerClick;
  UiEvent<> onBeginDrag, onDrag, onEndDrag;

  static void Describe(TypeBuilder<EventTrigger>& t);

  unsigned HandledPointerEvents() const override;
  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
  void OnPointerEnter(PointerEventData&) override { onPointerEnter.Invoke(); }
  void OnPointerExit(PointerEventData&) override { onPointerExit.Invoke(); }
  void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
  void OnBeginDrag(PointerEventData&) override { onBeginDrag.Invoke(); }
  void OnDrag(PointerEventData&) override { onDrag.Invoke(); }
  void OnEndDrag(PointerEventData&) override { onEndDrag.Invoke(); }
};

}  // namespace oil
