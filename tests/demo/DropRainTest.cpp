// The engine's physics demo scene, as `--scene Scene/PhysicsDemo` shows it.
#include <gtest/gtest.h>

#include "demo/DropRain.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

// Loads the demo scene, lets it run until the drops have landed and grown, then checks the root
// objects named DemoDrop against the limits and count held by the scene's own DropRain.
TEST(DropRainTest, RainsItsDropsWhichGrowToTheirSizesInThePool) {
  // Starts before the world exists, so errors logged while the scene loads count too.
  oil::Log::StartRecording();
  oil::test::TestWorld world;
  world.LoadScene("Scene/PhysicsDemo");
  oil::DropRain* rain = world.scene().FindObjectOfType<oil::DropRain>();
  ASSERT_NE(rain, nullptr) << "the scene finds the demo behaviour by its type name";
  world.RunFrames(600);  // every drop falls (6 seconds), then grows

  int drops = 0;
  for (oil::Transform* root : world.scene().roots()) {
    if (root->gameObject().name != "DemoDrop") continue;
    ++drops;
    float s = root->localScale().x;
    EXPECT_GE(s, rain->minSize);
    EXPECT_LE(s, rain->maxSize);
    EXPECT_EQ(root->localScale().y, s);
  }
  // A drop missing from the roots would make the count fall short.
  EXPECT_EQ(drops, rain->count) << "the walls keep every drop in the pool";
  oil::Log::StopRecording();
  for (const auto& line : oil::Log::Recorded()) EXPECT_NE(line.level, oil::LogLevel::Error);
}

}  // namespace
