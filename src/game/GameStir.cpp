// Stirring by dragging through the pool; comes with the stirring module.
#include "game/Game.h"

void Game::OilStir() {}
