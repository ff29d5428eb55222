// New drops: the filled pool of a new game and the timed spawn with what holds it back.
#include <gtest/gtest.h>

#include "PoolTestWorld.h"
#include "services/Sound.h"

namespace oil::test {
namespace {

TEST(Spawn, ANewGameHoldsExactlyThirtyFullSizeNormalDropsInTheSpawnArea) {
  PoolTestWorld world{PoolTestWorld::AtGameStart{}};
  Application::showHints = false;  // play, not the ruler's hint, follows the game-start screen
  std::vector<Oil*> drops = world.Drops();
  ASSERT_EQ(drops.size(), 30u);
  const Rect& spawn = Game::rectSpawn;
  for (Oil* d : drops) {
    EXPECT_EQ(d->type, Oil::TYPE_NORMAL);
    EXPECT_EQ(d->size(), d->defaultScale) << "a new game's drops start at full size";
    EXPECT_GE(d->defaultScale, Game::minSpawnOilSize);
    EXPECT_LE(d->defaultScale, Game::maxSpawnOilSize);
    // A frame of physics may have pushed overlapping drops apart a little.
    Vector3 p = d->transform().position();
    EXPECT_GT(p.x, spawn.xMin() - 0.5f);
    EXPECT_LT(p.x, spawn.xMax() + 0.5f);
    EXPECT_GT(p.z, spawn.yMin() - 0.5f);
    EXPECT_LT(p.z, spawn.yMax() + 0.5f);
    EXPECT_EQ(d->gameObject().name, "Ball");
  }
  EXPECT_EQ(Game::scene, Game::SCENE::LEVEL) << "the game-start screen holds the pool";
  EXPECT_TRUE(Game::IsPause);
  world.PressNext();
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  EXPECT_FALSE(Game::IsPause);
  EXPECT_EQ(world.Drops().size(), 30u);
}

// Frames until the pool holds one more drop than now, up to a limit.
int FramesUntilNextDrop(PoolTestWorld& world, int limit) {
  size_t before = world.Drops().size();
  for (int f = 1; f <= limit; ++f) {
    world.RunFrames(1);
    if (world.Drops().size() > before) return f;
  }
  return -1;
}

TEST(Spawn, OneSmallDropEveryThreeSecondsOfUnpausedTime) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  world.game().countSpawn = 0;
  EXPECT_NEAR(FramesUntilNextDrop(world, 400), 180, 1);
  EXPECT_TRUE(Sound::Check(Game::SE::BUBBLE));
  Oil* newest = world.Drops().back();
  world.RunFrames(1);  // its first frame grows it a little from 0.1
  EXPECT_LT(newest->size(), 0.2f);
  EXPECT_GE(newest->defaultScale, Game::minSpawnOilSize);

  // Paused screens hold the clock of the spawn.
  world.RunFrames(60);
  for (Game::SCENE held : {Game::SCENE::PAUSE, Game::SCENE::HELP}) {
    Game::scene = held;
    world.RunFrames(60);
  }
  Game::scene = Game::SCENE::PLAY;
  Game::IsPause = true;
  world.RunFrames(60);
  Game::IsPause = false;
  EXPECT_NEAR(FramesUntilNextDrop(world, 400), 180 - 61, 1);
}

TEST(Spawn, AMergeRestartsTheWait) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  world.Place(1.0f, -0.55f, 0);
  world.Place(1.0f, 0.55f, 0);
  world.game().countSpawn = 0.9f;
  world.Tap(-0.02f, 0);
  EXPECT_LT(world.game().countSpawn, 0.02f);
}

TEST(Spawn, TheTitlesBackdropDropsComeSilently) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::scene = Game::SCENE::TITLE;
  world.game().countSpawn = 0.999f;
  world.RunFrames(1);
  EXPECT_EQ(world.Drops().size(), 1u);
  EXPECT_FALSE(Sound::Check(Game::SE::BUBBLE));
}

}  // namespace
}  // namespace oil::test
