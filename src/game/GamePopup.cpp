// Floating size labels over the pool, drawn by FloatingLabel until the popup module lands.
#include "game/FloatingLabel.h"
#include "game/Game.h"

void Game::DispPopup(oil::Vector3 pos, const std::string& mes, int32_t id) {
  if (!flagPopup) return;
  // Drifts for half a second, holds for half a second: a newer label of the same id replaces it.
  FloatingLabel::Show(pos, mes, id, 1, 0.5f);
}
