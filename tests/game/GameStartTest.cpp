// The runner's "--start play" goes through the title's own game start: the saved game's
// "Continue" when there is one, "New" otherwise; it never marks a hint as seen.
#include <gtest/gtest.h>

#include <string>

#include "PoolTestWorld.h"
#include "platform/io/SettingsStore.h"

namespace oil::test {
namespace {

using oil::SettingsStore;
constexpr int HINT_COUNT = static_cast<int>(Game::Hint::MAX);

std::string HintKey(int i) { return "Hint " + std::to_string(i); }

// The game scene with the runner's start mode; `saved` runs before the first frame, where
// the saved game is loaded.
template <class Save>
void StartPlay(GameTestWorld& world, Save saved) {
  saved();
  Application::startMode = "play";
  world.RunFrames(GameTestWorld::kWarmUpFrames);
  Application::startMode.clear();
}

// Starting opens the game-start screen over the held pool; its "Next" goes on to play, where
// the ruler's hint is the first to show when it is still to come.
void ExpectTheGameStartScreenThenTheHint(GameTestWorld& world, Game::Hint hint) {
  EXPECT_EQ(Game::scene, Game::SCENE::LEVEL);
  EXPECT_TRUE(Game::IsPause);
  world.PressNext();
  EXPECT_EQ(Game::scene, Game::SCENE::HINT);
  EXPECT_EQ(Game::nowHint, hint);
}

int DropCount() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Oil").size()); }

TEST(GameStartTest, WithASavedGameItContinuesItsLevelScoreAndRecord) {
  GameTestWorld world(PoolTestWorld::Phone());
  StartPlay(world, [] {
    SettingsStore::SetFloat("Level", 2.7f);
    SettingsStore::SetInt("Score", 4200);
    SettingsStore::SetFloat("RecordSize", 3.25f);
    SettingsStore::SetFloat("PlayTime", 640);
    SettingsStore::SetInt("NowBGM", 1);
    SettingsStore::SetInt(HintKey(3), 1);
    SettingsStore::SetInt("Clear", 1);  // past the clear level: the ending was seen long ago
    SettingsStore::SetInt("AlreadyPlay", 1);
  });
  EXPECT_EQ(Game::level, 2.7f);
  EXPECT_EQ(Game::score, 4200);
  EXPECT_EQ(Game::recordSize, 3.25f);
  EXPECT_EQ(Game::playTime, 640);
  EXPECT_EQ(Game::nowBGM, Game::BGM::SONG);
  EXPECT_EQ(DropCount(), world.game().max) << "the pool is refilled";
  for (int i = 0; i < HINT_COUNT; ++i) {
    EXPECT_EQ(Game::flgHint[i], i == 3) << i;
    EXPECT_EQ(SettingsStore::GetInt(HintKey(i), -1), i == 3 ? 1 : 0)
        << "the game-start screen saves the hints as they were " << i;
  }
  EXPECT_EQ(SettingsStore::GetFloat("Level", 0), 2.7f) << "the saved game is left as it was";
  ExpectTheGameStartScreenThenTheHint(world, Game::Hint::LEVEL_UP);
}

TEST(GameStartTest, WithoutASavedGameItStartsANewGameWithEveryHintToCome) {
  GameTestWorld world(PoolTestWorld::Phone());
  StartPlay(world, [] {});
  EXPECT_EQ(Game::scene, Game::SCENE::HELP) << "the first game opens the help pages";
  EXPECT_EQ(Game::beforeScene, Game::SCENE::LEVEL) << "over the game-start screen";
  EXPECT_EQ(Game::level, Game::startLevel);
  EXPECT_GT(Game::startLevel, 0) << "the start level of the laid-out field";
  EXPECT_EQ(Game::score, 0);
  EXPECT_EQ(Game::recordSize, 0);
  EXPECT_EQ(Game::nowBGM, Game::BGM::INST);
  EXPECT_EQ(DropCount(), world.game().max);
  for (int i = 0; i < HINT_COUNT; ++i) {
    EXPECT_FALSE(Game::flgHint[i]) << i;
    EXPECT_EQ(SettingsStore::GetInt(HintKey(i), -1), 0) << "a new game's hints are all to come";
  }
}

// A store with only the ending seen counts as no saved game: the ending stays unlocked.
TEST(GameStartTest, ANewGameKeepsTheEndingSeen) {
  GameTestWorld world(PoolTestWorld::Phone());
  StartPlay(world, [] { SettingsStore::SetInt("Clear", 1); });
  EXPECT_EQ(Game::level, Game::startLevel);
  EXPECT_TRUE(Game::flagClear);
}

}  // namespace
}  // namespace oil::test
