// A picture drawn through the cache of scaled pictures lands on the screen pixel for pixel as
// the same picture drawn as it comes, at any size, tint, flip and place, and under a clip that
// leaves it whole, cuts it or hides it; the cache follows the screen's layout.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "OffscreenDevice.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderDevice.h"

namespace oil {
namespace {

constexpr int kSide = 160;

std::unique_ptr<RenderDevice> Offscreen() { return test::OffscreenDevice(kSide, kSide); }

// A round drop-like picture: coloured rings, soft transparent edge, a highlight off centre.
std::shared_ptr<Texture> RoundPicture(bool opaque) {
  auto t = std::make_shared<Texture>(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = (x - 31.5f) / 32, dy = (y - 31.5f) / 32, r = std::sqrt(dx * dx + dy * dy);
      float edge = opaque ? 1 : std::clamp((1 - r) * 4, 0.0f, 1.0f);
      float glow = std::max(0.0f, 1 - std::hypot(dx - 0.3f, dy - 0.4f) * 3);
      t->SetPixel(x, y, {0.3f + 0.7f * glow, 0.5f * r, 0.9f - 0.5f * dx * dx, edge});
    }
  t->Apply();
  return t;
}

// The screen after a backdrop and one draw of the picture, kept or as it comes.
struct PictureCase {
  std::string name;
  Rect at;
  Color tint;
  Rect uv;
  BlendMode blend = BlendMode::Alpha;
  bool opaque = false;
  std::optional<Rect> clip;
  bool kept = true;              // the cache keeps it (SDL draws the rest as they come)
  std::optional<Color> uniform;  // a picture of this one colour
};

std::shared_ptr<Texture> PictureOf(const PictureCase& c) {
  if (!c.uniform) return RoundPicture(c.opaque);
  auto t = std::make_shared<Texture>(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) t->SetPixel(x, y, *c.uniform);
  t->Apply();
  return t;
}

std::shared_ptr<Texture> Shot(RenderDevice& device, const Texture& backdrop, bool cached,
                              const PictureCase& c, const Texture& picture) {
  return test::ShotOverBackdrop(device, backdrop, [&] {
    if (c.clip) device.SetClip(&*c.clip);
    if (cached) device.DrawPicture(c.at, c.tint, picture, c.blend, c.uv);
    else device.DrawRect(c.at, c.tint, &picture, c.blend, c.uv);
    device.SetClip(nullptr);
  });
}

class DrawPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(DrawPictureTest, DrawsTheSamePixelsAsTheUncachedCopy) {
  const PictureCase& c = GetParam();
  auto device = Offscreen();
  ASSERT_TRUE(device);
  std::shared_ptr<Texture> backdrop = RoundPicture(true);
  std::shared_ptr<Texture> picture = PictureOf(c);
  auto plain = Shot(*device, *backdrop, false, c, *picture);
  // Three frames: its first, drawn as it comes; its second, as the kept picture is made; then
  // from the cache.
  for (int pass = 0; pass < 3; ++pass) {
    auto kept = Shot(*device, *backdrop, true, c, *picture);
    ASSERT_TRUE(plain && kept);
    EXPECT_EQ(plain->rgba(), kept->rgba()) << "pass " << pass;
  }
  EXPECT_EQ(device->pictureCache().size(), c.kept ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    SizesTintsFlips, DrawPictureTest,
    testing::Values(
        PictureCase{"SameSize", {20, 30, 64, 64}, Color::white(), {0, 0, 1, 1}},
        PictureCase{"Smaller", {10.4f, 20.7f, 37.3f, 37.3f}, Color::white(), {0, 0, 1, 1}},
        PictureCase{"Larger", {5.5f, 6.25f, 121.9f, 98.6f}, Color::white(), {0, 0, 1, 1}},
        PictureCase{"Tinted", {12, 14, 50.5f, 50.5f}, {1, 0.85f, 1, 1}, {0, 0, 1, 1}},
        PictureCase{"Faded", {12, 14, 50.5f, 50.5f}, {0.6f, 1, 0.8f, 0.45f}, {0, 0, 1, 1}},
        PictureCase{"FlippedUpDown", {30, 40, 45.2f, 45.2f}, Color::white(), {0, 1, 1, -1}},
        PictureCase{"FlippedAcross", {30, 40, 45.2f, 45.2f}, {0.5f, 0.5f, 1, 1}, {1, 0, -1, 1}},
        PictureCase{"PartOfPicture", {8, 8, 70, 35}, Color::white(), {0.25f, 0.5f, 0.5f, 0.25f}},
        PictureCase{"OverTheEdge", {-20.5f, 120.3f, 80, 80}, {1, 1, 1, 0.8f}, {0, 0, 1, 1}},
        // The headless surface blends kept pictures itself; an additive one SDL draws as it
        // comes.
        PictureCase{"Additive",
                    {15, 25, 60, 60},
                    {1, 0.7f, 0.4f, 0.9f},
                    {0, 0, 1, 1},
                    BlendMode::Additive,
                    false,
                    std::nullopt,
                    false},
        // A picture of one colour is blended as it scales, all over that colour: not kept.
        PictureCase{"OneColourFaded",
                    {-0.5f, 3.3f, 170.6f, 150.2f},
                    {1, 1, 1, 0.37f},
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    true,
                    std::nullopt,
                    false,
                    Color::white()},
        PictureCase{"OneColourTinted",
                    {12, 14, 90.5f, 50.5f},
                    {0.2f, 0.9f, 0.6f, 0.8f},
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    false,
                    std::nullopt,
                    false,
                    Color{0.3f, 0.6f, 0.9f, 0.5f}},
        PictureCase{"OneColourOpaque",
                    {12, 14, 90.5f, 50.5f},
                    Color::white(),
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    true,
                    std::nullopt,
                    false,
                    Color{0.3f, 0.6f, 0.9f, 1}},
        PictureCase{"InsideAClip",
                    {20.6f, 30.2f, 50.5f, 50.5f},
                    {1, 1, 1, 0.7f},
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    false,
                    Rect{20, 30, 80, 90}},
        // A copy a clip cuts is kept as the cut scales it, wherever the clip's edges fall.
        PictureCase{"CutByAClip",
                    {20.6f, 30.2f, 50.5f, 50.5f},
                    Color::white(),
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    false,
                    Rect{40, 45, 80, 90}},
        PictureCase{"CutOnEverySide",
                    {10.3f, 12.8f, 131.7f, 117.1f},
                    {0.7f, 1, 0.9f, 0.6f},
                    {0.1f, 0, 0.8f, 1},
                    BlendMode::Alpha,
                    false,
                    Rect{33.5f, 21.25f, 67.5f, 71.75f}},
        PictureCase{"CutFlipped",
                    {20.6f, 30.2f, 90.5f, 60.5f},
                    Color::white(),
                    {1, 1, -1, -1},
                    BlendMode::Alpha,
                    false,
                    Rect{0, 50, 160, 20}},
        PictureCase{"CutOpaque",
                    {-3.3f, -2.2f, 150, 150},
                    Color::white(),
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    true,
                    Rect{20, 20, 100, 60}},
        // Reaching off the surface, SDL scales the copy whole and cuts it after.
        PictureCase{"CutAndOffTheSurface",
                    {-20.5f, 100.3f, 80, 80},
                    {1, 1, 1, 0.8f},
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    false,
                    Rect{10, 110, 30, 30}},
        PictureCase{"OneColourCut",
                    {12, 14, 90.5f, 50.5f},
                    {0.2f, 0.9f, 0.6f, 0.8f},
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    false,
                    Rect{30, 20, 40, 100},
                    false,
                    Color{0.3f, 0.6f, 0.9f, 0.5f}},
        PictureCase{"OutsideAClip",
                    {20.6f, 30.2f, 50.5f, 50.5f},
                    Color::white(),
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    false,
                    Rect{100, 100, 40, 40},
                    false},
        PictureCase{"Opaque",
                    {-3.3f, -2.2f, 170, 170},
                    Color::white(),
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    true},
        // A sixteenth of the cache's budget or more: stretched from the picture's own rows
        // and kept from its first frame.
        PictureCase{"LargeOverTheScreen",
                    {-310.4f, -290.6f, 790.3f, 805.7f},
                    {1, 0.9f, 1, 0.8f},
                    {0, 0, 1, 1}},
        PictureCase{"LargeOpaque",
                    {-300, -300, 760, 800},
                    Color::white(),
                    {0, 0, 1, 1},
                    BlendMode::Alpha,
                    true},
        PictureCase{"LargeFlipped", {-310, -300, 790, 790}, Color::white(), {1, 0, -1, 1}}),
    [](const testing::TestParamInfo<PictureCase>& p) { return p.param.name; });

// A picture is kept from the second frame in a row that draws it at one size, and goes at the
// end of the frame after the last that drew it: a drop swelling a pixel every frame is never
// kept, one at rest keeps one size.
TEST(DrawPicture, KeptFromItsSecondFrameAtOneSizeUntilTheFrameAfterItsLast) {
  auto device = Offscreen();
  ASSERT_TRUE(device);
  std::shared_ptr<Texture> picture = RoundPicture(false);
  auto keptAfter = [&](std::optional<float> side) {
    if (side)
      device->DrawPicture({10, 10, *side, *side}, Color::white(), *picture, BlendMode::Alpha);
    device->Present();
    return device->pictureCache().size();
  };
  for (int frame = 0; frame < 20; ++frame)
    EXPECT_EQ(keptAfter(20.0f + static_cast<float>(frame)), 0u) << "swelling, frame " << frame;
  EXPECT_EQ(keptAfter(50), 0u);
  EXPECT_EQ(keptAfter(50), 1u);
  EXPECT_EQ(keptAfter(50), 1u);
  EXPECT_EQ(keptAfter(std::nullopt), 1u);
  EXPECT_EQ(keptAfter(std::nullopt), 0u);
  EXPECT_EQ(device->pictureCache().bytes(), 0u);
}

TEST(DrawPicture, ANewLayoutScalesAgain) {
  auto device = Offscreen();
  ASSERT_TRUE(device);
  std::shared_ptr<Texture> floor = RoundPicture(true);
  for (int frame = 0; frame < 2; ++frame) {
    device->DrawPicture({0, 0, 120, 150}, Color::white(), *floor, BlendMode::Alpha);
    device->Present();
  }
  ASSERT_EQ(device->pictureCache().size(), 1u);
  // The screen changed size: the floor is laid out and drawn at its new size, and the
  // pictures of the old layout are gone at once, even within their frame.
  ++Screen::sizeVersion;
  device->DrawPicture({0, 0, 150, 160}, Color::white(), *floor, BlendMode::Alpha);
  EXPECT_EQ(device->pictureCache().size(), 0u);
  device->Present();
  device->DrawPicture({0, 0, 150, 160}, Color::white(), *floor, BlendMode::Alpha);
  EXPECT_EQ(device->pictureCache().size(), 1u);
  EXPECT_EQ(device->pictureCache().bytes(), size_t{150} * 160 * 4);
  auto kept = device->ReadPixels({0, 0, kSide, kSide});
  device->Present();
  device->Clear(Color::black());
  device->DrawRect({0, 0, 150, 160}, Color::white(), floor.get(), BlendMode::Alpha);
  auto plain = device->ReadPixels({0, 0, kSide, kSide});
  ASSERT_TRUE(kept.ok() && plain.ok());
  EXPECT_EQ((*kept)->rgba(), (*plain)->rgba());
}

// The headless surface leaves out a clear that an opaque picture over all it fills hides;
// any other drawing after it, or a read, sees the clear colour.
TEST(DrawPicture, AClearShowsWhereNothingCoversIt) {
  auto device = Offscreen();
  ASSERT_TRUE(device);
  std::shared_ptr<Texture> floor = RoundPicture(true);
  struct Case {
    std::string name;
    Rect clearUnder;  // the limit the clear is asked for under; empty: none
    Rect floorAt;     // none drawn when empty
    bool red;         // the screen's bottom-left corner shows the clear
  };
  const Case cases[] = {
      {"whole screen", {}, {-3.3f, -2.2f, 170, 170}, false},
      {"short of the corner", {}, {2, 0, 170, 170}, true},
      {"no floor", {}, {}, true},
      {"limited clear, covered", {0, 0, 40, 160}, {0, 0, 40, 160}, false},
      {"limited clear, beside the floor", {0, 0, 40, 160}, {40, 0, 120, 160}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device->Clear(Color::black());
    device->Present();
    if (c.clearUnder.width > 0) device->SetClip(&c.clearUnder);
    device->Clear(Color::red());
    device->SetClip(nullptr);
    if (c.floorAt.width > 0)
      device->DrawPicture(c.floorAt, Color::white(), *floor, BlendMode::Alpha);
    auto shot = device->ReadPixels({0, 0, kSide, kSide});
    device->Present();
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ((*shot)->GetPixel(0, 0) == Color::red(), c.red);
    // Beyond a limited clear the screen stays as it was.
    EXPECT_EQ((*shot)->GetPixel(kSide - 1, kSide / 2) == Color::black(),
              c.clearUnder.width > 0 && c.floorAt.xMax() < kSide);
  }
}

TEST(DrawPicture, AChangedPictureIsScaledAgain) {
  auto device = Offscreen();
  ASSERT_TRUE(device);
  Texture picture(8, 8);
  for (Color c : {Color::red(), Color::blue()}) {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, c);
    picture.Apply();
    device->Clear(Color::black());
    device->DrawPicture({0, 0, 40, 40}, Color::white(), picture, BlendMode::Alpha);
    auto shot = device->ReadPixels({0, 0, kSide, kSide});
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ((*shot)->GetPixel(20, 20), c);
    device->Present();
  }
}

}  // namespace
}  // namespace oil
