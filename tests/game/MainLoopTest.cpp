// The warm-up, the back key, the touch lock and the end of a burst chain in the frame step.
#include <gtest/gtest.h>

#include "GameTestWorld.h"
#include "platform/core/Time.h"
#include "platform/scene/StateDump.h"

namespace oil::test {
namespace {

TEST(MainLoop, StaysInInitUntilTheFifthFrameLaysOutTheFieldAndShowsTheTitle) {
  GameTestWorld world;
  for (int frame = 1; frame < GameTestWorld::kWarmUpFrames; ++frame) {
    world.RunFrames(1);
    EXPECT_EQ(Game::scene, Game::SCENE::INIT) << "frame " << frame;
    EXPECT_EQ(Game::viewportPerCm, 0) << "laid out early, frame " << frame;
  }
  world.RunFrames(1);
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  EXPECT_GT(Game::viewportPerCm, 0);
}

struct BackKeyCase {
  const char* name;
  bool dialogOpen;
  int titleFrame;  // the frame in which the title appears
};

class BackKeyDuringWarmUp : public ::testing::TestWithParam<BackKeyCase> {};

// The back key opens the system menu and ends the frame before the warm-up counts, so the
// layout comes one frame later; with a dialog open the key does nothing here.
TEST_P(BackKeyDuringWarmUp, DelaysTheTitleOnlyWithoutADialog) {
  GameTestWorld world;
  MUI::IsDialog = GetParam().dialogOpen;
  world.Script("f2 key Escape");
  world.RunFrames(GetParam().titleFrame - 1);
  EXPECT_EQ(Game::scene, Game::SCENE::INIT);
  world.RunFrames(1);
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKeyDuringWarmUp,
                         ::testing::Values(BackKeyCase{"NoDialog", false, 6},
                                           BackKeyCase{"DialogOpen", true, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MainLoop, HomeAndMenuKeysAreBackKeysToo) {
  for (const char* key : {"Home", "Menu"}) {
    GameTestWorld world;
    world.Script(std::string("f1 key ") + key);
    world.RunFrames(GameTestWorld::kWarmUpFrames);
    EXPECT_EQ(Game::scene, Game::SCENE::INIT) << key;
  }
}

// A closing tap never stirs: the lock runs down only while the pointer is up.
TEST(MainLoop, TouchLockRunsDownOnlyWhileThePointerIsUp) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames + 1);
  GameObject* selected = world.scene().Find("PoolFloor");
  Game::touchLock = 0.25f;

  world.Script("f1 press 240 400\nf41 release 240 400");
  world.RunFrames(40);
  EXPECT_EQ(Game::touchLock, 0.25f) << "ran down while held";

  world.RunFrames(1);  // the release frame
  // The touch tracker owns the selection while the pointer is held; once it is up, a
  // selection stays until the lock has run out.
  MyTouch::selectedGameObject = selected;
  world.RunFrames(10);
  EXPECT_NEAR(Game::touchLock, 0.25f - 11 * Time::deltaTime, 1e-5f);
  EXPECT_EQ(MyTouch::selectedGameObject.Get(), selected);

  world.RunFrames(10);
  EXPECT_EQ(Game::touchLock, 0);
  EXPECT_FALSE(MyTouch::selectedGameObject);
}

TEST(MainLoop, BurstChainEndsInTheFirstFrameWithoutABurstEffect) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames + 1);
  GameObject* effect = world.scene().CreateObject("BallBurst");
  effect->tag = "Burst";
  Game::NowBurst = true;
  Game::comboScore = 120;

  world.RunFrames(3);
  EXPECT_TRUE(Game::NowBurst);
  // An effect marked for destruction no longer counts, although it lasts to the frame's end.
  world.scene().Destroy(effect);
  world.RunFrames(1);
  EXPECT_FALSE(Game::NowBurst);
}

TEST(MainLoop, QuitEndsTheProgramOneSecondAfterItStarts) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames + 1);
  Game::quitCount = 0;
  Game::ToQuit();
  EXPECT_TRUE(MUI::IsFade);
  world.RunFrames(59);
  EXPECT_FALSE(world.engine().quitRequested());
  world.RunFrames(2);
  EXPECT_TRUE(world.engine().quitRequested());
}

TEST(MainLoop, DumpsTheRecordByName) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames + 1);
  Json dump = StateDump::Make(world.scene())["Game"];
  EXPECT_EQ(dump["scene"], "TITLE");
  EXPECT_EQ(dump["beforeScene"], "PLAY");
  EXPECT_EQ(dump["nowBGM"], "INST");
  EXPECT_EQ(dump["version"], OILPOOL_VERSION);
  EXPECT_FLOAT_EQ(dump["wallWidth"].get<float>(), Game::wallWidth);
  EXPECT_FLOAT_EQ(dump["startLevel"].get<float>(), Game::startLevel);
  EXPECT_EQ(dump["flgHint"].size(), 12u);
  EXPECT_EQ(dump["rectSpawn"].size(), 4u);
}

}  // namespace
}  // namespace oil::test
