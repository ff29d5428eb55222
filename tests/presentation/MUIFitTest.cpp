// Fit rates, GUI rectangles and pixels, and fitting the camera and a background.
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "presentation/MUI.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

// A world with a camera above the pool looking straight down and a unit floor quad.
class MUIFit : public ::testing::Test {
 protected:
  // Replaces the world, camera and floor together. The old scene goes with its world, so an object
  // pointer taken before a second Make must be fetched again afterwards.
  void Make(int width, int height) {
    TestWorldOptions o;
    o.width = width;
    o.height = height;
    world_.reset();  // one engine at a time
    world_ = std::make_unique<TestWorld>(o);
    GameObject* cam = world_->scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 20, 0});
    cam->transform().SetLocalEulerAngles({90, 0, 0});
    camera_ = cam->AddComponent<Camera>();
    camera_->orthographicSize = 5;
    floor_ = world_->scene().CreateObject("Floor");
  }
  std::unique_ptr<TestWorld> world_;
  // Both pointers are borrowed from world_'s scene and are set anew by Make; a test calls Make
  // before using them.
  Camera* camera_ = nullptr;
  GameObject* floor_ = nullptr;
};

TEST_F(MUIFit, GuiPixelsScaleTheReferenceScreen) {
  // The reference is static state in MUI, so the test sets it before asking for pixels.
  MUI::defaultScreenSize = {480, 800};
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{720, 1280}, std::pair{1536, 2048},
                      std::pair{1000, 1000}}) {
    Make(w, h);
    EXPECT_EQ(MUI::GetGuiPixelW(480), w);
    EXPECT_EQ(MUI::GetGuiPixelH(800), h);
    // The result is cut down to a whole pixel, not rounded: at width 1000, 100 * 1000 / 480 =
    // 208.33 gives 208.
    EXPECT_EQ(MUI::GetGuiPixelW(100), static_cast<int>(100.0f * static_cast<float>(w) / 480.0f));
  }
}

TEST_F(MUIFit, GuiRectOfTheTopLeftViewportCornerIsTheWholeScreen) {
  Make(1080, 1920);
  // Viewport y counts up from the bottom and GUI y down from the top, so the corner (0, 1) becomes
  // pixel (0, 0).
  Rect r = MUI::GetGuiRect(0, 1, 1, 1);
  EXPECT_EQ(r, Rect(0, 0, 1080, 1920));
  // The point becomes the rectangle's corner, not its middle; the size is a share of the screen:
  // 0.1 * 1080 = 108 and 0.2 * 1920 = 384.
  Rect centre = MUI::GetGuiRect(0.5f, 0.5f, 0.1f, 0.2f);
  EXPECT_EQ(centre, Rect(540, 960, 108, 384));
}

TEST_F(MUIFit, TiledRectKeepsSquareTiles) {
  Make(1080, 1920);
  Rect portrait = MUI::GetUVRectByScreenAspect(2);
  EXPECT_FLOAT_EQ(portrait.width, 2);
  // The tile count goes to the shorter side and the longer one gets as many more as the aspect
  // asks: 2 * 1920 / 1080 = 32/9.
  EXPECT_FLOAT_EQ(portrait.height, 32.0f / 9.0f);
  Make(1920, 1080);
  Rect landscape = MUI::GetUVRectByScreenAspect(2);
  EXPECT_FLOAT_EQ(landscape.width, 32.0f / 9.0f);
  EXPECT_FLOAT_EQ(landscape.height, 2);
}

TEST_F(MUIFit, RawImageGetsSquareTiles) {
  Make(1080, 1920);
  GameObject* tiles = world_->scene().CreateObject("Tiles", std::make_unique<RectTransform>());
  auto* image = tiles->AddComponent<RawImage>();
  MUI::SetUVRectByScreenAspect(*tiles, 2);
  EXPECT_FLOAT_EQ(image->uvRect.width, 2);
  EXPECT_FLOAT_EQ(image->uvRect.height, 32.0f / 9.0f);
  EXPECT_EQ(image->uvRect.x, 0);
}

TEST_F(MUIFit, FitRatesMeasureTheVisibleWorld) {
  Make(1080, 1920);
  // Orthographic size 5: ten units high, 5.625 wide; looking down, height runs along z.
  EXPECT_FLOAT_EQ(MUI::GetFitRateX(1), 5.625f);
  EXPECT_FLOAT_EQ(MUI::GetFitRateY(0.5f), 5);
  // Turning the camera changes which world axis the screen's height runs along, so the height rate
  // is measured again in this view.
  camera_->transform().SetLocalEulerAngles({0, 0, 0});  // now facing the x-y plane
  EXPECT_FLOAT_EQ(MUI::GetFitRate(2, 1).x, 11.25f);
  EXPECT_FLOAT_EQ(MUI::GetFitRate(2, 1).y, 10);
}

TEST_F(MUIFit, CameraFitsTheLargerSideOfTheBox) {
  Make(1080, 1920);
  // A box wider than the screen's shape: its width decides.
  MUI::CameraAdjust({-5.5f, 0, -8}, {5.5f, 0, 9.5f});
  // The box is 11 by 17.5. Showing 11 units across at 9:16 takes 19.56 units of height, more than
  // 17.5, so width wins. The camera moves to the middle, z = (-8 + 9.5) / 2 = 0.75, and keeps its
  // height.
  EXPECT_NEAR(MUI::GetFitRateX(1), 11, 1e-4f);
  EXPECT_NEAR(camera_->transform().position().z, 0.75f, 1e-5f);
  EXPECT_EQ(camera_->transform().position().y, 20);
  // A tall box: its height decides.
  MUI::CameraAdjust({-1, 0, -10}, {1, 0, 10});
  // Two units of width would need just 3.56 of height, so the depth of 20 sets the size.
  EXPECT_NEAR(MUI::GetFitRateY(1), 20, 1e-4f);
  EXPECT_NEAR(camera_->transform().position().z, 0, 1e-5f);
}

TEST_F(MUIFit, BackgroundCoversTheViewWithAMargin) {
  Make(1080, 1920);
  floor_->transform().SetLocalPosition({3, 0, 4});
  MUI::BgAdjustToFullScreen("Floor");
  // The floor moves under the camera at x = z = 0.
  EXPECT_EQ(floor_->transform().position(), Vector3(0, 0, 0));
  // The visible 5.625 by 10 units plus 0.03 on both axes; the floor's thickness, its y scale,
  // stays 1.
  EXPECT_EQ(floor_->transform().localScale(), Vector3(5.625f + 0.03f, 1, 10.03f));
}

TEST_F(MUIFit, BackgroundFacingTheCameraInTheXYPlane) {
  Make(1080, 1920);
  camera_->transform().SetLocalPosition({1, 2, -10});
  camera_->transform().SetLocalEulerAngles({0, 0, 0});
  floor_->transform().SetLocalPosition({0, 0, 5});
  MUI::BgAdjustToFullScreen("Floor");
  // Here x and y follow the camera while the depth z = 5 is kept, and the scale goes to x and y
  // instead of x and z.
  EXPECT_EQ(floor_->transform().position(), Vector3(1, 2, 5));
  EXPECT_EQ(floor_->transform().localScale(), Vector3(5.655f, 10.03f, 1));
}

TEST_F(MUIFit, BackgroundThatIsMissingLeavesTheSceneAlone) {
  Make(1080, 1920);
  floor_->transform().SetLocalPosition({3, 0, 4});
  MUI::BgAdjustToFullScreen("NoSuchFloor");
  EXPECT_EQ(floor_->transform().position(), Vector3(3, 0, 4));
  EXPECT_EQ(floor_->transform().localScale(), Vector3::one());
}

}  // namespace
}  // namespace oil::test
