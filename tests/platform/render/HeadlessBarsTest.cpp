// Headless, an output of another shape than the screen's is laid out as a window of that size
// is: the screen whole in the largest centred rectangle of its shape, black bars beside it.
#include <gtest/gtest.h>

#include <array>

#include "platform/render/RenderDevice.h"

namespace oil {
namespace {

struct Shape {
  int outputWidth, outputHeight;
  int screenWidth, screenHeight;  // as ScreenViewport::Fit places it
  int left, top;
};

class HeadlessBars : public ::testing::TestWithParam<Shape> {};

TEST_P(HeadlessBars, TheScreenIsFittedAndTheWindowReadsWithBars) {
  const Shape& s = GetParam();
  RenderDeviceDesc desc;
  desc.headless = true;
  desc.width = s.outputWidth;
  desc.height = s.outputHeight;
  auto made = RenderDevice::Create(desc);
  ASSERT_TRUE(made.ok()) << made.error();
  RenderDevice& device = *made.value();
  EXPECT_EQ(device.width(), s.screenWidth);
  EXPECT_EQ(device.height(), s.screenHeight);
  const Rect screen{0, 0, static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)};
  device.Clear(Color::black());
  device.DrawRect(screen, Color(1, 0, 0, 1));
  // A mark in the screen's bottom-left corner (origin bottom left).
  device.DrawRect({0, 0, 4, 4}, Color(0, 0, 1, 1));

  auto window = device.ReadWindow();
  ASSERT_TRUE(window.ok()) << window.error();
  const Texture& w = *window.value();
  ASSERT_EQ(w.width(), s.outputWidth);
  ASSERT_EQ(w.height(), s.outputHeight);
  auto at = [&](int x, int y) {  // from the top left
    const uint8_t* p = &w.rgba()[(static_cast<size_t>(y) * w.width() + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  using C = std::array<int, 3>;
  const int bottom = s.top + s.screenHeight - 1, right = s.left + s.screenWidth - 1;
  EXPECT_EQ(at(s.left + 10, s.top + 1), (C{255, 0, 0})) << "the screen";
  EXPECT_EQ(at(right, bottom - 10), (C{255, 0, 0}));
  EXPECT_EQ(at(s.left + 1, bottom - 1), (C{0, 0, 255})) << "its corner where it belongs";
  if (s.left > 0) {
    EXPECT_EQ(at(s.left - 1, s.outputHeight / 2), (C{0, 0, 0})) << "a bar at the left";
    EXPECT_EQ(at(right + 1, s.outputHeight / 2), (C{0, 0, 0})) << "a bar at the right";
  }
  if (s.top > 0) {
    EXPECT_EQ(at(s.outputWidth / 2, s.top - 1), (C{0, 0, 0})) << "a bar above";
    EXPECT_EQ(at(s.outputWidth / 2, bottom + 1), (C{0, 0, 0})) << "a bar below";
  }
  auto screenOnly = device.ReadPixels(screen);
  ASSERT_TRUE(screenOnly.ok()) << screenOnly.error();
  EXPECT_EQ(screenOnly.value()->width(), s.screenWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, HeadlessBars,
    ::testing::Values(Shape{1080, 1920, 1080, 1920, 0, 0},      // the screen's own shape
                      Shape{1536, 2048, 1152, 2048, 192, 0},    // a 3:4 tablet
                      Shape{1920, 1080, 608, 1080, 656, 0},     // landscape
                      Shape{1080, 2340, 1080, 1920, 0, 210}));  // a taller phone

}  // namespace
}  // namespace oil
