// Hints shown the first time something happens.
#include "game/Game.h"

// TODO(hints): showing a hint once, its scene and the point hint at the score text.
bool Game::ToHint(Hint hnt, oil::Vector3 pos) {
  (void)hnt;
  (void)pos;
  return false;
}

void Game::Update_Hint() {}

void Game::HintScoreOnce() {}
