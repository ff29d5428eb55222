// Anchors, pivots and the reference-resolution scale: where elements land on real screens.
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/ui/UiFixture.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

using test::MakeCanvas;
using test::MakeElement;
using test::Placement;

// One element on one screen size, with the rectangle it should cover worked out by hand.
struct Case {
  const char* name;
  int width, height;
  // 0 scales by the width, 1 by the height, both against the 480x800 reference.
  float match;
  Placement placement;
  // For the first case the scale is 1080 / 480 = 2.25, so the offset (10, -20) becomes 22.5 right
  // and 45 down, and the size 225 by 112.5. The bottom edge is then 1920 - 45 - 112.5 = 1762.5.
  Rect expected;  // screen pixels, origin bottom left
};

class RectTransformPlacement : public ::testing::TestWithParam<Case> {};

TEST_P(RectTransformPlacement, LandsWhereAnchorsPivotAndScaleSay) {
  const Case& c = GetParam();
  // The screen size has to be in place before the canvas is made, since the scale is derived from
  // it.
  test::TestWorld world({.width = c.width, .height = c.height});
  Canvas* canvas = MakeCanvas(world.scene(), CanvasScaleMode::ScaleWithScreenSize, c.match);
  // Between separated anchors the size is added to the stretched span: -20 with a centred pivot
  // leaves 10 units free on each side, which is 22.5 pixels at a scale of 2.25.
  RectTransform* rt = MakeElement(canvas->transform(), "Element", c.placement);
  // The canvas maps world units to screen pixels, so the bounds compare directly with the expected
  // pixels.
  Rect r = rt->WorldBounds();
  // Some scaled canvas sizes, such as 853.33 units, have no exact float, hence the tolerance.
  EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.name;
  EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.name;
  EXPECT_NEAR(r.width, c.expected.width, 1e-3) << c.name;
  EXPECT_NEAR(r.height, c.expected.height, 1e-3) << c.name;
}

// 1080x1920 matched by width: 2.25 pixels a unit, the canvas 480 x 853.33 units.
// 720x1280 by width: 1.5; 1080x1920 by height: 2.4.
INSTANTIATE_TEST_SUITE_P(
    Reference480x800, RectTransformPlacement,
    ::testing::Values(Case{"top-left corner, 1080",
                           1080,
                           1920,
                           0,
                           {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}},
                           {22.5f, 1920 - 45 - 112.5f, 225, 112.5f}},
                      Case{"top-left corner, 720",
                           720,
                           1280,
                           0,
                           {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}},
                           {15, 1280 - 30 - 75, 150, 75}},
                      Case{"centre, pivot in the middle",
                           1080,
                           1920,
                           0,
                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
                           {540 - 112.5f, 960 - 112.5f, 225, 225}},
                      Case{"bottom-right pivot on the bottom edge",
                           720,
                           1280,
                           0,
                           {{1, 0}, {1, 0}, {1, 0}, {-20, 40}, {80, 60}},
                           {720 - 30 - 120, 60, 120, 90}},
                      Case{"stretched with a margin",
                           1080,
                           1920,
                           0,
                           {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
                           {22.5f, 22.5f, 1080 - 45, 1920 - 45}},
                      Case{"stretched across the top",
                           720,
                           1280,
                           0,
                           {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}},
                           {0, 1280 - 15 - 60, 720, 60}},
                      Case{"matched by height",
                           1080,
                           1920,
                           1,
                           {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {200, 50}},
                           {540 - 240, 240, 480, 120}}));

TEST(RectTransformTest, LocalPositionsWrittenDirectlyBecomeTheAnchoredPosition) {
  test::TestWorld world;
  Canvas* canvas = MakeCanvas(world.scene());  // 480 x 800 pixels, one unit a pixel
  RectTransform* rt =
      MakeElement(canvas->transform(), "E", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
  // The anchor (bottom left of the canvas) lies at (-240, -400) from the canvas centre.
  rt->SetLocalPosition({-200, -350, 0});
  // The distance from the anchor to the pivot: -200 + 240 = 40 and -350 + 400 = 50.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(40, 50));
  rt->SetPosition({100, 100, 0});  // world = screen pixels
  // The anchor is at the screen's origin, so here the world position and the anchored position are
  // equal.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 100));
}

TEST(RectTransformTest, ReparentingKeepsAnchoredValuesOrTheWorldRectangle) {
  test::TestWorld world;
  Canvas* canvas = MakeCanvas(world.scene());
  // Anchored along the left edge from bottom to top, which makes a strip 200 wide and the full 800
  // high.
  RectTransform* left =
      MakeElement(canvas->transform(), "Left", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {200, 0}});
  RectTransform* child = MakeElement(canvas->transform(), "Child",
                                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}});

  child->SetParent(left, false);  // same anchored values, now centred in the left strip
  EXPECT_EQ(child->anchoredPosition(), Vector2(0, 0));
  // The strip's centre: half of 200 and half of 800.
  EXPECT_EQ(child->position(), Vector3(100, 400, 0));

  child->SetParent(&canvas->transform(), true);  // stays where it is on screen
  EXPECT_EQ(child->position(), Vector3(100, 400, 0));
  // The anchor is back at the canvas centre, x = 240, so staying at x = 100 takes an offset of 100
  // - 240 = -140.
  EXPECT_EQ(child->anchoredPosition(), Vector2(-140, 0));
  // Both anchors are at one point, so the size does not depend on the parent and survives both
  // moves.
  EXPECT_EQ(child->rect().size(), Vector2(50, 50));
}

TEST(RectTransformTest, ParentResizeMovesChildrenWithTheirAnchors) {
  test::TestWorld world;
  Canvas* canvas = MakeCanvas(world.scene());
  RectTransform* box = MakeElement(canvas->transform(), "Box",
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
  // Anchor and pivot are both at the top right, so this element's top right corner coincides with
  // the box's.
  RectTransform* corner = MakeElement(*box, "Corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}});
  // The box grows around its centre at (240, 400). No frame runs before the corners are read, so
  // the children must follow at once.
  box->SetSizeDelta({400, 300});
  auto c = corner->GetWorldCorners();
  EXPECT_EQ(c[2], Vector3(240 + 200, 400 + 150, 0));  // top right of the grown box
}

TEST(RectTransformTest, SquashedRectangleContainsNoPoint) {
  test::TestWorld world;
  Canvas* canvas = MakeCanvas(world.scene());
  RectTransform* rt = MakeElement(canvas->transform(), "E");
  // The centre of the canvas, inside the element while it has its normal scale.
  EXPECT_TRUE(rt->ContainsWorldPoint({240, 400}));
  // A scale of zero cannot be inverted to bring the point into local space, so the answer has to
  // be a plain no.
  rt->SetLocalScale({1, 0, 1});  // a folded button
  EXPECT_FALSE(rt->ContainsWorldPoint({240, 400}));
}

}  // namespace
}  // namespace oil
