// Sign-in, reports and screens of the game service as the game reaches them, on the desktop
// (the path with the game-services SDK) and on the other phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/standins/GameService.h"
#include "platform/standins/GameServiceOverlay.h"
#include "services/MySys.h"
#include "services/Ranking.h"
#include "support/TestWorld.h"

namespace {

using oil::GameService;
using oil::LogLevel;
using oil::RuntimePlatform;

// Runs the ranking functions against the desktop's game service. Both keep their state in statics,
// so the fixture sets a known start before each test and puts the platform back after it.
class RankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameService::SignOut();
    Ranking::successAuth = Ranking::successReport = Ranking::authing = false;
    Ranking::useSocial = true;
    oil::Log::StartRecording();
  }
  void TearDown() override {
    oil::Application::platform = RuntimePlatform::LinuxPlayer;
    oil::Log::StopRecording();
  }
  // Signing in takes two steps: Auth starts it, and the result arrives while the next frame runs.
  // Tests that need a signed-in player call this first.
  void SignIn() {
    Ranking::Auth();
    world.RunFrames(1);
    ASSERT_TRUE(Ranking::successAuth);
  }
  static const std::string& Board() { return Ranking::ids.leaderboardScore.id; }
  static const std::string& Achievement() { return Ranking::ids.achievementWelcome.id; }
  static bool Logged(const std::string& text) { return oil::Log::Contains(LogLevel::Info, text); }

  oil::test::TestWorld world;
};

TEST_F(RankingTest, SignInCompletesOnALaterFrameAndLogsThePlayer) {
  Ranking::Auth();
  EXPECT_TRUE(Ranking::authing);
  EXPECT_FALSE(Ranking::successAuth);
  world.RunFrames(1);
  EXPECT_FALSE(Ranking::authing);
  EXPECT_TRUE(Ranking::successAuth);
  EXPECT_TRUE(Logged("AUTH = IsUnderage:False[SUCCESS!]"));
  // The log may say that sign-in succeeded, but it must hold neither the player's name label nor
  // the user id, so every recorded line is searched for both.
  for (const oil::LogLine& line : oil::Log::Recorded()) {
    EXPECT_EQ(line.text.find("Nam:"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(GameService::userId()), std::string::npos) << line.text;
  }
  EXPECT_EQ(Board(), "oilpool.leaderboard.score");
  EXPECT_EQ(GameService::Title(Board()), "Score");
}

TEST_F(RankingTest, ReportsBeforeSignInDoNothing) {
  // The flag is raised by hand as a marker. A report that is sent lowers it first, so finding it
  // still true shows that both calls returned before they reached the service.
  Ranking::successReport = true;
  Ranking::ReportScore("oilpool.leaderboard.score", 10);
  Ranking::ReportProgress("oilpool.achievement.welcome", 100);
  Ranking::ShowLeaderboardUI();
  Ranking::ShowAchievementsUI();
  world.RunFrames(2);
  EXPECT_TRUE(Ranking::successReport);
  EXPECT_FALSE(GameService::BestScore("oilpool.leaderboard.score").has_value());
  EXPECT_EQ(GameService::Progress("oilpool.achievement.welcome"), 0.0);
  EXPECT_FALSE(oil::GameServiceOverlay::IsOpen());
  EXPECT_TRUE(oil::Log::Recorded().empty());
}

TEST_F(RankingTest, ReportsAfterSignInReachTheServiceAndLogTheirResult) {
  SignIn();
  Ranking::ReportScore(Board(), 1234);
  // The flag drops as soon as the report is sent and rises when the service has answered, a frame
  // later. Scores and achievements share it, so it speaks for the latest report alone.
  EXPECT_FALSE(Ranking::successReport);
  world.RunFrames(1);
  EXPECT_TRUE(Ranking::successReport);
  EXPECT_EQ(GameService::BestScore(Board()), 1234);
  EXPECT_TRUE(Logged("Leaderboard [" + Board() + "] Report : Success!"));

  Ranking::ReportProgress(Achievement(), 100);
  EXPECT_FALSE(Ranking::successReport);
  world.RunFrames(1);
  EXPECT_TRUE(Ranking::successReport);
  EXPECT_EQ(GameService::Progress(Achievement()), 100.0);
  EXPECT_TRUE(Logged("Achievement [" + Achievement() + "] Report : Success!"));
}

TEST_F(RankingTest, SignOutKeepsTheEarlierSignInResult) {
  SignIn();
  Ranking::SignOut();
  EXPECT_FALSE(Ranking::useSocial);
  // successAuth stays true after signing out, so the report below passes the check in Ranking and
  // it is the service that answers with a failure.
  EXPECT_TRUE(Ranking::successAuth);
  EXPECT_FALSE(GameService::IsSignedIn());
  // The service itself refuses what still gets through.
  Ranking::ReportScore(Board(), 5);
  world.RunFrames(1);
  EXPECT_FALSE(Ranking::successReport);
  EXPECT_TRUE(Logged("Leaderboard [" + Board() + "] Report : Failure!"));
}

TEST_F(RankingTest, StoredChoiceOffStopsTheSignInExceptOnTheOtherPhone) {
  struct Case {
    RuntimePlatform platform;
    bool signsIn;
  };
  for (Case c : {Case{RuntimePlatform::LinuxPlayer, false}, Case{RuntimePlatform::Android, false},
                 Case{RuntimePlatform::IPhonePlayer, true}}) {
    // The cases share the static state, so the sign-in of one must not count for the next.
    GameService::SignOut();
    Ranking::successAuth = false;
    oil::Application::platform = c.platform;
    // The choice is stored before Auth, which reads it. On the iPhone the stored false is not
    // followed, and useSocial ends up true.
    MySys::Prefs_SetBool("UseSocial", false);
    Ranking::Auth();
    EXPECT_FALSE(Ranking::authing);
    world.RunFrames(1);
    EXPECT_EQ(Ranking::successAuth, c.signsIn) << static_cast<int>(c.platform);
    EXPECT_EQ(Ranking::useSocial, c.signsIn) << static_cast<int>(c.platform);
  }
}

TEST_F(RankingTest, FailedSignInTurnsTheServiceOffForTheNextStart) {
  // Hands the result straight to the callback, as a refused sign-in would, so no frame is needed
  // before the checks.
  Ranking::ProcessAuthentication(false);
  EXPECT_FALSE(Ranking::successAuth);
  EXPECT_TRUE(Logged("[FAILURE]"));
  // The default passed here is true, so a false answer proves that the failure was really stored.
  // The Auth that follows finds it and does not sign in.
  EXPECT_FALSE(MySys::Prefs_GetBool("UseSocial", true));
  Ranking::Auth();
  world.RunFrames(1);
  EXPECT_FALSE(GameService::IsSignedIn());
  EXPECT_FALSE(Ranking::successAuth);
}

TEST_F(RankingTest, ReAuthSignsInOnlyWhenNobodyIsAndNoSignInIsUnderWay) {
  // Each completed sign-in logs one line beginning with this prefix, so counting those lines
  // counts the sign-ins, including one that should not have happened.
  auto signIns = [] {
    return std::count_if(oil::Log::Recorded().begin(), oil::Log::Recorded().end(),
                         [](const oil::LogLine& l) { return l.text.starts_with("AUTH = "); });
  };
  Ranking::Auth();
  Ranking::ReAuth();  // under way
  world.RunFrames(1);
  EXPECT_EQ(signIns(), 1);
  Ranking::ReAuth();  // signed in
  EXPECT_FALSE(Ranking::authing);
  // Signs out at the service itself, because Ranking::SignOut would turn useSocial off as well.
  GameService::SignOut();
  Ranking::ReAuth();
  EXPECT_TRUE(Ranking::authing);
  world.RunFrames(1);
  EXPECT_EQ(signIns(), 2);
}

TEST_F(RankingTest, ScreensOpenOnceSignedIn) {
  SignIn();
  Ranking::ShowLeaderboardUI();
  ASSERT_TRUE(oil::GameServiceOverlay::IsOpen());
  EXPECT_EQ(oil::GameServiceOverlay::current()->title(), "Leaderboards");
  // Called while the leaderboards are still open: the achievements become the current screen
  // without the first one being closed by hand.
  Ranking::ShowAchievementsUI();
  EXPECT_EQ(oil::GameServiceOverlay::current()->title(), "Achievements");
}

TEST_F(RankingTest, TheOtherPhoneHasNoLeaderboardScreenAndReportsNoProgress) {
  // The platform is switched before signing in, so the whole test takes the iPhone path. There the
  // leaderboard screen and the progress report do nothing, while scores and the achievements
  // screen still work.
  oil::Application::platform = RuntimePlatform::IPhonePlayer;
  SignIn();
  Ranking::ShowLeaderboardUI();
  EXPECT_FALSE(oil::GameServiceOverlay::IsOpen());
  Ranking::ReportProgress(Achievement(), 100);
  world.RunFrames(2);
  EXPECT_EQ(GameService::Progress(Achievement()), 0.0);
  Ranking::ReportScore(Board(), 7);
  Ranking::ShowAchievementsUI();
  world.RunFrames(1);
  EXPECT_EQ(GameService::BestScore(Board()), 7);
  EXPECT_TRUE(oil::GameServiceOverlay::IsOpen());
}

TEST_F(RankingTest, TheTitleReportsItsFourBoardsInTheirUnits) {
  struct Case {
    // The first line holds the values as the title has them, the second the whole numbers expected
    // on the boards: the score unchanged, the other three in hundredths.
    std::int32_t score;
    float level, recordSize, playTime;
    std::int64_t scoreBoard, levelBoard, recordBoard, playTimeBoard;
  };
  // 2.1 cm raised by twelve tenths, as the game raises it: 3.2999... in a float.
  float raised = 2.1f;
  // Adding in a loop matters, as it builds up the float error on purpose. Cutting off the
  // hundredths would give 329, but the board must get 330, so the level is rounded. The play time
  // of 12.345 s gives 1234, without the half hundredth.
  for (int i = 0; i < 12; ++i) raised += 0.1f;
  SignIn();
  // The last case takes the largest 32-bit score and 99:59:59 of play: 359999 s become 35999900
  // hundredths.
  for (Case c : {Case{0, -1, 0, 0, 0, -100, 0, 0},  // no saved game
                 Case{987, raised, 4.56f, 12.345f, 987, 330, 456, 1234},
                 Case{2147483647, 99.9f, 12.34f, 359999.0f, 2147483647, 9990, 1234, 35999900}}) {
    // Clears what the previous case stored. The sign-in stays in force, as the reports that follow
    // still arrive.
    oil::SettingsStore::DeleteAll();
    Ranking::ReportTitleBoards(c.score, c.level, c.recordSize, c.playTime);
    world.RunFrames(1);
    EXPECT_EQ(GameService::BestScore(Ranking::ids.leaderboardScore.id), c.scoreBoard);
    EXPECT_EQ(GameService::BestScore(Ranking::ids.leaderboardLevel.id), c.levelBoard);
    EXPECT_EQ(GameService::BestScore(Ranking::ids.leaderboardRecord.id), c.recordBoard);
    EXPECT_EQ(GameService::BestScore(Ranking::ids.leaderboardPlayTime.id), c.playTimeBoard);
  }
}

}  // namespace
