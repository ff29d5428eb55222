// Score, level and record. The screens and displays come with the score module.
#include "game/Game.h"

int32_t Game::GetExpNeedLevelUp(float lvl) {
  float x = (lvl - startLevel) * 10;  // tenths above the start level
  auto v = static_cast<int32_t>(x * 100 + x * x * 50);
  return (v - 49) / 100 * 1000;
}

void Game::AddScore(int32_t added) { (void)added; }
void Game::DispScore(int32_t sco) { (void)sco; }
void Game::ToLevel(float adder) { (void)adder; }
void Game::ToLevelStart() {}
void Game::Update_Level() {}
void Game::DispLevel(float lvl) { (void)lvl; }
void Game::ClearRuler() {}
void Game::DispRecord(float size) { (void)size; }
void Game::ToNewRecord() {}
void Game::Update_Record() {}
