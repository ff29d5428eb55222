// Plain triangles that make an upright rectangle, filled (opaque) or blended (translucent) as
// one rectangle, give the very pixels SDL's rasteriser gives with them: compared with the same
// rectangle cut into a fan of four triangles about its centre, which is rasterised, at
// fractional, negative and off-screen corners and with both ways of cutting a rectangle in
// two, and under a clip. Translucent ones are blended over a backdrop of every shade.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "OffscreenDevice.h"
#include "platform/render/RenderDevice.h"

namespace oil {
namespace {

constexpr int kSide = 64;

// Every shade of every channel somewhere, and the alpha of the surface varied too.
std::shared_ptr<Texture> Backdrop() {
  auto picture = std::make_shared<Texture>(kSide, kSide);
  auto& px = picture->rgbaMutable();
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37 + i / 4 * 11);
  picture->Apply();
  return picture;
}

std::shared_ptr<Texture> Shot(RenderDevice& device, const Texture& backdrop,
                              std::span<const Vertex> vertices, std::span<const int> indices,
                              const Rect* clip) {
  return test::ShotOverBackdrop(device, backdrop, [&] {
    device.SetClip(clip);
    device.DrawTriangles(nullptr, BlendMode::Alpha, vertices, indices);
    device.SetClip(nullptr);
  });
}

class PlainRectangle : public ::testing::TestWithParam<Color> {};

TEST_P(PlainRectangle, GivesThePixelsItsTrianglesGive) {
  auto device = test::OffscreenDevice(kSide, kSide);
  ASSERT_TRUE(device);
  const std::shared_ptr<Texture> backdrop = Backdrop();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-20, 84);
  const Color colour = GetParam();
  const std::vector<int> cuts[] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}};
  const std::vector<int> fan = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  const Rect clip{9.5f, 13.25f, 40, 31.75f};
  for (int i = 0; i < 100; ++i) {
    const Rect* limit = i % 2 == 0 ? nullptr : &clip;
    float x0 = place(random), x1 = place(random), y0 = place(random), y1 = place(random);
    if (i % 10 == 0) x1 = x0 + 0.4f;  // thinner than a pixel
    // Corners round the rectangle, then its centre for the fan.
    std::vector<Vertex> corners = {{{x0, y0}, colour, {}},
                                   {{x1, y0}, colour, {}},
                                   {{x1, y1}, colour, {}},
                                   {{x0, y1}, colour, {}},
                                   {{(x0 + x1) / 2, (y0 + y1) / 2}, colour, {}}};
    auto rasterised = Shot(*device, *backdrop, corners, fan, limit);
    std::span<const Vertex> rectangle(corners.data(), 4);
    for (const std::vector<int>& cut : cuts) {
      auto filled = Shot(*device, *backdrop, rectangle, cut, limit);
      ASSERT_TRUE(rasterised && filled);
      EXPECT_EQ(rasterised->rgba(), filled->rgba())
          << "rectangle " << x0 << ", " << y0 << " to " << x1 << ", " << y1
          << (limit ? ", clipped" : "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, PlainRectangle,
                         ::testing::Values(Color{0.9f, 0.4f, 0.2f, 1},    // opaque: filled
                                           Color{0.2f, 0.7f, 1, 0.5f},    // a dimming panel
                                           Color{1, 1, 1, 0.02f},         // all but clear
                                           Color{0, 0, 0, 0.99f},         // all but opaque
                                           Color{0.5f, 0.5f, 0.5f, 0}));  // clear

}  // namespace
}  // namespace oil
