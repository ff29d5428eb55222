// The local game service: sign-in and reports complete on later frames, bests are kept in the
// settings store, the overlays list them and close on a tap or Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/NextFrame.h"
#include "platform/io/SettingsStore.h"
#include "platform/standins/GameService.h"
#include "platform/standins/GameServiceOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Drives the local game service through its static calls and the frames of a test world: a request
// is made, a frame runs, and the result is read from the completion, the service or the overlay.
// Sign-in state is static, so SetUp signs out first and tests that need their reports kept call
// SignIn. Answer serves the reporting tests, checking that nothing is answered during the call
// itself. The later tests script keys and taps to see how the overlay lists its rows, closes, and
// sits above the game's own canvas.
class GameServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { GameService::SignOut(); }
  void SignIn() {
    GameService::SignIn();
    world.RunFrames(1);
    ASSERT_TRUE(GameService::IsSignedIn());
  }
  // Reports and returns the completion's answer, which comes a frame later.
  std::optional<bool> Answer(const std::function<void(GameService::Completion)>& report) {
    // Empty means no answer yet, which differs from a refusal. The completion writes to this local
    // by reference, so it has to arrive within the one frame run here.
    std::optional<bool> answer;
    report([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer.has_value());
    world.RunFrames(1);
    return answer;
  }
  test::TestWorld world;
};

TEST_F(GameServiceTest, SignInCompletesOnALaterFrame) {
  // A list instead of a flag: exactly {1} after two frames shows that the completion came once,
  // and on the first of them.
  std::vector<int> completedIn;
  GameService::SignIn([&](bool ok) {
    EXPECT_TRUE(ok);
    completedIn.push_back(world.frame());
  });
  EXPECT_TRUE(GameService::signingIn());
  EXPECT_FALSE(GameService::IsSignedIn());
  world.RunFrames(2);
  EXPECT_EQ(completedIn, std::vector<int>{1});
  EXPECT_TRUE(GameService::IsSignedIn());
  EXPECT_FALSE(GameService::signingIn());
  EXPECT_FALSE(GameService::userName().empty());
  GameService::SignOut();
  EXPECT_FALSE(GameService::IsSignedIn());
}

TEST_F(GameServiceTest, ReportsWhileSignedOutFailAndKeepNothing) {
  // An empty optional is not equal to false, so a completion that never came would fail here too.
  EXPECT_EQ(Answer([](auto done) { GameService::ReportScore("score", 10, done); }), false);
  EXPECT_EQ(Answer([](auto done) { GameService::ReportProgress("welcome", 100, done); }), false);
  EXPECT_FALSE(GameService::BestScore("score").has_value());
  EXPECT_TRUE(GameService::leaderboardIds().empty());
}

TEST_F(GameServiceTest, BestScoreIsKeptAndSurvivesReopeningTheStore) {
  SignIn();
  const std::int64_t big = (std::int64_t{1} << 40) + 1;  // beyond what a float or int32 holds
  // Lower scores after a higher one are accepted but do not replace it. The last is only one below
  // the best, so a comparison in float would take the two for equal.
  for (std::int64_t score : {std::int64_t{100}, std::int64_t{50}, big, std::int64_t{-5}, big - 1})
    EXPECT_EQ(Answer([&](auto done) { GameService::ReportScore("score", score, done); }), true);
  // A first score below zero is kept as it is, so a board without a score cannot be treated as
  // holding 0.
  EXPECT_EQ(Answer([](auto done) { GameService::ReportScore("level", -3, done); }), true);
  // Reopening the file makes the reads below depend on what was stored in it.
  ASSERT_TRUE(SettingsStore::Close().ok());
  ASSERT_TRUE(SettingsStore::Open(world.dataDir() + "/settings.db").ok());
  EXPECT_EQ(GameService::BestScore("score"), big);
  EXPECT_EQ(GameService::BestScore("level"), -3);
  EXPECT_EQ(GameService::leaderboardIds(), (std::vector<std::string>{"score", "level"}));
}

TEST_F(GameServiceTest, ProgressIsHeldToAPercentageAndNeverLowered) {
  SignIn();
  struct Case {
    double report;
    double kept;
  };
  // In turn: -10 is raised to 0, 30.5 is kept, 10 is lower and changes nothing, 150 is cut to 100,
  // and 99 cannot bring that down. An adjusted or ignored report still answers true.
  for (Case c : {Case{-10, 0}, Case{30.5, 30.5}, Case{10, 30.5}, Case{150, 100}, Case{99, 100}}) {
    EXPECT_EQ(Answer([&](auto done) { GameService::ReportProgress("tutorial", c.report, done); }),
              true);
    EXPECT_EQ(GameService::Progress("tutorial"), c.kept) << c.report;
  }
  // NaN has no place in the range and compares false with any number, so it is refused and the
  // kept 100 stays.
  EXPECT_EQ(Answer([](auto done) { GameService::ReportProgress("tutorial", NAN, done); }), false);
  EXPECT_EQ(GameService::Progress("tutorial"), 100);
}

TEST_F(GameServiceTest, BadIdsAreRefusedWithAnError) {
  SignIn();
  // The limit is 100 characters: 101 fails here and 100 passes below. Spaces, line breaks, "=" and
  // ";" are refused, while the dot, hyphen and underscore of the last id are allowed.
  for (std::string id : {std::string(), std::string("two words"), std::string("line\nbreak"),
                         std::string(101, 'a'), std::string("key=1;drop")}) {
    Log::StartRecording();
    EXPECT_EQ(Answer([&](auto done) { GameService::ReportScore(id, 1, done); }), false) << id;
    Log::StopRecording();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "is not valid")) << id;
  }
  EXPECT_TRUE(GameService::leaderboardIds().empty());
  EXPECT_TRUE(GameService::IsValidId(std::string(100, 'a')));
  EXPECT_TRUE(GameService::IsValidId("grp.org-oilpool_score2"));
}

TEST_F(GameServiceTest, OverlaysListTheEntries) {
  SignIn();
  // No completion is passed and no frame runs before the overlay opens, so the scores must be kept
  // during the call; only the answer waits.
  GameService::ReportScore("score", 1234);
  GameService::ReportScore("record", 560);
  GameService::SetTitle("score", "Score");
  GameService::ReportProgress("welcome", 100);
  GameService::ReportProgress("song", 42.7);

  GameService::ShowLeaderboards();
  ASSERT_TRUE(GameServiceOverlay::IsOpen());
  const auto* overlay = GameServiceOverlay::current();
  EXPECT_EQ(overlay->title(), "Leaderboards");
  ASSERT_EQ(overlay->rows().size(), 2u);
  EXPECT_EQ(overlay->rows()[0].name, "Score");
  EXPECT_EQ(overlay->rows()[0].value, "1234");
  // This board was given no title, so its id is shown instead.
  EXPECT_EQ(overlay->rows()[1].name, "record");

  GameService::ShowLeaderboards("record");
  ASSERT_EQ(GameServiceOverlay::current()->rows().size(), 1u);
  EXPECT_EQ(GameServiceOverlay::current()->rows()[0].value, "560");
  // The display applies when the rows are built, so the board is opened again: 560 with two
  // decimals reads 5.60.
  GameService::SetScoreDisplay("record", {GameService::ScoreDisplay::Kind::Number, 2, "cm"});
  GameService::ShowLeaderboards("record");
  EXPECT_EQ(GameServiceOverlay::current()->rows()[0].value, "5.60 cm");
  GameService::SetScoreDisplay("record", {});

  GameService::ShowAchievements();
  // Fetched again because each Show call puts a new overlay in place of the last, which is gone
  // after the next frame.
  overlay = GameServiceOverlay::current();
  EXPECT_EQ(overlay->title(), "Achievements");
  ASSERT_EQ(overlay->rows().size(), 2u);
  EXPECT_EQ(overlay->rows()[0].value, "Unlocked");
  // The text drops the fraction of 42.7, while the bar keeps it as 0.427.
  EXPECT_EQ(overlay->rows()[1].value, "42%");
  EXPECT_FLOAT_EQ(overlay->rows()[1].fill, 0.427f);
  world.RunFrames(1);
  EXPECT_EQ(world.scene().FindObjectsOfType<GameServiceOverlay>().size(), 1u);  // the others went
}

TEST(GameServiceScores, AreShownAsTheirLeaderboardSays) {
  using Display = GameService::ScoreDisplay;
  const Display cm{Display::Kind::Number, 2, "cm"}, clock{Display::Kind::Time, 2, ""};
  struct Case {
    Display display;
    std::int64_t score;
    const char* shown;
  };
  // Two decimals put the point before the last two digits and pad with zeros, so 5 reads 0.05. The
  // clock counts hundredths: 372550 is 3725 whole seconds, or 1:02:05. It cuts instead of
  // rounding, so 99 is still zero seconds, and its hours run past 24.
  const Case cases[] = {
      {{}, 12840, "12840"},
      {{}, -100, "-100"},
      {cm, 730, "7.30 cm"},
      {cm, 5, "0.05 cm"},
      {cm, -100, "-1.00 cm"},  // the level board before any game
      {clock, 372550, "1:02:05"},
      {clock, 99, "0:00:00"},
      {clock, 360000 * 30 + 5900, "30:00:59"},
      {{Display::Kind::Number, 0, "pt"}, 3, "3 pt"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameService::ShownScore(c.display, c.score), c.shown);
}

TEST_F(GameServiceTest, OverlayClosesOnATapOrEscape) {
  for (const char* script : {"f1 key Escape", "f1 press 240 400\nf2 release 240 400"}) {
    GameService::ShowAchievements();
    world.Script(script);
    world.RunFrames(1);
    // After one frame Escape has already closed the overlay, but the tap has only been pressed and
    // closes it on release. Looking for "release" tells the two scripts apart.
    EXPECT_EQ(GameServiceOverlay::IsOpen(),
              std::string(script).find("release") != std::string::npos)
        << script;
    world.RunFrames(2);
    EXPECT_FALSE(GameServiceOverlay::IsOpen()) << script;
    EXPECT_EQ(world.scene().Find("GameServiceOverlay"), nullptr) << script;
  }
}

TEST_F(GameServiceTest, TheTapThatOpensTheOverlayDoesNotCloseIt) {
  // The press falls on frame 1 and the release on frame 2, the frame in which the posted call
  // opens the overlay. It sees a release whose press came before it existed, and has to stay open.
  world.Script("f1 press 240 400\nf2 release 240 400");
  world.RunFrames(1);
  NextFrame::Post(
      [] { GameService::ShowAchievements(); });  // opened before Update, as a button click is
  world.RunFrames(2);
  EXPECT_TRUE(GameServiceOverlay::IsOpen());
}

TEST_F(GameServiceTest, OverlayIsDrawnAndHitAboveTheGamesInterface) {
  // A white button-like element covering the screen on a high canvas of the game.
  GameObject* game = world.scene().CreateObject("GameCanvas", std::make_unique<RectTransform>());
  game->AddComponent<Canvas>()->sortingOrder = 1000;
  GameObject* element = world.scene().CreateObject("Cover", std::make_unique<RectTransform>());
  element->transform().SetParent(&game->transform(), false);
  auto& rect = static_cast<RectTransform&>(element->transform());
  // Anchors in opposite corners with no extra size stretch the element over the whole canvas, so
  // it lies under the pointer at 10 10 and would take the hit if the overlay were not above it.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  element->AddComponent<Image>();

  GameService::ShowLeaderboards();
  world.Script("f1 move 10 10");
  world.RunFrames(1);
  Color corner = world.engine().ReadScreen().value()->GetPixel(10, 10);
  EXPECT_LT(corner.r, 0.5f);  // white under the dimmed screen
  GameObject* over = EventSystem::PointerOver();
  ASSERT_NE(over, nullptr);
  // The object hit may lie deep inside the overlay, so the check climbs to its root canvas, whose
  // object carries the name.
  EXPECT_EQ(Canvas::RootOf(*over)->gameObject().name, "GameServiceOverlay");
}

}  // namespace
}  // namespace oil
