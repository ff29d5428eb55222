// Floating size labels over the pool.
#include "game/FloatingLabel.h"
#include "game/Game.h"

void Game::DispPopup(oil::Vector3 pos, const std::string& mes, int32_t id) {
  if (!flagPopup) return;
  // TODO(popups): a popup (Popup.Set, SetEffect) instead of the stand-in label.
  // Drifts for half a second, holds for half a second: a newer label of the same id replaces it.
  FloatingLabel::Show(pos, mes, id, 1, 0.5f);
}
