// The title's attract mode in the real game scene: when the demo game starts, that it ends
// by itself and waits again, and that a person on the title keeps it away.
#include <gtest/gtest.h>

#include "demo/AttractMode.h"
#include "demo/AutoPlayer.h"
#include "game/TitleTestWorld.h"
#include "platform/device/InputQueue.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/standins/GameService.h"
#include "services/Ranking.h"

namespace oil::test {
namespace {

void SaveAGame() {
  SettingsStore::SetFloat("Level", 2.7f);
  SettingsStore::SetInt("Score", 4200);
  SettingsStore::SetInt("AlreadyPlay", 1);
}

// The title of a saved game, its attract mode shortened to 2 s of waiting and 20 s of demo.
struct AttractWorld {
  TitleTestWorld world{SaveAGame};
  AttractMode& attract = *GameObject::Find("AttractMode")->GetComponent<AttractMode>();

  AttractWorld() {
    attract.idleTime = 2;
    attract.demoTime = 20;
  }
  // The game signed in to the local game service; the tests sharing the process start
  // signed out.
  ~AttractWorld() {
    GameService::SignOut();
    Ranking::successAuth = false;
  }
};

TEST(AttractModeTest, TheDemoGameEndsByItselfAndTheTitleWaitsAgain) {
  AttractWorld a;
  EXPECT_FALSE(a.attract.IsPlaying()) << "the title has been there only 1.2 s";
  a.world.RunFor(1);
  ASSERT_TRUE(a.attract.IsPlaying());
  EXPECT_TRUE(SettingsStore::InScratch());
  EXPECT_TRUE(Ranking::holdReports);
  // The player taps New, answers Yes over the saved game and plays on past the game start.
  a.world.RunFor(10);
  EXPECT_NE(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(SettingsStore::GetInt("Score"), 0) << "the demo's new game, in the scratch store";

  a.world.RunFor(10);
  EXPECT_FALSE(a.attract.IsPlaying());
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(a.world.scene().FindObjectOfType<AutoPlayer>(), nullptr);
  EXPECT_FALSE(SettingsStore::InScratch());
  EXPECT_FALSE(Ranking::holdReports);
  EXPECT_FALSE(InputQueue::holdPersonInput);
  EXPECT_EQ(SettingsStore::GetInt("Score"), 4200);
  EXPECT_EQ(Game::score, 4200);
  EXPECT_FLOAT_EQ(Game::level, 2.7f);

  a.world.RunFor(1.5f);
  EXPECT_FALSE(a.attract.IsPlaying());
  a.world.RunFor(1);
  EXPECT_TRUE(a.attract.IsPlaying()) << "another demo after the title's wait";
}

TEST(AttractModeTest, APersonOnTheTitleKeepsTheDemoAway) {
  AttractWorld a;
  for (int second = 0; second < 4; ++second) {
    a.world.Script("f1 move 10 " + std::to_string(10 + second) + "\n");
    a.world.RunFor(1);
  }
  EXPECT_FALSE(a.attract.IsPlaying()) << "a pointer moved every second";
  a.world.RunFor(2.1f);
  EXPECT_TRUE(a.attract.IsPlaying());
}

}  // namespace
}  // namespace oil::test
