// Safe-area fitting: anchors from the platform's safe area, the editor's stand-in, a banner
// band, and refits on turns and late safe-area reports.
#include <gtest/gtest.h>

#include "platform/device/DeviceSensors.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SafeAreaFit.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

// Checks anchors as fractions of the screen: the safe area's edges, with the banner's height
// stacked on its lower edge, divided by the screen's size. Make builds a fresh world and panel and
// lets the behaviour fit once on being added; a test then calls Fit for a banner or changes the
// static screen and sensor state, and runs a frame so that the behaviour can react. ExpectAnchors
// reads the result from the panel of the latest Make.
struct FitCase {
  const char* name;
  int width, height;
  std::optional<Rect> platformSafeArea;
  Rect editorSafeArea;
  float bannerHeight;
  Vector2 anchorMin, anchorMax;
};

class SafeAreaFitTest : public ::testing::Test {
 protected:
  // A panel on a screen-wide canvas; the fit runs when the behaviour is added.
  SafeAreaFit* Make(int width, int height, std::optional<Rect> safeArea, Rect editorArea = {},
                    bool follow = true) {
    TestWorldOptions o;
    o.width = width;
    o.height = height;
    o.safeArea = safeArea;
    // Assignment alone would construct the new world while the old one still lives; the table test
    // calls Make once per row, so the old one goes first.
    world_.reset();
    world_ = std::make_unique<TestWorld>(o);
    auto rect = std::unique_ptr<Transform>(
        dynamic_cast<Transform*>(ComponentRegistry::Create("RectTransform").release()));
    GameObject* panel = world_->scene().CreateObject("Panel", std::move(rect));
    // Borrowed from the scene: valid until the next Make or the end of the fixture.
    panel_ = dynamic_cast<RectTransform*>(&panel->transform());
    auto fit = std::make_unique<SafeAreaFit>();
    // Both fields must be set before AddComponent, whose fit already reads them.
    fit->SafeArea = editorArea;
    fit->EnableOrientationChange = follow;
    return static_cast<SafeAreaFit*>(panel->AddComponent(std::move(fit)));
  }
  void ExpectAnchors(Vector2 min, Vector2 max) {
    EXPECT_NEAR(panel_->anchorMin().x, min.x, 1e-6f);
    EXPECT_NEAR(panel_->anchorMin().y, min.y, 1e-6f);
    EXPECT_NEAR(panel_->anchorMax().x, max.x, 1e-6f);
    EXPECT_NEAR(panel_->anchorMax().y, max.y, 1e-6f);
  }
  // The orientation is static and outlives the world, so a turn made in one test would otherwise
  // carry into the next.
  void TearDown() override { DeviceSensors::orientation = DeviceOrientation::Unknown; }

  std::unique_ptr<TestWorld> world_;
  RectTransform* panel_ = nullptr;
};

// With the notch and a banner of 100 the lower anchor is (80 + 100) / 2400 = 0.075 and the upper
// one (80 + 2200) / 2400 = 0.95.
TEST_F(SafeAreaFitTest, AnchorsCoverTheSafeArea) {
  const std::vector<FitCase> cases = {
      {"whole screen", 1080, 1920, std::nullopt, {}, 0, {0, 0}, {1, 1}},
      {"notch and banner", 1080, 2400, Rect(0, 80, 1080, 2200), {}, 100, {0, 0.075f}, {1, 0.95f}},
      {"notch, no banner",
       1080,
       2400,
       Rect(0, 80, 1080, 2200),
       {},
       0,
       {0, 80.0f / 2400},
       {1, 0.95f}},
      {"editor's stand-in",
       1000,
       2000,
       std::nullopt,
       Rect(100, 200, 800, 1600),
       0,
       {0.1f, 0.1f},
       {0.9f, 0.9f}},
      {"the platform wins over the stand-in",
       1080,
       2400,
       Rect(0, 80, 1080, 2200),
       Rect(100, 200, 800, 1600),
       0,
       {0, 80.0f / 2400},
       {1, 0.95f}},
      {"landscape sides", 2400, 1080, Rect(120, 0, 2160, 1080), {}, 0, {0.05f, 0}, {0.95f, 1}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SafeAreaFit* fit = Make(c.width, c.height, c.platformSafeArea, c.editorSafeArea);
    fit->Fit(c.bannerHeight);
    ExpectAnchors(c.anchorMin, c.anchorMax);
    EXPECT_EQ(fit->hgtBanner, c.bannerHeight);
    EXPECT_FALSE(fit->adjusted);
  }
}

TEST_F(SafeAreaFitTest, FitsOnceAndGoesWithoutFollowing) {
  // The returned pointer is not kept: the behaviour removes itself in the first frame, while the
  // anchors it set stay.
  Make(1080, 2400, Rect(0, 80, 1080, 2200), {}, false);
  ExpectAnchors({0, 80.0f / 2400}, {1, 0.95f});
  world_->RunFrames(1);
  EXPECT_EQ(panel_->gameObject().GetComponent<SafeAreaFit>(), nullptr);
  ExpectAnchors({0, 80.0f / 2400}, {1, 0.95f});
}

TEST_F(SafeAreaFitTest, ATurnRefitsWithoutTheBanner) {
  SafeAreaFit* fit = Make(1080, 2400, Rect(0, 80, 1080, 2200));
  fit->Fit(100);
  world_->RunFrames(1);
  ExpectAnchors({0, 0.075f}, {1, 0.95f});
  DeviceSensors::orientation = DeviceOrientation::PortraitUpsideDown;
  world_->RunFrames(1);
  ExpectAnchors({0, 80.0f / 2400}, {1, 0.95f});
  // The turn drops the banner's height, so the lower anchor falls from 180 / 2400 to 80 / 2400
  // until Fit is called with a banner again.
  EXPECT_EQ(fit->hgtBanner, 0);
}

TEST_F(SafeAreaFitTest, ALateSafeAreaRefitsOnceWithTheBanner) {
  SafeAreaFit* fit = Make(1080, 2400, Rect(0, 80, 1080, 2200));
  fit->Fit(100);
  // The top stays at 2280, so the refit shows in the lower anchor: (0 + 100) / 2400 instead of 180
  // / 2400.
  Screen::safeArea = Rect(0, 0, 1080, 2280);
  world_->RunFrames(1);
  ExpectAnchors({0, 100.0f / 2400}, {1, 0.95f});
  EXPECT_TRUE(fit->adjusted);
  // One refit per fit: a further change waits for the next turn.
  Screen::safeArea = Rect(0, 80, 1080, 2200);
  world_->RunFrames(1);
  ExpectAnchors({0, 100.0f / 2400}, {1, 0.95f});
}

// The screen settling at twice its size: the banner's band grows with it and keeps its share.
TEST_F(SafeAreaFitTest, TheBannerBandFollowsTheScreenToANewSize) {
  SafeAreaFit* fit = Make(337, 600, std::nullopt);
  fit->Fit(60);
  world_->RunFrames(1);
  ExpectAnchors({0, 0.1f}, {1, 1});
  Screen::SetSize(674, 1200, nullptr);
  // The raised version tells the behaviour that the new size has settled.
  ++Screen::sizeVersion;
  world_->RunFrames(1);
  ExpectAnchors({0, 0.1f}, {1, 1});
  // The anchors alone would not show the scaling: 60 / 600 and 120 / 1200 are both 0.1. A refit
  // with the old 60 would give 0.05.
  EXPECT_NEAR(fit->hgtBanner, 120, 1e-3f);
}

}  // namespace
}  // namespace oil::test
