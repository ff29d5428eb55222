// Saved progress: one saved game in the settings store.
#include <string>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "services/MySys.h"

using oil::SettingsStore;

namespace {

constexpr int HINT_COUNT = static_cast<int>(Game::Hint::MAX);

std::string HintKey(int i) { return "Hint " + std::to_string(i); }

// A stored music id outside the known ones (a damaged or edited store) plays the instrumental
// rather than indexing past the music table.
Game::BGM StoredBGM() {
  std::int32_t stored = SettingsStore::GetInt("NowBGM", static_cast<std::int32_t>(Game::BGM::INST));
  bool known = stored >= 0 && stored < static_cast<std::int32_t>(Game::BGM::MAX);
  return known ? static_cast<Game::BGM>(stored) : Game::BGM::INST;
}

}  // namespace

void Game::LoadData() {
  level = SettingsStore::GetFloat("Level", level);
  score = SettingsStore::GetInt("Score", score);
  recordSize = SettingsStore::GetFloat("RecordSize", recordSize);
  playTime = SettingsStore::GetFloat("PlayTime", playTime);
  flagPopup = MySys::Prefs_GetBool("Popup", true);
  flagClear = MySys::Prefs_GetBool("Clear", false);
  flagBurstMark = MySys::Prefs_GetBool("BurstMark", false);
  nowBGM = StoredBGM();
  for (int i = 0; i < HINT_COUNT; ++i) flgHint[i] = MySys::Prefs_GetBool(HintKey(i), false);
}

// Written to disk before returning, so that a crash right after a level screen keeps it.
void Game::SaveData() {
  SettingsStore::SetFloat("Level", level);
  SettingsStore::SetInt("Score", score);
  SettingsStore::SetFloat("RecordSize", recordSize);
  SettingsStore::SetFloat("PlayTime", playTime);
  MySys::Prefs_SetBool("Popup", flagPopup);
  SettingsStore::SetInt("NowBGM", static_cast<std::int32_t>(nowBGM));
  for (int i = 0; i < HINT_COUNT; ++i) MySys::Prefs_SetBool(HintKey(i), flgHint[i]);
  // On failure the store keeps the changes and retries at the end of every frame.
  if (oil::Status saved = SettingsStore::Save(); !saved)
    oil::Log::Error("game not saved yet: " + saved.error());
}

// "Clear" is left alone: the ending and the song stay unlocked for later games.
void Game::SaveInit() {
  level = startLevel;
  score = 0;
  recordSize = 0;
  playTime = 0;
  flagPopup = true;
  nowBGM = BGM::INST;
  InitHint(false);
}

bool Game::HasSavedGame() { return level >= 0; }

void Game::InitHint(bool flag) {
  for (int i = 0; i < HINT_COUNT; ++i) {
    flgHint[i] = flag;
    MySys::Prefs_SetBool(HintKey(i), flag);
  }
}
