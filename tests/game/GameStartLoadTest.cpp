// The saved game is read on the game's first frame, in the real scene.
#include <gtest/gtest.h>

#include "GameTestWorld.h"
#include "platform/io/SettingsStore.h"

namespace {

TEST(GameStartLoadTest, FreshDeviceHasNoSavedGame) {
  oil::test::GameTestWorld world;
  world.RunFrames(1);
  EXPECT_EQ(Game::level, -1);
  EXPECT_FALSE(oil::SettingsStore::HasKey("Level"));
}

TEST(GameStartLoadTest, SavedLevelAndScoreAreLoadedOnTheFirstFrame) {
  oil::test::GameTestWorld world;
  oil::SettingsStore::SetFloat("Level", 2.5f);
  oil::SettingsStore::SetInt("Score", 4200);
  world.RunFrames(1);
  EXPECT_EQ(Game::level, 2.5f);
  EXPECT_EQ(Game::score, 4200);
}

}  // namespace
