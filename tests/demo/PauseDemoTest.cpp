// The pause demo: the drops stop and go on every two seconds; the pink runner never stops.
#include <gtest/gtest.h>

#include "game/Pausable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

TEST(PauseDemo, DropsFreezeAndGoOnWhileTheRunnerRuns) {
  TestWorld world;
  world.LoadScene("Scene/PauseDemo");
  world.RunFrames(60);
  Pausable* pool = GameObject::Find("Pool")->GetComponent<Pausable>();
  Rigidbody* drop = GameObject::Find("Pool/Drop0")->GetComponent<Rigidbody>();
  GameObject* runner = GameObject::Find("Pool/Runner");
  EXPECT_FALSE(pool->pausing);
  world.RunFrames(65);  // past 2 s
  ASSERT_TRUE(pool->pausing);
  EXPECT_TRUE(drop->IsSleeping());
  const Vector3 held = drop->transform().position();
  const Vector3 runnerAt = runner->transform().position();
  world.RunFrames(30);
  EXPECT_EQ(drop->transform().position(), held);
  EXPECT_NE(runner->transform().position(), runnerAt);
  world.RunFrames(100);  // past 4 s
  EXPECT_FALSE(pool->pausing);
  EXPECT_FALSE(drop->IsSleeping());
  EXPECT_GT(drop->velocity().Magnitude(), 0.5f);
}

}  // namespace
}  // namespace oil::test
