// The merge glide when one of its two drops goes away before it ends.
#include <gtest/gtest.h>

#include "PoolTestWorld.h"

namespace oil::test {
namespace {

TEST(Glide, AGliderWhoseTargetBurstsBecomesAFreeDropOfItsOwnSize) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* target = world.Place(1.1f, -0.65f, 0);
  Oil* glider = world.Place(1.0f, 0.6f, 0);
  world.Tap(0.05f, 0);
  ASSERT_GE(glider->count, 0);
  world.RunFrames(20);
  target->Burst(false, false);
  world.RunFrames(80);
  ASSERT_EQ(world.Drops().size(), 2u) << "the glider and the almighty drop stay";
  EXPECT_LT(glider->count, 0);
  EXPECT_FALSE(glider->IsCombine);
  EXPECT_FALSE(glider->targetObj);
  // Both drops grow towards the merged size during the glide; the glider stops where it got.
  EXPECT_EQ(glider->defaultScale, glider->size()) << "it went on growing to the merged size";
  EXPECT_LT(glider->size(), 1.45f);
  float size = glider->size();
  world.RunFrames(30);
  EXPECT_EQ(glider->size(), size);
}

TEST(Glide, ATargetWhoseGliderGoesAwayIsFreeAgain) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* target = world.Place(1.1f, -0.65f, 0);
  Oil* glider = world.Place(1.0f, 0.6f, 0);
  world.Tap(0.05f, 0);
  ASSERT_TRUE(target->IsCombine);
  world.RunFrames(20);
  glider->Burst(false, false);
  world.RunFrames(1);
  EXPECT_FALSE(target->IsCombine);
}

}  // namespace
}  // namespace oil::test
