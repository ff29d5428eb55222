// Tap handling and size popups; comes with the combining module.
#include "game/Game.h"

void Game::OilCombine() {}

void Game::DispPopup(oil::Vector3 pos, const std::string& mes, int32_t id) {
  (void)pos;
  (void)mes;
  (void)id;
}
