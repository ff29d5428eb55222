// A picture turned a quarter on screen keeps its turn in the offscreen (software) renderer.
#include <gtest/gtest.h>

#include <memory>

#include "OffscreenDevice.h"
#include "platform/render/RenderDevice.h"

namespace oil {
namespace {

TEST(RenderDevice, QuarterTurnedTextureKeepsItsOrientation) {
  auto device = test::OffscreenDevice(100, 100);
  ASSERT_TRUE(device);
  // Top half red, bottom half blue; drawn with texture v running along screen x.
  Texture picture(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) picture.SetPixel(x, y, y >= 32 ? Color::red() : Color::blue());
  picture.filterMode = FilterMode::Point;
  Vertex quad[4] = {{{0, 100}, Color::white(), {0, 0}},
                    {{100, 100}, Color::white(), {0, 1}},
                    {{100, 0}, Color::white(), {1, 1}},
                    {{0, 0}, Color::white(), {1, 0}}};
  int indices[6] = {0, 1, 2, 0, 2, 3};
  device->Clear(Color::black());
  device->DrawTriangles(&picture, BlendMode::Alpha, quad, indices);
  auto shot = device->ReadPixels({0, 0, 100, 100});
  ASSERT_TRUE(shot.ok()) << shot.error();
  // Left of the screen shows the picture's top (red), right its bottom (blue), top to bottom.
  for (int y : {10, 90}) {
    EXPECT_EQ((*shot)->GetPixel(10, y), Color::red()) << "left at " << y;
    EXPECT_EQ((*shot)->GetPixel(90, y), Color::blue()) << "right at " << y;
  }
}

}  // namespace
}  // namespace oil
