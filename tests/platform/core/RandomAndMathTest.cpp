// Random ranges and the maths helpers whose ends and edges matter to game arithmetic.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

namespace oil {
namespace {

// The fixed seed makes the draws repeatable. With 200000 even draws about 20 should fall within
// 1e-4 of each end, so missing one points to a range that stops short.
TEST(RandomTest, FloatRangeReachesBothEndsIntRangeNeverItsUpperEnd) {
  Random::InitState(7);
  float low = 1, high = 0;
  for (int i = 0; i < 200000; ++i) {
    float f = Random::Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    low = std::min(low, f);
    high = std::max(high, f);
  }
  EXPECT_LT(low, 1e-4f);
  EXPECT_GT(high, 1 - 1e-4f) << "the upper end belongs to the range";
  int seen[5] = {};
  for (int i = 0; i < 10000; ++i) {
    int v = Random::Range(2, 7);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 7);
    ++seen[v - 2];
  }
  // Five values share 10000 draws, about 2000 each with a spread near 40, so 1700 leaves wide room
  // for chance.
  for (int c : seen) EXPECT_GT(c, 1700);
  // Equal bounds give that bound, and reversed bounds give the first argument.
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::InitState(42);
  float a = Random::value();
  int b = Random::Range(0, 1000);
  Random::InitState(42);
  EXPECT_EQ(Random::value(), a);
  EXPECT_EQ(Random::Range(0, 1000), b);
}

TEST(MathfTest, SmoothStepRepeatPingPongAndAngles) {
  EXPECT_FLOAT_EQ(Mathf::SmoothStep01(-1), 0);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep01(0.5f), 0.5f);
  // The curve is 3t² - 2t³, here 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep01(0.25f), 3 * 0.0625f - 2 * 0.015625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep01(2), 1);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2), 1.5f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(5, 2), 1);
  // With length 2 the value climbs to 2 and comes back: 3 is one past the turn, and 5 is one into
  // the next round of 4.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
  // The shorter way from 350 to 10 is +20, and half of it gives 360, which is not wrapped to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080, 90), 90);
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershootAndHonoursMaxSpeed) {
  float v = 0, x = 0;
  for (int i = 0; i < 600; ++i) {
    x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1000, 1.0f / 60);
    ASSERT_LE(x, 10.0f);
  }
  // 600 steps of 1/60 make ten seconds.
  EXPECT_NEAR(x, 10, 1e-3);
  float slowV = 0;
  float moved = Mathf::SmoothDamp(0, 100, slowV, 0.1f, 2, 0.5f);
  EXPECT_LE(moved, 1.0f + 1e-4f) << "2 units a second for half a second";
  Vector3 vv;
  Vector3 p = Mathf::SmoothDamp(Vector3(), Vector3(3, 0, 4), vv, 0.2f, 1000, 10);
  EXPECT_NEAR(Vector3::Distance(p, Vector3(3, 0, 4)), 0, 0.01f)
      << "a long step lands next to the target";
}

TEST(VectorTest, EqualWithinOneHundredThousandth) {
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000005f, 2, 3));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.00002f, 2, 3));
  EXPECT_EQ(Vector2(0, 0), Vector2(0.000007f, 0));
}

}  // namespace
}  // namespace oil
