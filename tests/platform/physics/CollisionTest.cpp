// Contacts between colliders: ignored pairs, growing outlines, walls.
#include <gtest/gtest.h>

#include "PoolObjects.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// The tests step the physics directly at 0.02 seconds a step, so 50 steps make one second and
// distances can be worked out from speeds. Steps works on the active world, which the TestWorld
// member has to provide first.
class CollisionTest : public ::testing::Test {
 protected:
  test::TestWorld world;
  Scene& scene() { return world.scene(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) PhysicsWorld::active()->Step(0.02f);
  }
};

// A drop runs from the left at one standing still on its path, and another standing on the
// same path behind; only the pair told to ignore each other passes through.
TEST_F(CollisionTest, IgnoredPairsPassThroughWhileOthersCollide) {
  struct Case {
    const char* name;
    bool ignoreFirst, ignoreSecond;
    bool passesFirst, passesSecond;
  };
  const Case cases[] = {
      {"nothing ignored", false, false, false, false},
      {"first ignored", true, false, true, false},
      {"both ignored", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().Clear();
    Rigidbody* runner = test::MakeDrop(scene(), {-3, 0.5f, 0}, 1);
    Rigidbody* first = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
    Rigidbody* second = test::MakeDrop(scene(), {3, 0.5f, 0}, 1);
    first->isKinematic = second->isKinematic = true;  // they hold their ground
    auto* runnerCollider = runner->gameObject().GetComponent<Collider>();
    if (c.ignoreFirst)
      Physics::IgnoreCollision(*runnerCollider, *first->gameObject().GetComponent<Collider>());
    if (c.ignoreSecond)
      Physics::IgnoreCollision(*runnerCollider, *second->gameObject().GetComponent<Collider>());
    // At 4 units a second for 150 steps, or 3 seconds, an unhindered runner goes from -3 to 9.
    runner->SetVelocity({4, 0, 0});
    Steps(150);
    float x = runner->transform().position().x;
    // All three have radius 0.5, so the runner's centre is held near -1 by the first and near 2 by
    // the second. The limits 1 and 4 lie beyond each obstacle's centre, clear of both resting
    // places. With the first ignored, x ends near 2: past 1 but not past 4.
    bool passedFirst = x > 1, passedSecond = x > 4;
    EXPECT_EQ(passedFirst, c.passesFirst) << "x = " << x;
    EXPECT_EQ(passedSecond, c.passesSecond) << "x = " << x;
  }
}

TEST_F(CollisionTest, IgnoringWhileTouchingSeparatesTheContactAndCanBeUndone) {
  Rigidbody* a = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  Rigidbody* b = test::MakeDrop(scene(), {0.9f, 0.5f, 0}, 1);
  auto* ca = a->gameObject().GetComponent<Collider>();
  auto* cb = b->gameObject().GetComponent<Collider>();
  // The two already overlap, with centres 0.9 apart and radii adding up to 1. Ignoring them before
  // the first step keeps the solver from pushing them apart.
  Physics::IgnoreCollision(*ca, *cb);
  // Asked with the two swapped, since the pair has no order.
  EXPECT_TRUE(Physics::GetIgnoreCollision(*cb, *ca));
  b->SetVelocity({-1, 0, 0});
  // 45 steps are 0.9 seconds, which at 1 unit a second covers just the 0.9 between them. That a
  // has not moved shows there was no contact.
  Steps(45);  // b glides onto a's place
  EXPECT_NEAR(b->transform().position().x, 0, 0.02f);
  EXPECT_NEAR(a->transform().position().x, 0, 1e-4);

  Physics::IgnoreCollision(*ca, *cb, false);
  // Both are stopped so that any gap that opens comes from resolving the overlap and not from
  // leftover motion.
  a->SetVelocity({});
  b->SetVelocity({});
  Steps(100);  // overlapping again: pushed apart
  float gap = std::fabs(b->transform().position().x - a->transform().position().x);
  EXPECT_GT(gap, 0.95f);
}

TEST_F(CollisionTest, AKinematicBodyPushesWithoutBeingPushed) {
  Rigidbody* pusher = test::MakeDrop(scene(), {-2, 0.5f, 0}, 1);
  pusher->isKinematic = true;
  pusher->SetVelocity({2, 0, 0});
  Rigidbody* pushed = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  Steps(100);
  // 100 steps at 2 units a second take the pusher from -2 to exactly 2; contact must not slow it.
  // The pushed drop is then at least the two radii ahead, near 3, and the limit of 2.9 leaves some
  // slack.
  EXPECT_NEAR(pusher->transform().position().x, 2, 1e-3);
  EXPECT_GT(pushed->transform().position().x, 2.9f);
}

TEST_F(CollisionTest, AGrowingCirclePushesItsNeighboursApart) {
  Rigidbody* grower = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  const Vector3 around[] = {{1.2f, 0.5f, 0}, {-1.2f, 0.5f, 0}, {0, 0.5f, 1.2f}, {0, 0.5f, -1.2f}};
  std::vector<Rigidbody*> neighbours;
  for (Vector3 p : around) neighbours.push_back(test::MakeDrop(scene(), p, 1));
  for (int frame = 0; frame < 120; ++frame) {
    // Grows a little each step, from about 1.017 in the first frame to 3 in the last, so the
    // outline must follow the transform while the simulation runs.
    float s = 1 + 2 * static_cast<float>(frame + 1) / 120;  // to diameter 3
    grower->transform().SetLocalScale({s, s, s});
    Steps(1);
  }
  Steps(50);
  Vector3 centre = grower->transform().position();
  for (Rigidbody* n : neighbours) {
    float d = Vector3::Distance(n->transform().position(), centre);
    EXPECT_GT(d, 1.5f + 0.5f - 0.02f);  // the two radii, less Box2D's allowed overlap
  }
}

TEST_F(CollisionTest, ADropTiltedOnItsSideIsStillRoundInThePool) {
  // As drops are placed: turned -90 about x, scale (s, s, min(1, s)).
  Rigidbody* drop = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  drop->transform().SetLocalEulerAngles({-90, 0, 0});
  drop->transform().SetLocalScale({2, 2, 1});
  Rigidbody* neighbour = test::MakeDrop(scene(), {1.2f, 0.5f, 0}, 1);
  Steps(50);
  // The drop's radius in the plane is 1 and the neighbour's 0.5, so they should end 1.5 apart,
  // less 0.02 of allowed overlap. They start 1.2 apart, so the drop has to push.
  EXPECT_GT(neighbour->transform().position().x - drop->transform().position().x, 1.48f);
}

TEST_F(CollisionTest, FastDropsStopAtAWallTurnedAcrossTheirPath) {
  test::MakeWall(scene(), {0, 0.5f, 0}, {0.2f, 1, 6}, 90);  // thin, long along x once turned
  Rigidbody* drop = test::MakeDrop(scene(), {0, 0.5f, -3}, 0.4f);
  // At 60 units a second the drop moves 1.2 in one step, more than the wall's thickness of 0.2 and
  // its own diameter of 0.4 together. A check of end positions alone could miss the wall.
  drop->SetVelocity({0, 0, 60});
  Steps(50);
  // The wall's near face is at z = -0.1 and the drop's radius is 0.2, so its centre stops near
  // -0.3.
  EXPECT_LT(drop->transform().position().z, -0.29f);
}

}  // namespace
}  // namespace oil
