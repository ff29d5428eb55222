// Saving comes with the saved-progress module, which replaces this file.
#include "game/Game.h"

void Game::LoadData() {}
void Game::SaveData() {}
void Game::SaveInit() {}
void Game::InitHint(bool flag) { (void)flag; }
