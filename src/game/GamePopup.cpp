// Floating size labels over the pool; comes with the popup module.
#include "game/Game.h"

void Game::DispPopup(oil::Vector3 pos, const std::string& mes, int32_t id) {
  (void)pos;
  (void)mes;
  (void)id;
}
