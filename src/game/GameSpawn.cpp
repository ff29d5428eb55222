// Drop spawning; comes with the drop and spawning modules.
#include "game/Game.h"

oil::GameObject* Game::OilGenerate(int16_t type, float scale, float size) {
  (void)type;
  (void)scale;
  (void)size;
  return nullptr;
}

void Game::OilGenerator() {}

void Game::OilInitialize() {}
