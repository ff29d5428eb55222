#pragma once
// Base of the pressable elements (button, toggle). It follows the pointer (highlighted while
// over it, pressed while held on it) and shows its state on its target graphic: by colour
// (ColorTint) or by sprites (SpriteSwap; the normal look is the image's own sprite). It is
// usable while interactable, enabled and not inside a group that says otherwise. A look that
// would not differ from the normal one (a state without its own sprite, a tint next to
// white) gives way to a common hover and press tint, so that every button answers the
// pointer. A focused element (keyboard or pad) looks as if the pointer were over it.
#include "platform/core/EnumNames.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace oil {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint, SpriteSwap };

class Selectable : public Behaviour, public PointerHandler {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  // none: the graphic on the same object
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Sprite highlightedSprite, pressedSprite, disabledSprite;

  template <class T>
  static void DescribeSelectable(TypeBuilder<T>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite);
  }

  bool IsInteractable() const;
  SelectionState currentState() const;
  // The graphic that shows the state: targetGraphic, or the one on the same object.
  Graphic* stateGraphic() const;

  unsigned HandledPointerEvents() const override {
    return kPointerDown | kPointerUp | kPointerEnter | kPointerExit;
  }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  // Shows the present state on the target graphic; the interface runs it before drawing.
  void ApplyState();
  void SetFocused(bool focused) { focused_ = focused; }
  bool focused() const { return focused_; }

  // The common looks of a hovered and a pressed element.
  static constexpr Color HOVER_TINT{0.76f, 0.9f, 1.0f, 1};
  static constexpr Color PRESS_TINT{0.58f, 0.68f, 0.76f, 1};

 protected:
  void OnDisable() override;

 private:
  bool hovered_ = false, pressed_ = false, focused_ = false;
};

}  // namespace oil

OIL_ENUM_NAMES(oil::Transition, {"None", oil::Transition::None},
               {"ColorTint", oil::Transition::ColorTint},
               {"SpriteSwap", oil::Transition::SpriteSwap});
