// A picture drawn through DrawBlended lands as DrawRect's SDL copy lands it, pixel for pixel,
// over a table of colours, alphas and tints: at its own size or stretched, tinted or not,
// partly off the screen or cut by a clip, by our blend loop; flipped, nearest-sampled at
// another size or cut by a clip at another size by SDL itself. A source of one colour (a panel, a
// fade), blended by loops of its own, lands as a whole picture of that colour does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OffscreenDevice.h"
#include "platform/render/PictureBlend.h"
#include "platform/render/RenderDevice.h"

namespace oil {
namespace {

constexpr int kSide = 96;

// Every pairing of these colours and alphas (0 and 255 among them), across the picture.
std::shared_ptr<Texture> ColourTable() {
  const uint8_t levels[] = {0, 1, 37, 127, 128, 200, 254, 255};
  auto t = std::make_shared<Texture>(64, 40);
  auto& px = t->rgbaMutable();
  for (size_t i = 0; i < px.size() / 4; ++i) {
    px[i * 4 + 0] = levels[i % 8];
    px[i * 4 + 1] = levels[(i / 8) % 8];
    px[i * 4 + 2] = levels[(i / 3 + 5) % 8];
    px[i * 4 + 3] = levels[(i / 64 + i) % 8];
  }
  t->Apply();
  return t;
}

// A backdrop of every level of every channel, so that the blend is seen over all of them.
std::shared_ptr<Texture> Backdrop() {
  auto t = std::make_shared<Texture>(kSide, kSide);
  auto& px = t->rgbaMutable();
  for (size_t i = 0; i < px.size() / 4; ++i) {
    px[i * 4 + 0] = static_cast<uint8_t>(i * 7);
    px[i * 4 + 1] = static_cast<uint8_t>(i * 13 + 50);
    px[i * 4 + 2] = static_cast<uint8_t>(i / 3);
    px[i * 4 + 3] = 255;
  }
  t->Apply();
  return t;
}

struct BlendCase {
  std::string name;
  Rect at;
  Color tint;
  FilterMode filter = FilterMode::Bilinear;
  std::optional<Rect> clip;
};

std::shared_ptr<Texture> Shot(RenderDevice& device, bool blended, const BlendCase& c,
                              const Texture& picture, const Texture& backdrop) {
  return test::ShotOverBackdrop(device, backdrop, [&] {
    if (c.clip) device.SetClip(&*c.clip);
    if (blended) device.DrawBlended(c.at, c.tint, picture);
    else device.DrawRect(c.at, c.tint, &picture, BlendMode::Alpha);
    device.SetClip(nullptr);
  });
}

TEST(PictureBlendTest, LandsAsSdlsCopy) {
  auto made = test::OffscreenDevice(kSide, kSide);
  ASSERT_TRUE(made);
  RenderDevice& device = *made;
  auto picture = ColourTable();
  auto backdrop = Backdrop();
  const BlendCase cases[] = {
      {"own size", {10, 20, 64, 40}, Color::white()},
      {"faded", {10, 20, 64, 40}, {1, 1, 1, 0.6f}},
      {"nearly gone", {3, 7, 64, 40}, {1, 1, 1, 0.02f}},
      {"tinted and faded", {10, 20, 64, 40}, {0.9f, 0.3f, 0.55f, 0.8f}},
      {"half-pixel place", {10.5f, 20.25f, 64, 40}, {1, 0.5f, 1, 0.9f}},
      {"at the edge", {32, 56, 64, 40}, Color::white()},
      {"partly off the screen", {50, 70, 64, 40}, {1, 1, 1, 0.7f}},
      {"swollen", {5, 10, 80, 50}, {1, 1, 1, 0.7f}},
      {"flipped", {74, 20, -64, 40}, Color::white()},
      {"fully faded", {10, 20, 64, 40}, {1, 1, 1, 0}},
      {"swollen, nearest-sampled", {5, 10, 80, 50}, {1, 1, 1, 0.7f}, FilterMode::Point},
      {"cut by a clip", {10.5f, 20, 64, 40}, {0.9f, 1, 0.5f, 0.8f}, {}, Rect{30.5f, 9, 20, 40}},
      {"swollen, cut by a clip", {5, 10, 80, 50}, {1, 1, 1, 0.7f}, {}, Rect{30, 9, 20.5f, 40}},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    picture->filterMode = c.filter;
    auto sdl = Shot(device, false, c, *picture, *backdrop);
    auto ours = Shot(device, true, c, *picture, *backdrop);
    ASSERT_TRUE(sdl && ours);
    EXPECT_EQ(sdl->rgba(), ours->rgba());
  }
}

TEST(PictureBlendTest, OneColourLandsAsAPictureOfThatColour) {
  constexpr int w = 37, h = 5;  // not a whole number of vector lanes
  std::vector<uint32_t> backdrop(w * h);
  for (size_t i = 0; i < backdrop.size(); ++i) backdrop[i] = static_cast<uint32_t>(i * 2654435761u);
  const uint8_t levels[] = {0, 1, 37, 127, 128, 200, 254, 255};
  const uint8_t tints[][4] = {
      {255, 255, 255, 255}, {255, 255, 255, 180}, {40, 200, 255, 254}, {255, 255, 255, 1}};
  for (SourceOrder order : {SourceOrder::RGBA, SourceOrder::BGRA})
    for (uint8_t alpha : levels)
      for (uint8_t level : levels)
        for (const auto& tint : tints) {
          const uint32_t colour = (uint32_t{alpha} << 24) | (uint32_t{level} << 16) |
                                  (uint32_t{static_cast<uint8_t>(level * 3)} << 8) |
                                  static_cast<uint8_t>(255 - level);
          const std::vector<uint32_t> whole(w * h, colour);
          std::vector<uint32_t> expected = backdrop, ours = backdrop;
          BlendPicture({whole.data(), w, w, h, order}, {expected.data(), w}, 0, 0, tint);
          BlendPicture({whole.data(), 0, w, h, order}, {ours.data(), w}, 0, 0, tint);
          ASSERT_EQ(expected, ours)
              << std::hex << "colour " << colour << " tint alpha " << int{tint[3]}
              << (order == SourceOrder::RGBA ? " RGBA" : " BGRA");
        }
}

}  // namespace
}  // namespace oil
