#pragma once
// An invisible interface rectangle that takes the pointer: while enabled, whatever lies
// under it is hidden from the pointer (EventSystem::IsPointerOverGameObject reports true
// over it). With onTap set it also takes the taps (a press and release on it) at their
// screen position; without, taps go on to the handlers above it.
#include <functional>

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace oil {

class TapArea : public Graphic, public PointerHandler {
 public:
  std::function<void(Vector2 screenPosition)> onTap;

  unsigned HandledPointerEvents() const override { return onTap ? kPointerClick : 0u; }
  void OnPointerClick(PointerEventData& e) override {
    if (onTap) onTap(e.position);
  }

 protected:
  void PopulateMesh(UiMesh&) override {}  // nothing to draw
};

}  // namespace oil
