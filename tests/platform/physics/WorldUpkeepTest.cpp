// The world's upkeep as play goes on: resting bodies get tight broad-phase bounds again, and
// a world whose contacts are mostly new is made anew, without the bodies noticing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PoolObjects.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

void Steps(int n) {
  for (int i = 0; i < n; ++i) PhysicsWorld::active()->Step(0.02f);
}

void PullDown(float strength) {
  PhysicsWorld& physics = *PhysicsWorld::active();
  PhysicsSettings s = physics.settings();
  s.gravityDirection = {0, 0, -1};
  s.gravityStrength = strength;
  s.drag = 1;
  physics.SetSettings(s);
}

// Drops on a slightly uneven grid above a floor between two walls, falling into a pile.
std::vector<Rigidbody*> Pile(Scene& scene, int columns, int rows, float size) {
  const float span = static_cast<float>(columns) * size;
  test::MakeWall(scene, {0, 0.5f, -1}, {span * 2, 1, 1});
  test::MakeWall(scene, {-span * 0.6f - 0.5f, 0.5f, 5}, {1, 1, 14});
  test::MakeWall(scene, {span * 0.6f + 0.5f, 0.5f, 5}, {1, 1, 14});
  std::vector<Rigidbody*> drops;
  for (int i = 0; i < columns * rows; ++i) {
    float x = (static_cast<float>(i % columns) - static_cast<float>(columns) / 2) * size * 1.1f;
    float z = static_cast<float>(i / columns) * size * 1.5f;
    x += static_cast<float>((i * 3) % 4) * 0.01f;
    z += static_cast<float>((i * 7) % 5) * 0.01f;
    drops.push_back(test::MakeDrop(scene, {x, 0.5f, z}, size));
  }
  return drops;
}

float FastestSpeed(const std::vector<Rigidbody*>& drops) {
  float fastest = 0;
  for (Rigidbody* rb : drops) fastest = std::max(fastest, rb->velocity().Magnitude());
  return fastest;
}

std::vector<Vector3> Places(const std::vector<Rigidbody*>& drops) {
  std::vector<Vector3> out;
  for (Rigidbody* rb : drops) out.push_back(rb->transform().position());
  return out;
}

float FurthestMove(const std::vector<Vector3>& from, const std::vector<Vector3>& to) {
  float most = 0;
  for (size_t i = 0; i < from.size(); ++i) most = std::max(most, (to[i] - from[i]).Magnitude());
  return most;
}

class WorldUpkeepTest : public ::testing::Test {
 protected:
  test::TestWorld world;
  Scene& scene() { return world.scene(); }
  PhysicsWorld& physics() { return *PhysicsWorld::active(); }
};

// Drops that fell into a pile pair with no more neighbours than the same pile in a world made
// anew, and keep the contacts they are in touch with.
TEST_F(WorldUpkeepTest, APileAtRestPairsOnlyWithWhatAWorldMadeAnewPairsWith) {
  PullDown(2);
  std::vector<Rigidbody*> drops = Pile(scene(), 6, 6, 0.3f);
  Steps(400);
  ASSERT_LT(FastestSpeed(drops), 0.01f);
  const PhysicsCensus settled = physics().census();
  ASSERT_GT(settled.touchingContacts, 30u);
  physics().Rebuild();
  Steps(1);
  const PhysicsCensus remade = physics().census();
  // A pile still creeps a little: a pair at the edge may come or go in the step.
  EXPECT_NEAR(static_cast<double>(settled.contacts), static_cast<double>(remade.contacts), 2);
  EXPECT_NEAR(static_cast<double>(settled.touchingContacts),
              static_cast<double>(remade.touchingContacts), 2);
}

// Whatever the world holds comes through a rebuild as it was: places, speeds, spins, sleep,
// walls, triggers, kinematic bodies and ignored pairs.
TEST_F(WorldUpkeepTest, ARebuildKeepsEveryBodyAsItWas) {
  Rigidbody* runner = test::MakeDrop(scene(), {-3, 0.5f, 0}, 1);
  Rigidbody* ghost = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  Rigidbody* pusher = test::MakeDrop(scene(), {0, 0.5f, 3}, 1);
  Rigidbody* asleep = test::MakeDrop(scene(), {4, 0.5f, 4}, 1);
  BoxCollider* wall = test::MakeWall(scene(), {4, 0.5f, 0}, {1, 1, 4}, 30);
  Collider* trigger =
      test::MakeDrop(scene(), {-3, 0.5f, 3}, 1)->gameObject().GetComponent<Collider>();
  trigger->isTrigger = true;
  Physics::IgnoreCollision(*runner->gameObject().GetComponent<Collider>(),
                           *ghost->gameObject().GetComponent<Collider>());
  ghost->isKinematic = true;
  pusher->mass = 3;
  runner->SetVelocity({3, 0, 0.2f});
  runner->SetAngularVelocity({0, 1.5f, 0});
  pusher->SetVelocity({0, 0, -1});
  asleep->Sleep();
  Steps(5);

  const PhysicsCensus before = physics().census();
  struct Noted {
    Vector3 place, velocity, spin;
    bool sleeping;
  };
  std::vector<Rigidbody*> bodies{runner, ghost, pusher, asleep};
  std::vector<Noted> noted;
  for (Rigidbody* rb : bodies)
    noted.push_back(
        {rb->transform().position(), rb->velocity(), rb->angularVelocity(), rb->IsSleeping()});
  physics().Rebuild();
  const PhysicsCensus after = physics().census();
  EXPECT_EQ(after.bodies, before.bodies);
  EXPECT_EQ(after.awakeBodies, before.awakeBodies);
  EXPECT_EQ(after.fixtures, before.fixtures);
  EXPECT_EQ(after.sensors, before.sensors);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(bodies[i]->gameObject().name + " " + std::to_string(i));
    EXPECT_EQ(bodies[i]->velocity(), noted[i].velocity);
    EXPECT_EQ(bodies[i]->angularVelocity(), noted[i].spin);
    EXPECT_EQ(bodies[i]->IsSleeping(), noted[i].sleeping);
  }
  Steps(100);
  EXPECT_GT(runner->transform().position().x, 1);     // through the ignored, kinematic ghost
  EXPECT_LT(runner->transform().position().x, 3.5f);  // stopped by the wall
  EXPECT_EQ(ghost->transform().position(), noted[1].place);
  EXPECT_EQ(asleep->transform().position(), noted[3].place);
  EXPECT_NEAR(pusher->transform().position().z, 1, 0.02f);  // held up by the kinematic ghost
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({{-3, 10, 3}, {0, -1, 0}}, 20, hit));
  EXPECT_EQ(hit.collider, trigger);
  EXPECT_TRUE(Physics::Raycast({{4, 10, 0}, {0, -1, 0}}, 20, hit));
  EXPECT_EQ(hit.collider, wall);
}

// A pile at rest stays at rest through a rebuild: its contacts keep the impulses that hold it
// up, where a world made without them lets it sink into itself (by 7e-4 in the first step).
TEST_F(WorldUpkeepTest, APileAtRestDoesNotSagThroughARebuild) {
  PullDown(2);
  std::vector<Rigidbody*> drops = Pile(scene(), 6, 6, 0.3f);
  Steps(400);
  ASSERT_LT(FastestSpeed(drops), 0.01f);
  const std::vector<Vector3> atRest = Places(drops);
  physics().Rebuild();
  Steps(1);
  EXPECT_LT(FurthestMove(atRest, Places(drops)), 5e-5f);
}

// Play that keeps making new contacts has its world made anew now and then, the same way
// every time the same play runs.
TEST(WorldUpkeep, BusyWorldsAreRemadeAndRunTheSameEveryTime) {
  auto run = [] {
    test::TestWorld world;
    PullDown(2);
    std::vector<Rigidbody*> drops = Pile(world.scene(), 12, 12, 0.25f);
    for (int stir = 0; stir < 18; ++stir) {
      for (size_t i = 0; i < drops.size(); ++i) {
        const float turn = static_cast<float>(i * 37 + static_cast<size_t>(stir) * 11);
        drops[i]->SetVelocity({2 * std::sin(turn), 0, 2 * std::cos(turn)});
      }
      Steps(50);
    }
    return std::make_pair(PhysicsWorld::active()->rebuildCount(), Places(drops));
  };
  auto [rebuilds, first] = run();
  auto [again, second] = run();
  EXPECT_GT(rebuilds, 0);
  EXPECT_EQ(rebuilds, again);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace oil
