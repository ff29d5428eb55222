// The immediate-mode overlay: rectangles from the top left in screen pixels, the tint, a
// row of two labels, and nothing drawn outside OnGUI.
#include <gtest/gtest.h>

#include "platform/ui/Gui.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

class Overlay : public Behaviour {
 public:
  std::shared_ptr<Texture> white = std::make_shared<Texture>(4, 4);
  Overlay() {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) white->SetPixel(x, y, Color::white());
    white->Apply();
  }

 protected:
  void OnGUI() override {
    Gui::color = {1, 0, 0, 1};
    Gui::DrawTexture({0, 0, 240, 400}, white.get());  // the top-left quarter
    Gui::color = Color::white();
    Gui::LabelRow({0, 700, 480, 40}, 200, "Score", "label", "12345", "label");
  }
};

TEST(GuiTest, DrawsFromTheTopLeftWithTheTintAndLabelsInARow) {
  test::TestWorld world;
  world.scene().CreateObject("Overlay")->AddComponent<Overlay>();
  Gui::DrawTexture({0, 0, 480, 800}, nullptr);  // outside OnGUI: nothing, no crash
  world.RunFrames(2);
  auto screen = world.engine().ReadScreen();
  ASSERT_TRUE(screen.ok()) << screen.error();
  const Texture& s = *screen.value();
  // Texture rows count from the bottom: the top-left quarter is x < 240, y >= 400.
  Color inside = s.GetPixel(100, 700), outside = s.GetPixel(360, 200);
  EXPECT_GT(inside.r, 0.95f);
  EXPECT_LT(inside.g, 0.05f);
  EXPECT_LT(outside.r, 0.05f);
  // The labels' row lies 700..740 from the top, i.e. 60..100 from the bottom.
  auto litIn = [&](int x0, int x1) {
    int lit = 0;
    for (int y = 60; y < 100; ++y)
      for (int x = x0; x < x1; ++x) lit += s.GetPixel(x, y).r > 0.5f;
    return lit;
  };
  EXPECT_GT(litIn(0, 200), 20) << "the left label";
  EXPECT_GT(litIn(200, 480), 20) << "the right label";
}

}  // namespace
}  // namespace oil
