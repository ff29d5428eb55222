// The keyboard and the game controller on the game's screens, and the game kept and paused
// when the player leaves the window, in the real scene. Scripted pad events reach Input
// directly here (no window, so no SDL controller).
#include <gtest/gtest.h>

#include <string>

#include "PoolTestWorld.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "util/MyObject.h"
#include "widgets/MenuFocus.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyScrollRect.h"
#include "widgets/PadPointer.h"

namespace oil::test {
namespace {

struct QuitReset {
  ~QuitReset() { Application::ResetQuit(); }
};

// Waits (at most two seconds) until the open dialog, or the pause screen, takes presses.
void WaitForInput(GameTestWorld& world, MyCanvas* (*canvas)()) {
  for (int i = 0; i < 120 && !(canvas() && canvas()->mode == MyCanvas::MODE::INPUT); ++i)
    world.RunFrames(1);
}
MyCanvas* Dialog() { return MUI::IsDialog ? MUI::scrDialog.Get() : nullptr; }
MyCanvas* PauseScreen() { return Game::canvasPause.Get(); }

struct PauseCase {
  const char* name;
  const char* press;  // a script line without its time
};

class PauseKeys : public ::testing::TestWithParam<PauseCase> {};

// Each of them pauses play and, pressed again on the pause screen, resumes it.
TEST_P(PauseKeys, PauseAndResume) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  float playTime = Game::playTime;
  world.Script(std::string("f1 ") + GetParam().press);
  world.RunFrames(3);
  ASSERT_EQ(Game::scene, Game::SCENE::PAUSE);
  EXPECT_FALSE(MUI::IsDialog) << "the pause screen, not the quit question";
  world.RunFrames(30);
  EXPECT_NEAR(Game::playTime, playTime, 0.05f) << "the clock stands while paused";

  WaitForInput(world, PauseScreen);
  world.Script(std::string("f1 ") + GetParam().press);
  world.RunFrames(3);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKeys,
                         ::testing::Values(PauseCase{"Escape", "key Escape"},
                                           PauseCase{"P", "key P"},
                                           PauseCase{"PadStart", "pad Start"},
                                           PauseCase{"PadB", "pad B"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DialogKeys, EscapeIsTheCancelAnswerAndReturnTheFirstButton) {
  QuitReset reset;
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::ToSystemMenu();
  WaitForInput(world, Dialog);
  world.Script("f1 key Escape");
  world.RunFrames(3);
  EXPECT_FALSE(MUI::IsDialog) << "Escape closed the question";
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY) << "as \"No\" does";

  Game::ToSystemMenu();
  WaitForInput(world, Dialog);
  world.Script("f1 key Return");  // "Yes", the first button
  world.RunFrames(3);
  EXPECT_EQ(Game::scene, Game::SCENE::QUIT);
}

TEST(DialogKeys, EscapeOnTheTitleAsksWhetherToQuit) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames + 60);
  ASSERT_EQ(Game::scene, Game::SCENE::TITLE);
  world.Script("f1 key Escape");
  world.RunFrames(2);
  EXPECT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "SystemMenu");
}

// Space saves from the pause screen's question; a walk of the focus reaches "Save" first.
TEST(MenuFocusKeys, TheArrowsWalkThePauseScreenAndReturnPresses) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  world.Script("f1 key P");
  world.RunFrames(3);
  WaitForInput(world, PauseScreen);
  auto* focus = world.scene().FindObjectOfType<MenuFocus>();
  ASSERT_NE(focus, nullptr);
  ASSERT_NE(focus->focused(), nullptr);
  EXPECT_EQ(focus->focused()->gameObject().name, "Back");
  EXPECT_FALSE(focus->shown()) << "no ring before the keys are used";

  world.Script("f1 key Right");
  world.RunFrames(2);
  EXPECT_TRUE(focus->shown());
  EXPECT_EQ(focus->focused()->gameObject().name, "Back") << "the first arrow only shows it";
  EXPECT_TRUE(focus->focused()->focused()) << "the button shows its hover look";
  for (int i = 0; i < 4 && focus->focused()->gameObject().name != "Save"; ++i) {
    world.Script("f1 key Right");
    world.RunFrames(2);
  }
  ASSERT_EQ(focus->focused()->gameObject().name, "Save");
  world.Script("f1 key Return");
  world.RunFrames(3);
  EXPECT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "ConfirmSuspend");

  WaitForInput(world, Dialog);
  world.Script("f1 key Space");  // "Yes": save and go to the title
  world.RunFrames(3);
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
}

struct GoOnCase {
  const char* name;
  const char* press;
};

class GoOnKeys : public ::testing::TestWithParam<GoOnCase> {};

// The screens that wait for a tap (a hint, the new record) take Return, Space or A as the
// tap, after the same five seconds; keys or a pad alone are never stuck on them.
TEST_P(GoOnKeys, AHintAndTheNewRecordGoOn) {
  for (bool hint : {true, false}) {
    SCOPED_TRACE(hint ? "a hint" : "the new record");
    PoolTestWorld world{PoolTestWorld::Empty{}};
    if (hint) {
      world.HintsToCome();
      ASSERT_TRUE(Game::ToHint(Game::Hint::BURST, {0, 0.5f, 0}));
    } else {
      Game::DispRecord(2.5f);
    }
    const Game::SCENE waiting = Game::scene;
    ASSERT_NE(waiting, Game::SCENE::PLAY);
    world.Script(std::string("f240 ") + GetParam().press);  // four seconds in
    world.RunFrames(242);
    EXPECT_EQ(Game::scene, waiting) << "too early";
    world.Script(std::string("f80 ") + GetParam().press);
    world.RunFrames(82);
    EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
    EXPECT_FALSE(Game::IsPause);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, GoOnKeys,
                         ::testing::Values(GoOnCase{"Return", "key Return"},
                                           GoOnCase{"Space", "key Space"},
                                           GoOnCase{"PadA", "pad A"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(HelpKeys, TheArrowsTurnThePagesAndEscapeCloses) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::ToHelp(false);
  WaitForInput(world, Dialog);
  auto* pages = MUI::scrDialog->gameObject().GetComponentInChildren<MyScrollRect>();
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->selectedH, 0);
  world.Script("f1 key Right\nf10 key Right\nf20 pad RightShoulder");
  world.RunFrames(40);
  EXPECT_EQ(pages->selectedH, 3);
  world.Script("f1 key Left");
  world.RunFrames(20);
  EXPECT_EQ(pages->selectedH, 2);
  world.Script("f1 key Escape");
  world.RunFrames(3);
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
}

// In play the stick moves the pad's own pointer, and a press of A taps where it is.
TEST(PadPlay, TheStickMovesThePointerAndATaps) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  auto* pointer = world.scene().FindObjectOfType<PadPointer>();
  ASSERT_NE(pointer, nullptr);
  world.Script("f1 stick 1 0\nf31 stick 0 0");
  world.RunFrames(35);
  EXPECT_TRUE(pointer->shown());
  EXPECT_GT(pointer->position().x, 240 + 100) << "moved right from the middle";
  EXPECT_NEAR(pointer->position().y, 400, 1);
  EXPECT_NEAR(Input::mousePosition().x, pointer->position().x, 1) << "the pointer follows";

  world.Script("f1 pad A down");
  world.RunFrames(2);
  EXPECT_TRUE(Input::GetMouseButton(0));
  world.Script("f1 pad A up");
  world.RunFrames(2);
  EXPECT_FALSE(Input::GetMouseButton(0));

  // A tap quicker than a frame (a slow frame, a quick thumb) is still a press and a release.
  world.Script("f1 pad A down\nf1 pad A up");
  world.RunFrames(2);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  world.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0)) << "not left held down";
}

TEST(Leaving, LosingTheWindowSavesAndPausesAndTheEndSaves) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  world.RunFrames(60);
  Game::score = 1234;
  world.scene().CallOnApplicationFocus(false);
  EXPECT_EQ(Game::scene, Game::SCENE::PAUSE);
  EXPECT_EQ(SettingsStore::GetInt("Score", 0), 1234);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("PlayTime", 0), Game::playTime);
  world.scene().CallOnApplicationFocus(true);
  EXPECT_EQ(Game::scene, Game::SCENE::PAUSE) << "the player resumes by themselves";

  Game::score = 2345;
  world.scene().CallOnApplicationQuit();
  EXPECT_EQ(SettingsStore::GetInt("Score", 0), 2345);
}

// Between games the record holds nothing new: leaving the title writes no game.
TEST(Leaving, TheTitleSavesNothing) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames + 2);
  ASSERT_EQ(Game::scene, Game::SCENE::TITLE);
  world.scene().CallOnApplicationFocus(false);
  world.scene().CallOnApplicationQuit();
  EXPECT_FALSE(SettingsStore::HasKey("Level"));
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
}

}  // namespace
}  // namespace oil::test
