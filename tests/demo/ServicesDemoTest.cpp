// The services demo scene: signed in, the title's boards and the achievements reported, the
// banner up, and the screens opened from their buttons (by the demo, then by a real tap).
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/standins/AdService.h"
#include "platform/standins/GameService.h"
#include "platform/standins/GameServiceOverlay.h"
#include "platform/ui/RectTransform.h"
#include "services/MyAdMob.h"
#include "services/Ranking.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

TEST(ServicesDemo, SignsInReportsShowsTheBannerAndOpensBothScreens) {
  GameService::SignOut();
  Log::StartRecording();
  TestWorld world;
  world.LoadScene("Scene/ServicesDemo");
  world.RunFrames(60);
  auto* ads = GameObject::Find("Ads")->GetComponent<MyAdMob>();
  EXPECT_EQ(ads->statusB(), MyAdMob::STATUS::LOADED);
  EXPECT_GT(ads->GetHeight(), 0.0f);
  EXPECT_TRUE(Ranking::successAuth);
  EXPECT_EQ(GameService::BestScore(Ranking::ids.leaderboardLevel.id), 730);
  EXPECT_FALSE(GameServiceOverlay::IsOpen());

  world.RunFrames(120);
  ASSERT_TRUE(GameServiceOverlay::IsOpen());
  EXPECT_EQ(GameServiceOverlay::current()->title(), "Leaderboards");
  EXPECT_EQ(GameServiceOverlay::current()->rows().size(), 4u);
  world.RunFrames(120);
  ASSERT_TRUE(GameServiceOverlay::IsOpen());
  EXPECT_EQ(GameServiceOverlay::current()->title(), "Achievements");
  EXPECT_EQ(GameServiceOverlay::current()->rows().size(), 5u);

  // A tap closes the screen; a tap on the leaderboard button opens it again.
  Vector2 button = GameObject::Find("ServicesMenu/Panel/LeaderBoard")
                       ->GetComponent<RectTransform>()
                       ->WorldBounds()
                       .center();
  std::string at = std::to_string(button.x) + " " + std::to_string(button.y);
  world.Script("f1 press 240 700\nf2 release 240 700\nf4 press " + at + "\nf5 release " + at);
  world.RunFrames(6);
  ASSERT_TRUE(GameServiceOverlay::IsOpen());
  EXPECT_EQ(GameServiceOverlay::current()->title(), "Leaderboards");
  for (const LogLine& line : Log::Recorded()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  Log::StopRecording();
  GameServiceOverlay::current()->Close();
  AdService::Reset();
}

}  // namespace
}  // namespace oil::test
