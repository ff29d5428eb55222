// The game service's list overlay as the player sees it: its texts, its empty line, its
// look, scrolling long lists, and taps that it takes away from the game underneath.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/standins/GameService.h"
#include "platform/standins/GameServiceOverlay.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// What the game sees of each release: whether the pointer was over the interface then.
class ReleaseProbe : public Behaviour {
 public:
  std::vector<std::pair<int, bool>> releases;  // frame, over the interface

 protected:
  // Asks about the pointer in the very frame of the release. The mouse counts only when there are
  // no touches, so a finger that also shows up as button 0 is not recorded twice.
  void Update() override {
    for (const Touch& t : Input::touches())
      if (t.phase == TouchPhase::Ended)
        releases.push_back({Time::frameCount, EventSystem::IsPointerOverGameObject(t.fingerId)});
    if (Input::touches().empty() && Input::GetMouseButtonUp(0))
      releases.push_back({Time::frameCount, EventSystem::IsPointerOverGameObject()});
  }
};

// The game service is static, so the fixture signs out before signing in, to start each test from
// the same state, and signs out again at the end.
class GameServiceOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameService::SignOut();
    GameService::SignIn();
    world.RunFrames(1);
  }
  void TearDown() override { GameService::SignOut(); }

  // Needs an overlay on show, because it reads through current(). The tests run a frame after each
  // Show call before they use it.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (Text* t : GameServiceOverlay::current()->gameObject().GetComponentsInChildren<Text>())
      out.push_back(t->text);
    return out;
  }
  // Compares whole texts, so "99" is not found inside a longer number.
  bool Shows(const std::string& text) {
    std::vector<std::string> texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The fill of each progress bar.
  std::vector<float> Bars() {
    // Bars are told from other pictures by their Filled type, and their fill runs from 0 to 1.
    std::vector<float> out;
    for (Image* i : GameServiceOverlay::current()->gameObject().GetComponentsInChildren<Image>())
      if (i->type == ImageType::Filled) out.push_back(i->fillAmount);
    return out;
  }
  Rect ScreenRectOf(const std::string& path) {
    // Paths start below the panel, and an empty one means the panel itself.
    GameObject* o = world.scene().Find("GameServiceOverlay/SafeArea/Panel/" + path);
    // The fatal ASSERT macros work only in functions that return nothing, so this one notes the
    // failure and falls back to an empty rectangle.
    EXPECT_NE(o, nullptr) << path;
    return o ? static_cast<RectTransform&>(o->transform()).WorldBounds() : Rect{};
  }

  test::TestWorld world;  // 480 x 800
};

TEST_F(GameServiceOverlayTest, TextsShowBestScoresProgressAndThePlayer) {
  GameService::ReportScore("score", 1234);
  GameService::ReportScore("score", 99);  // not a best
  GameService::ReportScore("record", 560);
  // Titles are kept apart from scores: "record" gets none and is therefore listed under its id.
  GameService::SetTitle("score", "Score");
  GameService::ReportProgress("welcome", 100);
  GameService::ReportProgress("song", 42.7);

  GameService::ShowLeaderboards();
  world.RunFrames(1);
  for (const std::string& text :
       std::vector<std::string>{"Leaderboards", "Signed in as " + GameService::userName(), "Score",
                                "1234", "record", "560"})
    EXPECT_TRUE(Shows(text)) << text;
  EXPECT_FALSE(Shows("99"));
  EXPECT_FALSE(Shows("No scores yet"));
  EXPECT_TRUE(Bars().empty()) << "scores have no progress bars";

  // Signing out does not clear the progress. The list still shows both achievements and only the
  // player's line changes.
  GameService::SignOut();
  GameService::ShowAchievements();
  world.RunFrames(1);
  // The text drops the fraction, so 42.7 reads "42%", while the bar below keeps it as 0.427. Full
  // progress reads "Unlocked" instead of a percentage.
  for (const char* text : {"Achievements", "Not signed in", "welcome", "Unlocked", "song", "42%"})
    EXPECT_TRUE(Shows(text)) << text;
  std::vector<float> bars = Bars();
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_FLOAT_EQ(bars[0], 1.0f);
  EXPECT_FLOAT_EQ(bars[1], 0.427f);
}

TEST_F(GameServiceOverlayTest, AnEmptyListShowsItsLine) {
  // Gives one board a score, so the empty list for "level" shows that boards are kept apart.
  GameService::ReportScore("score", 10);
  struct Case {
    std::function<void()> show;
    const char* line;
  };
  for (const Case& c : {Case{[] { GameService::ShowLeaderboards("level"); }, "No scores yet"},
                        Case{[] { GameService::ShowAchievements(); }, "No achievements yet"}}) {
    // Nothing closes the first list before the second round, so the second Show call has to
    // replace its contents.
    c.show();
    world.RunFrames(1);
    EXPECT_TRUE(GameServiceOverlay::current()->rows().empty()) << c.line;
    EXPECT_TRUE(Shows(c.line)) << c.line;
    EXPECT_FALSE(Shows("10")) << c.line;
  }
}

TEST_F(GameServiceOverlayTest, PanelTextsAreDrawnWhiteOnDarkTealOverADimmedScreen) {
  GameService::ReportScore("score", 1234);
  GameService::ShowLeaderboards();
  world.RunFrames(1);
  auto shot = world.engine().ReadScreen().value();
  // Measures how white the whitest pixel is. The smallest channel counts, so pure cyan gives 0 and
  // only white comes near 1, and one such pixel within the letters is enough.
  auto brightest = [&](Rect r) {
    float best = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
        Color c = shot->GetPixel(x, y);
        best = std::max(best, std::min({c.r, c.g, c.b}));
      }
    return best;
  };
  EXPECT_GT(brightest(ScreenRectOf("Title")), 0.9f);                   // white letters
  EXPECT_GT(brightest(ScreenRectOf("List/Content/Row/Value")), 0.9f);  // the score
  Rect panel = ScreenRectOf("");
  // Samples the panel's body 40 pixels in from its left edge, at half height.
  Color body = shot->GetPixel(static_cast<int>(panel.x) + 40, static_cast<int>(panel.center().y));
  EXPECT_GT(body.g, body.r + 0.05f);  // teal
  EXPECT_GT(body.b, body.r + 0.05f);
  EXPECT_LT(std::max({body.r, body.g, body.b}), 0.45f);  // dark
  // A spot near the bottom of the screen, where only the dimming covers the game.
  Color dim = shot->GetPixel(240, 5);
  EXPECT_LT(std::max({dim.r, dim.g, dim.b}), 0.1f);
}

TEST_F(GameServiceOverlayTest, TheTapThatClosesItIsOverTheInterfaceForTheGame) {
  // Closes the overlay in three ways: by mouse in the middle, by mouse near the upper left corner,
  // and by finger.
  for (const char* tap :
       {"f1 press 240 400\nf2 release 240 400", "f1 press 20 780\nf2 release 20 780",
        "f1 touch 4 down 240 400\nf2 touch 4 up 240 400"}) {
    // A new probe in each round starts with an empty list, so the expected releases need no
    // offset.
    auto* probe = world.scene().CreateObject("Probe")->AddComponent<ReleaseProbe>();
    GameService::ShowAchievements();
    world.RunFrames(1);
    // The closing release is scripted for "f2", two frames from now. The second tap ends on "f5",
    // which is closing + 3.
    int closing = world.frame() + 2;
    world.Script(std::string(tap) + "\nf4 press 240 400\nf5 release 240 400");
    world.RunFrames(5);
    EXPECT_FALSE(GameServiceOverlay::IsOpen()) << tap;
    // The closing release is the interface's; the next one, with the overlay gone, the game's.
    EXPECT_EQ(probe->releases,
              (std::vector<std::pair<int, bool>>{{closing, true}, {closing + 3, false}}))
        << tap;
    // Keeps the probes of earlier rounds from recording on into later ones.
    Destroy(&probe->gameObject());
  }
}

TEST_F(GameServiceOverlayTest, ALongListScrollsByDragsThatDoNotCloseIt) {
  for (int i = 0; i < 30; ++i) GameService::ReportScore("board" + std::to_string(i), i);
  GameService::ShowLeaderboards();
  world.RunFrames(1);
  Rect list = ScreenRectOf("List");
  Rect firstRow = ScreenRectOf("List/Content/Row");
  // Without more rows than fit there would be nothing to scroll, and the rest of the test would
  // prove nothing.
  ASSERT_LT(list.height, 30 * firstRow.height) << "the list is cut to the screen";
  EXPECT_GE(list.y, 0.0f);
  // The pointer climbs 200 pixels, and the first row has to follow it by more than 150.
  world.Script("f1 drag 240 300 240 500 8");
  world.RunFrames(12);
  // The drag ends in a release too, and that must not count as the tap that closes the overlay.
  EXPECT_TRUE(GameServiceOverlay::IsOpen());
  EXPECT_GT(ScreenRectOf("List/Content/Row").y, firstRow.y + 150);
  // Presses where the drag began, this time without moving, and that does close it.
  world.Script("f1 press 240 300\nf2 release 240 300");
  world.RunFrames(2);
  EXPECT_FALSE(GameServiceOverlay::IsOpen());
}

}  // namespace
}  // namespace oil

namespace oil {
namespace {

// What the game sees of the back key in each frame.
class BackKeyProbe : public Behaviour {
 public:
  std::vector<bool> pressed;

 protected:
  // Adds one entry per frame, pressed or not, so the position in the list tells the frame: entry 0
  // is the first.
  void Update() override { pressed.push_back(Input::GetKeyDown(KeyCode::Escape)); }
};

TEST(BackKeyTest, TheTopmostLayerTakesTheBackKeyAwayFromTheGame) {
  test::TestWorld world;
  auto* game = world.scene().CreateObject("game")->AddComponent<BackKeyProbe>();
  GameService::SignOut();
  GameService::SignIn();
  world.RunFrames(1);
  GameService::ShowLeaderboards();
  // One frame has run already, so the presses fall on frames 3 and 6, which are entries 2 and 5 of
  // the probe.
  world.Script("f2 key Escape\nf5 key Escape\n");
  world.RunFrames(6);
  EXPECT_FALSE(GameServiceOverlay::IsOpen());
  // The first press closed the overlay unseen; the second, with no layer left, is the game's.
  EXPECT_EQ(game->pressed, (std::vector<bool>{false, false, false, false, false, true, false}));
  GameService::SignOut();
}

}  // namespace
}  // namespace oil
