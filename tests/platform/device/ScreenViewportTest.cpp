// The game's portrait screen inside windows of any shape, and pointer positions through the
// bars beside it.
#include <gtest/gtest.h>

#include "platform/device/ScreenViewport.h"

namespace oil {
namespace {

constexpr float kPortrait = 9.0f / 16.0f;

TEST(ScreenViewportTest, PortraitScreenFitsCentredWithBarsBeside) {
  struct Case {
    int windowW, windowH;
    ScreenViewport expected;
  } cases[] = {
      {400, 980, {0, 134, 400, 711}},     // narrower than the screen: bars above and below
      {1000, 600, {331, 0, 338, 600}},    // landscape: a portrait column, bars left and right
      {1080, 1920, {0, 0, 1080, 1920}},   // the screen's own shape: no bars
      {1920, 1080, {656, 0, 608, 1080}},  // a fullscreen desktop
      {1, 1, {0, 0, 1, 1}},               // never smaller than a pixel
      {0, 0, {0, 0, 1, 1}},               // a minimised window reports nothing
  };
  for (const Case& c : cases) {
    ScreenViewport v = ScreenViewport::Fit(c.windowW, c.windowH, kPortrait);
    EXPECT_EQ(v, c.expected) << c.windowW << "x" << c.windowH << " gave " << v.x << "," << v.y
                             << " " << v.width << "x" << v.height;
  }
}

TEST(ScreenViewportTest, NoAspectFillsTheWindow) {
  EXPECT_EQ(ScreenViewport::Fit(1000, 600, 0), (ScreenViewport{0, 0, 1000, 600}));
}

TEST(ScreenViewportTest, WindowPointsBecomeScreenPointsFromTheBottomLeft) {
  ScreenViewport v = ScreenViewport::Fit(1000, 600, kPortrait);  // 331,0 338x600
  struct Case {
    Vector2 window;
    bool onScreen;
    Vector2 screen;
  } cases[] = {
      {{331, 0}, true, {0, 600}},       // the screen's top-left corner
      {{500, 300}, true, {169, 300}},   // the middle
      {{668, 599}, true, {337, 1}},     // the last pixel bottom right
      {{100, 300}, false, {0, 300}},    // the left bar: held on the left edge
      {{900, 650}, false, {338, 0}},    // the right bar, below the window: bottom-right corner
      {{669, 300}, false, {338, 300}},  // just past the right edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(v.Contains(c.window), c.onScreen) << c.window.x << "," << c.window.y;
    Vector2 s = v.ToScreen(c.window);
    EXPECT_FLOAT_EQ(s.x, c.screen.x) << c.window.x << "," << c.window.y;
    EXPECT_FLOAT_EQ(s.y, c.screen.y) << c.window.x << "," << c.window.y;
  }
}

TEST(ScreenViewportTest, BarsAboveAndBelowShiftTheHeightOnly) {
  ScreenViewport v = ScreenViewport::Fit(400, 980, kPortrait);  // 0,134 400x711
  EXPECT_FALSE(v.Contains({200, 100}));
  EXPECT_TRUE(v.Contains({200, 134}));
  EXPECT_FALSE(v.Contains({200, 845}));
  Vector2 s = v.ToScreen({200, 134 + 711 - 11});
  EXPECT_FLOAT_EQ(s.x, 200);
  EXPECT_FLOAT_EQ(s.y, 11);
}

}  // namespace
}  // namespace oil
