#pragma once
// A pressable element: onClick runs when the pointer is released over the button that it
// pressed, while the button is usable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace oil {

class Button : public Selectable {
 public:
  UiEvent<> onClick;

  static void Describe(TypeBuilder<Button>& t);

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kPointerClick;
  }
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace oil
