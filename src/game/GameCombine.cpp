// Tap handling; comes with the combining module.
#include "game/Game.h"

void Game::OilCombine() {}
