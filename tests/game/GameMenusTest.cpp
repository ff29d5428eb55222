// The system menu behind the back key and the dialog handler's rows, in the real scene.
#include <gtest/gtest.h>

#include <string>

#include "PoolTestWorld.h"
#include "platform/device/Application.h"
#include "platform/ui/Text.h"
#include "presentation/MUI.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace oil::test {
namespace {

struct QuitReset {
  ~QuitReset() { Application::ResetQuit(); }
};

// Opens the system menu as the title's quit button does and waits until it takes answers.
void OpenSystemMenu(PoolTestWorld& world) {
  Game::ToSystemMenu();
  world.RunFrames(40);
}

TEST(SystemMenu, YesQuitsOneSecondLater) {
  QuitReset reset;
  PoolTestWorld world{PoolTestWorld::Empty{}};
  OpenSystemMenu(world);
  ASSERT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "SystemMenu");
  GameObject* message = MyObject::GetChildFromAll(MUI::scrDialog->gameObject(), "TextMessage");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponent<Text>()->text, "Quit Oilpool?");

  world.Script("f1 tap Button_00");  // "Yes"
  world.RunFrames(2);
  EXPECT_EQ(Game::scene, Game::SCENE::QUIT);
  EXPECT_TRUE(MUI::IsFade) << "the screen fades to black";
  world.RunFrames(50);
  EXPECT_FALSE(Application::quitRequested()) << "not before a second";
  world.RunFrames(15);
  EXPECT_TRUE(Application::quitRequested());
}

TEST(SystemMenu, NoOrATapBesideItGoesBackToTheGame) {
  QuitReset reset;
  PoolTestWorld world{PoolTestWorld::Empty{}};
  OpenSystemMenu(world);
  world.Script("f1 tap Button_01");  // "No"
  world.RunFrames(40);
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);

  OpenSystemMenu(world);
  world.RunFrames(90);  // the guard against a hasty tap beside a dialog
  MUI::scrDialog->OnCLick("ScreenCancel");
  world.RunFrames(40);
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  world.RunFrames(65);
  EXPECT_FALSE(Application::quitRequested());
}

// The game-start screen's back key opens the same menu: the key comes before any scene.
TEST(SystemMenu, OpensOverTheGameStartScreenToo) {
  PoolTestWorld world{PoolTestWorld::AtGameStart{}};
  world.Script("f1 key Escape");
  world.RunFrames(2);
  EXPECT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "SystemMenu");
  EXPECT_EQ(Game::scene, Game::SCENE::LEVEL);
}

// A dialog whose key no row answers still closes on its answer instead of holding the game.
TEST(DialogHandler, ADialogWithoutARowClosesOnItsAnswer) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  MUI::DialogSetup("Unlisted", "Hello", "MyDialog", {"{Yes(120)|"});
  world.RunFrames(40);
  ASSERT_TRUE(MUI::IsDialog);
  world.Script("f1 tap Button_00");
  world.RunFrames(2);
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
}

}  // namespace
}  // namespace oil::test
