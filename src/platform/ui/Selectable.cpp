/*
 * Derives an element's state from three flags whenever it is asked for, so a change of
 * interactability needs no notification. Pointer handlers only set flags; nothing changes on
 * screen until ApplyState writes the tint and override sprite to the graphic.
 */
#include "platform/ui/Selectable.h"

#include <cmath>
#include <optional>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace oil {

namespace {

// Sums the channel differences and ignores alpha. The default highlight differs from white by 3 *
// 0.04 = 0.12 and counts as equal; the default pressed colour, at 0.66, does not.
bool NearlyEqual(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
}

// The common tint of a hovered or pressed element whose own look would show no change.
std::optional<Color> CommonTint(SelectionState state) {
  if (state == SelectionState::Highlighted) return Selectable::HOVER_TINT;
  if (state == SelectionState::Pressed) return Selectable::PRESS_TINT;
  return std::nullopt;
}

}  // namespace

void Selectable::OnDisable() {
  hovered_ = pressed_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::On(gameObject()).interactable;
}

SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // A press survives the pointer leaving, so sliding back on before release shows Pressed again.
  if (pressed_ && hovered_) return SelectionState::Pressed;
  if (hovered_ || focused_) return SelectionState::Highlighted;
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
  // Both looks are reset first, since the branches below set at most one and a former state's look
  // would otherwise remain.
  g->stateTint = Color::white();
  if (auto* image = dynamic_cast<Image*>(g)) image->SetOverrideSprite({});
  if (transition == Transition::ColorTint) {
    // Indexed by SelectionState, so the order must match that enum.
    const Color tints[] = {normalColor, highlightedColor, pressedColor, disabledColor};
    Color tint = tints[static_cast<int>(state)];
    std::optional<Color> common = CommonTint(state);
    g->stateTint = common && NearlyEqual(tint, normalColor) ? *common * normalColor : tint;
  } else if (transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    // Normal has no entry and no common tint, so it keeps the reset look.
    const Sprite* sprites[] = {nullptr, &highlightedSprite, &pressedSprite, &disabledSprite};
    const Sprite* sprite = sprites[static_cast<int>(state)];
    if (image && sprite && *sprite) image->SetOverrideSprite(*sprite);
    else if (std::optional<Color> common = CommonTint(state)) g->stateTint = *common;
  }
}

}  // namespace oil
