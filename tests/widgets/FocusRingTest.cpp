// The focus's ring: bands that keep their distances from a button's rounded outline all the
// way round, drawn so that the rectangle's corners stay clear and the glow breathes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/render/OffscreenDevice.h"
#include "widgets/FocusRing.h"

namespace oil::test {
namespace {

// How far p lies outside the outline of a rectangle with corners rounded by half its shorter
// side (a pill, a disc, or a point).
float OutsideOutline(Rect shape, Vector2 p) {
  float r = std::min(shape.width, shape.height) / 2;
  float dx = std::max({shape.x + r - p.x, 0.0f, p.x - (shape.xMax() - r)});
  float dy = std::max({shape.y + r - p.y, 0.0f, p.y - (shape.yMax() - r)});
  return std::hypot(dx, dy) - r;
}

TEST(FocusRing, EveryBandKeepsItsDistanceFromTheOutlineAllTheWayRound) {
  struct Case {
    const char* name;
    Rect shape;
  } cases[] = {
      {"pill", {10, 20, 300, 80}},
      {"disc", {50, 50, 60, 60}},
      {"point", {40, 40, 0, 0}},
      {"tall pill", {0, 0, 30, 90}},
  };
  const Color a{1, 0, 0, 1}, b{0, 1, 0, 0.5f}, c{0, 0, 1, 0};
  const FocusRing::Stop stops[] = {{2, a}, {5, b}, {9, c}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    FocusRing::AddBands(k.shape, stops, vertices, indices);
    ASSERT_EQ(vertices.size() % 3, 0u);
    const size_t points = vertices.size() / 3;
    EXPECT_EQ(indices.size(), 6 * points * 2) << "two bands of quads";
    for (int i : indices) ASSERT_LT(static_cast<size_t>(i), vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      const FocusRing::Stop& stop = stops[i / points];
      EXPECT_NEAR(OutsideOutline(k.shape, vertices[i].position), stop.offset, 1e-3f) << i;
      EXPECT_EQ(vertices[i].color, stop.color);
    }
    // Closed: the outer edge goes once round the middle, turning one way.
    const Vector2 middle = k.shape.center();
    float turned = 0;
    for (size_t i = 0; i < points; ++i) {
      Vector2 p = vertices[2 * points + i].position - middle;
      Vector2 q = vertices[2 * points + (i + 1) % points].position - middle;
      float step = std::atan2(p.x * q.y - p.y * q.x, p.x * q.x + p.y * q.y);
      EXPECT_GE(step, -1e-5f) << i;
      turned += step;
    }
    EXPECT_NEAR(turned, 2 * std::numbers::pi_v<float>, 1e-3f);
  }
}

// The ring drawn round a pill: the core shows beside the pill's flat side, the rectangle's
// corner (outside the rounded outline) stays clear, and half a breath later the glow differs.
TEST(FocusRing, TheDrawnRingIsRoundedAndItsGlowBreathes) {
  auto device = OffscreenDevice(400, 200);
  ASSERT_NE(device, nullptr);
  const float dpi = Screen::dpi;
  Screen::dpi = 254;  // ten pixels a millimetre
  const Rect pill{100, 60, 200, 80};
  auto shot = [&](float seconds) {
    const Rect screen{0, 0, 400, 200};
    device->Clear(Color::black());
    FocusRing::Draw(*device, pill, 0.5f, seconds);
    auto pixels = device->ReadPixels(screen);
    device->Present();
    EXPECT_TRUE(pixels.ok());
    return pixels.ok() ? pixels.value() : nullptr;
  };
  auto calm = shot(0.75f * FocusRing::BREATH_SECONDS);  // the breath at its lowest
  auto full = shot(0.25f * FocusRing::BREATH_SECONDS);  // and at its fullest
  Screen::dpi = dpi;
  ASSERT_TRUE(calm && full);

  // The core runs 10 px outside the outline (5 px gap, 1.8 px edge, a soft pixel, half the
  // 4.5 px core): above the flat side, and round the corner where the rounding puts it, not
  // where a rectangle's ring would.
  auto isCore = [&](float x, float y) {
    Color c = full->GetPixel(static_cast<int>(x), static_cast<int>(y));
    return c.r > 0.8f && c.g > 0.9f && c.b > 0.9f;
  };
  EXPECT_TRUE(isCore(200, pill.yMax() + 10));
  const float diagonal = (40 + 10) / std::numbers::sqrt2_v<float>;
  EXPECT_TRUE(isCore(pill.x + 40 - diagonal, pill.y + 40 - diagonal));
  EXPECT_FALSE(isCore(pill.x - 10, pill.y - 10)) << "the ring follows the rounding";
  // The glow, a few pixels beyond the outer edge, is brighter at the breath's fullest.
  const int glowY = static_cast<int>(pill.yMax() + 20);
  EXPECT_GT(full->GetPixel(200, glowY).b, calm->GetPixel(200, glowY).b + 0.05f);
}

}  // namespace
}  // namespace oil::test
