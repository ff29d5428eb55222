// Score, level and record.
#include <algorithm>
#include <cstdint>

#include "game/Game.h"
#include "platform/ui/Text.h"
#include "services/Sound.h"

int32_t Game::GetExpNeedLevelUp(float lvl) {
  float x = (lvl - startLevel) * 10;  // tenths above the start level
  auto v = static_cast<int32_t>(x * 100 + x * x * 50);
  return (v - 49) / 100 * 1000;
}

void Game::AddScore(int32_t added) {
  int64_t sum = static_cast<int64_t>(score) + added;
  score = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
  if (added != 0) Sound::Play(SE::SCORE_ADD);
  DispScore(score);
  // One level per call: a score far ahead gives one level screen after the other.
  if (scene != SCENE::LEVEL && GetExpNeedLevelUp(level + 0.1f) < score) ToLevel(0.1f);
}

// The text always shows `score`; the argument is kept for the callers' symmetry.
void Game::DispScore(int32_t sco) {
  (void)sco;
  if (!txtScore) return;
  std::string need = level == MAX_LEVEL ? "-" : std::to_string(GetExpNeedLevelUp(level + 0.1f));
  txtScore->text = std::to_string(score) + "/" + need;
}

// TODO(level): the level and record screens, the ruler and the record display.
void Game::ToLevel(float adder) { (void)adder; }
void Game::ToLevelStart() {}
void Game::Update_Level() {}
void Game::DispLevel(float lvl) { (void)lvl; }
void Game::ClearRuler() {}
void Game::DispRecord(float size) { (void)size; }
void Game::ToNewRecord() {}
void Game::Update_Record() {}
