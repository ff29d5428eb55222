// Colours: blending held to its ends, and the 8-bit channels that pictures are made of.
#include <gtest/gtest.h>

#include "platform/core/Color.h"

namespace oil {
namespace {

TEST(ColorTest, LerpHoldsTToItsEnds) {
  // Red and alpha rise, blue falls and green is equal at both ends, so a mixed-up channel shows.
  // At 0.25 blue is 1 - 0.25 = 0.75.
  const Color from{0, 0.5f, 1, 0}, to{1, 0.5f, 0, 1};
  const struct {
    float t;
    Color want;
  } cases[] = {
      {-1, from}, {0, from}, {0.25f, {0.25f, 0.5f, 0.75f, 0.25f}}, {1, to}, {7, to},
  };
  for (const auto& c : cases) EXPECT_EQ(Color::Lerp(from, to, c.t), c.want) << c.t;
}

TEST(ColorTest, ToByteRoundsToTheNearestStepAndClamps) {
  // Halves round up: 0.5 * 255 = 127.5 gives 128, and half a step gives 1 where 0.49 of one gives
  // 0.
  const struct {
    float v;
    int want;
  } cases[] = {
      {-0.5f, 0},  {0, 0},   {0.5f / 255, 1},     {0.49f / 255, 0},
      {0.5f, 128}, {1, 255}, {254.4f / 255, 254}, {254.6f / 255, 255},
      {3, 255},
  };
  for (const auto& c : cases) EXPECT_EQ(Color::ToByte(c.v), c.want) << c.v;
  static_assert(Color::ToByte(1) == 255, "usable where a constant is needed");
}

TEST(ColorTest, OperatorsWorkOnEveryChannelAndTheAlphaDefaultsToOpaque) {
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1);
  EXPECT_EQ(Color(0.5f, 1, 0, 0.5f) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0, 0.25f));
  // The factor scales alpha as well, from 1 to 0.5.
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.5f));
  // Both colours are opaque, so their alphas add up to 2.
  EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2)) << "no clamping in a sum";
  EXPECT_EQ(Color(), Color::black());
  EXPECT_EQ(Color::clear().a, 0);
}

}  // namespace
}  // namespace oil
