// The shipped menu demo scene, driven by real taps and keys: a menu built from its
// definition, the system dialog over it, answers and presses shown on the status line.
#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "widgets/CanvasTestWorld.h"

namespace oil::test {
namespace {

class MenuDemoSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.LoadScene("Scene/MenuDemo");
    menu = world.scene().Find("DemoMenu")->GetComponent<MyCanvas>();
  }
  // A tap in the middle of an element, as the pointer does it.
  void Tap(GameObject& element) {
    Rect r = static_cast<RectTransform&>(element.transform()).WorldBounds();
    std::string x = std::to_string(r.x + r.width / 2), y = std::to_string(r.y + r.height / 2);
    world.Script("f1 press " + x + " " + y + "\nf3 release\n");
    world.RunFrames(4);
  }
  std::string Status() {
    return world.scene().Find("DemoMenu/Panel/Status")->GetComponent<Text>()->text;
  }

  CanvasTestWorld world{TestWorldOptions{.width = 720, .height = 1280, .dpi = 288}};
  MyCanvas* menu = nullptr;
};

TEST_F(MenuDemoSceneTest, TheMenuIsBuiltAndTheSystemDialogOpensOverIt) {
  ASSERT_NE(menu, nullptr);
  world.RunFor(1.6f);
  EXPECT_TRUE(menu->isReady());
  EXPECT_EQ(menu->mode, MyCanvas::MODE::INPUT);
  for (int n = 0; n < 7; ++n) EXPECT_NE(CanvasTestWorld::BuiltButton(*menu, n), nullptr) << n;
  EXPECT_EQ(CanvasTestWorld::Find(*menu, "TextMessage")->GetComponent<Text>()->text,
            "Save and go back to the title?");
  ASSERT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "SystemMenu");
  EXPECT_EQ(MUI::scrDialog->mode, MyCanvas::MODE::INPUT);
}

TEST_F(MenuDemoSceneTest, TappingTheDialogAnswersOnceAndThenTheMenuTakesTaps) {
  world.RunFor(1.6f);
  ASSERT_TRUE(MUI::IsDialog);
  Ref<MyCanvas> dialog = MUI::scrDialog;
  Tap(*CanvasTestWorld::BuiltButton(*dialog, 1));
  EXPECT_EQ(Status(), "Dialog: 1");
  EXPECT_FALSE(MUI::IsDialog);
  world.RunFor(0.6f);
  EXPECT_FALSE(dialog);

  Tap(*CanvasTestWorld::BuiltButton(*menu, 2));
  EXPECT_EQ(Status(), "Menu: 2");
  Tap(*CanvasTestWorld::Find(*menu, "MuteSound"));
  EXPECT_TRUE(Sound::mute);
  EXPECT_EQ(Status(), "Menu: MuteSound");
}

TEST_F(MenuDemoSceneTest, TheBackKeyOpensTheDialogAgain) {
  world.RunFor(1.6f);
  MUI::DialogClose();
  world.RunFor(0.6f);
  world.Script("f1 key Escape\n");
  world.RunFrames(2);
  EXPECT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "SystemMenu");
}

}  // namespace
}  // namespace oil::test
