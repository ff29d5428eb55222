// The shipped game scene reaches the services: the advert service on "Ads" passes its id
// checks and is the game's, and the game signs in to the game service at its start.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/standins/AdService.h"
#include "platform/standins/GameService.h"
#include "services/MyAdMob.h"
#include "services/Ranking.h"
#include "support/TestWorld.h"

namespace {

TEST(ShippedServices, TheGameFindsItsAdvertServiceAndSignsInAtTheStart) {
  oil::GameService::SignOut();
  Ranking::successAuth = false;
  oil::Log::StartRecording();
  oil::test::TestWorld world;
  world.LoadScene("Scene/Game");
  world.RunFrames(3);
  ASSERT_TRUE(Game::advertise);
  EXPECT_EQ(oil::AdService::appId(), ServicesConfig::Shipped().adverts.appIdAndroid);
  EXPECT_TRUE(Ranking::successAuth);
  EXPECT_EQ(Game::LEADERBOARD_SCORE, "oilpool.leaderboard.score");
  EXPECT_EQ(Game::ACHIEVEMENT_SINGING_VOICE, "oilpool.achievement.singingvoice");
  for (const oil::LogLine& line : oil::Log::Recorded())
    if (line.level == oil::LogLevel::Error) {
      EXPECT_EQ(line.text.find("AdMob"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("Services"), std::string::npos) << line.text;
    }
  oil::Log::StopRecording();
  oil::AdService::Reset();
}

}  // namespace
