/*
 * Turns pointer events into a visual state and puts it on a graphic. The handlers merely set two
 * flags; currentState combines them with IsInteractable when asked, and ApplyState must run for a
 * change to show.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace oil {

void Selectable::OnDisable() {
  // Cleared before ApplyState, which reads them through currentState.
  hovered_ = pressed_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::On(gameObject()).interactable;
}

SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Sliding off a held element drops the pressed look, and sliding back restores it, since
  // pressed_ lasts until the release.
  if (pressed_ && hovered_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Graphic* Selectable::stateGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::ApplyState() {
  Graphic* g = stateGraphic();
  if (!g) return;
  SelectionState state = currentState();
  // Tint and sprite are reset first, so nothing stays from an earlier state or another transition
  // kind.
  g->stateTint = Color::white();
  if (auto* image = dynamic_cast<Image*>(g)) image->SetOverrideSprite({});
  if (transition == Transition::ColorTint) {
    // Both this array and sprites below are indexed by SelectionState, so their order must match
    // the enum.
    const Color tints[] = {normalColor, highlightedColor, pressedColor, disabledColor};
    g->stateTint = tints[static_cast<int>(state)];
  } else if (transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    const Sprite* sprites[] = {nullptr, &highlightedSprite, &pressedSprite, &disabledSprite};
    if (image && sprites[static_cast<int>(state)])
      image->SetOverrideSprite(*sprites[static_cast<int>(state)]);
  }
}

}  // namespace oil
