/*
 * Checks the growth of a drop's size towards a target and the scale made from that size. One test
 * steps frame by frame until the target is met exactly; the others compare single results with
 * fixed values.
 */
#include <gtest/gtest.h>

#include "util/DropGrowth.h"

namespace {

TEST(DropGrowthTest, ASpeckGrowsOntoItsTargetExactlyAndStaysThere) {
  float s = 0.1f;
  int frames = 0;
  // The limit of 1000 ends the loop if the size never equals the target, and the check after it
  // then fails.
  while (s != 1.0f && frames < 1000) {
    float before = s;
    s = DropGrowth::Step(s, 1.0f, 1.0f / 60);
    ASSERT_GT(s, before) << "growth only ever moves towards the target";
    // A size that is not yet the target must be farther away than SNAP.
    if (s != 1.0f) {
      ASSERT_GT(1.0f - s, DropGrowth::SNAP) << "did not snap";
    }
    ++frames;
  }
  EXPECT_EQ(s, 1.0f);
  EXPECT_GT(frames, 60) << "about three quarters of the gap per half second, not at once";
  EXPECT_EQ(DropGrowth::Step(s, 1.0f, 1.0f / 60), 1.0f);
}

TEST(DropGrowthTest, StepTable) {
  struct Case {
    float size, target, dt, expected;
  } cases[] = {
      {0.5f, 1.0f, 0.1f, 0.65f},   // 0.3 of the gap in a tenth of a second
      {0.995f, 1.0f, 0.0f, 1.0f},  // within the snap distance: exactly the target
      {2.0f, 1.0f, 0.5f, 2.0f},    // above the target: a drop never shrinks
      {1.0f, 1.0f, 0.5f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DropGrowth::Step(c.size, c.target, c.dt), c.expected)
        << c.size << " -> " << c.target;
}

TEST(DropGrowthTest, ScaleIsTheDiameterAcrossAndAtMostOneHigh) {
  EXPECT_EQ(DropGrowth::Scale(0.5f), oil::Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(DropGrowth::Scale(1.0f), oil::Vector3(1, 1, 1));
  // Depth stops at 1 while width and height go on growing.
  EXPECT_EQ(DropGrowth::Scale(3.0f), oil::Vector3(3, 3, 1));
}

}  // namespace
