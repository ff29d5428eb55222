// Saved progress: one saved game in the settings store.
#include <charconv>
#include <string>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "services/MySys.h"
#include "services/StoredSetting.h"

using oil::SettingsStore;

namespace {

constexpr int HINT_COUNT = static_cast<int>(Game::Hint::MAX);

std::string HintKey(int i) { return "Hint " + std::to_string(i); }

// A stored music id outside the known ones (a damaged or edited store) plays the instrumental
// rather than indexing past the music table.
Game::BGM StoredBGM() {
  return static_cast<Game::BGM>(
      StoredSetting::Int("NowBGM", static_cast<std::int32_t>(Game::BGM::INST),
                         "0 (the instrumental)", 0, static_cast<std::int32_t>(Game::BGM::MAX) - 1,
                         "a music: 0 (the instrumental) or 1 (the song)"));
}

// What a missing key leaves: the record as it stands (no saved game yet at start-up).
std::string Current(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end) + " (as it stands)";
}

}  // namespace

void Game::LoadData() {
  level = StoredSetting::Float("Level", level, Current(level));
  score = StoredSetting::Int("Score", score, std::to_string(score) + " (as it stands)");
  recordSize = StoredSetting::Float("RecordSize", recordSize, Current(recordSize));
  playTime = StoredSetting::Float("PlayTime", playTime, Current(playTime));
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
