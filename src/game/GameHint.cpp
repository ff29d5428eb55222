// Hints shown the first time something happens; comes with the hint module.
#include "game/Game.h"

bool Game::ToHint(Hint hnt, oil::Vector3 pos) {
  (void)hnt;
  (void)pos;
  return false;
}

void Game::Update_Hint() {}

// The point hint at the score text needs the play canvas's texts.
void Game::HintScoreOnce() {}
