// Plain opaque triangles that make an upright rectangle, filled as one rectangle, cover the
// very pixels SDL's rasteriser covers with them: compared with the same rectangle cut into a
// fan of four triangles about its centre, which is rasterised, at fractional, negative and
// off-screen corners and with both ways of cutting a rectangle in two.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "OffscreenDevice.h"
#include "platform/render/RenderDevice.h"

namespace oil {
namespace {

constexpr int kSide = 64;

std::shared_ptr<Texture> Shot(RenderDevice& device, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
  device.Clear(Color::black());
  device.DrawTriangles(nullptr, BlendMode::Alpha, vertices, indices);
  auto shot = device.ReadPixels({0, 0, kSide, kSide});
  device.Present();
  EXPECT_TRUE(shot.ok()) << shot.error();
  return shot.ok() ? shot.value() : nullptr;
}

TEST(PlainRectangle, CoversThePixelsItsTrianglesCover) {
  auto device = test::OffscreenDevice(kSide, kSide);
  ASSERT_TRUE(device);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-20, 84);
  const Color colour{0.9f, 0.4f, 0.2f, 1};
  const std::vector<int> cuts[] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}};
  const std::vector<int> fan = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  for (int i = 0; i < 200; ++i) {
    float x0 = place(random), x1 = place(random), y0 = place(random), y1 = place(random);
    if (i % 10 == 0) x1 = x0 + 0.4f;  // thinner than a pixel
    // Corners round the rectangle, then its centre for the fan.
    std::vector<Vertex> corners = {{{x0, y0}, colour, {}},
                                   {{x1, y0}, colour, {}},
                                   {{x1, y1}, colour, {}},
                                   {{x0, y1}, colour, {}},
                                   {{(x0 + x1) / 2, (y0 + y1) / 2}, colour, {}}};
    auto rasterised = Shot(*device, corners, fan);
    std::span<const Vertex> rectangle(corners.data(), 4);
    for (const std::vector<int>& cut : cuts) {
      auto filled = Shot(*device, rectangle, cut);
      ASSERT_TRUE(rasterised && filled);
      EXPECT_EQ(rasterised->rgba(), filled->rgba())
          << "rectangle " << x0 << ", " << y0 << " to " << x1 << ", " << y1;
    }
  }
}

}  // namespace
}  // namespace oil
