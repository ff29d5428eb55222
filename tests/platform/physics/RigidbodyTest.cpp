// Bodies in the pool plane: motion written back to the transform, sleep and wake, teleports,
// and leaving the world.
#include <gtest/gtest.h>

#include "PoolObjects.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

class RigidbodyTest : public ::testing::Test {
 protected:
  test::TestWorld world;
  Scene& scene() { return world.scene(); }
  // Fixed steps without frames, so that a second is exactly 50 steps.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) PhysicsWorld::active()->Step(0.02f);
  }
};

Vector3 PlanePosition(const Rigidbody& rb) {
  Vector3 p = rb.transform().position();
  return {p.x, 0, p.z};
}

TEST_F(RigidbodyTest, MovesInThePoolPlaneAndKeepsItsHeight) {
  Rigidbody* rb = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  rb->SetVelocity({1, 7, -2});  // no vertical motion in a flat pool
  Steps(50);
  Vector3 p = rb->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-3);
  EXPECT_NEAR(p.z, -2, 1e-3);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_FLOAT_EQ(rb->velocity().y, 0);
}

TEST_F(RigidbodyTest, TurningIsWrittenAsYawAndKeepsTheTilt) {
  Rigidbody* rb = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  rb->transform().SetLocalEulerAngles({-90, 0, 0});
  rb->angularDrag = 0;
  rb->SetAngularVelocity({0, 0.5f, 0});
  Steps(50);
  Vector3 e = rb->transform().localEulerAngles();
  EXPECT_NEAR(e.y, 0.5f * 57.29578f, 0.05f);
  EXPECT_FLOAT_EQ(e.x, -90);
  EXPECT_NEAR(rb->angularVelocity().y, 0.5f, 1e-5);
}

// Sleep stops a body and zeroes its velocity; whoever wants it to move on notes the velocity
// and sets it again after waking, as pausing does.
TEST_F(RigidbodyTest, WokenWithItsVelocityRestoredItMovesOnAsBefore) {
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {0.6f, 0, 0.8f}};
  for (Vector3 d : directions) {
    SCOPED_TRACE(testing::Message() << "direction " << d.x << "," << d.z);
    Rigidbody* rb = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
    rb->SetVelocity(d * 3);
    Steps(10);
    Vector3 noted = rb->velocity();

    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    Vector3 asleepAt = PlanePosition(*rb);
    Steps(30);
    EXPECT_EQ(PlanePosition(*rb), asleepAt);

    rb->WakeUp();
    rb->SetVelocity(noted);
    EXPECT_FALSE(rb->IsSleeping());
    Vector3 before = PlanePosition(*rb);
    Steps(50);
    Vector3 moved = PlanePosition(*rb) - before;
    EXPECT_NEAR(moved.Magnitude(), 3, 1e-3);
    EXPECT_NEAR(Vector3::Dot(moved.Normalized(), d), 1, 1e-5);
    Destroy(&rb->gameObject());
    world.RunFrames(1);
  }
}

TEST_F(RigidbodyTest, GameCodeMovingTheObjectTakesTheBodyAlong) {
  Rigidbody* rb = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  rb->SetVelocity({1, 0, 0});
  Steps(3);
  rb->transform().SetLocalPosition({5, 0.5f, 5});
  Steps(50);
  Vector3 p = rb->transform().position();
  EXPECT_NEAR(p.x, 6, 1e-4);  // one second further on from the new place
  EXPECT_NEAR(p.z, 5, 1e-4);
}

TEST_F(RigidbodyTest, PoolGravityAndDragComeFromTheScene) {
  PhysicsWorld& physics = *PhysicsWorld::active();
  PhysicsSettings s = physics.settings();
  s.gravityDirection = {0, -1, -1};  // only the part in the pool plane pulls
  s.gravityStrength = 2;
  s.drag = 1;
  physics.SetSettings(s);
  Rigidbody* rb = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  EXPECT_FLOAT_EQ(rb->drag, 1);
  Steps(500);
  // Drag holds it at gravity / drag.
  EXPECT_NEAR(rb->velocity().z, -2, 0.05f);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-6);
  rb->useGravity = false;
  Steps(500);
  EXPECT_NEAR(rb->velocity().z, 0, 1e-3);
}

TEST_F(RigidbodyTest, DestroyedObjectsLeaveTheWorld) {
  size_t empty = PhysicsWorld::active()->bodyCount();
  Rigidbody* a = test::MakeDrop(scene(), {0, 0.5f, 0}, 1);
  Rigidbody* b = test::MakeDrop(scene(), {0.8f, 0.5f, 0}, 1);
  test::MakeWall(scene(), {0, 0.5f, -2}, {4, 1, 1});
  EXPECT_EQ(PhysicsWorld::active()->bodyCount(), empty + 3);
  world.RunFrames(2);
  Destroy(&a->gameObject());
  Destroy(b);  // the collider stays behind as a wall
  world.RunFrames(2);
  EXPECT_EQ(PhysicsWorld::active()->bodyCount(), empty + 2);
  scene().Clear();
  EXPECT_EQ(PhysicsWorld::active()->bodyCount(), empty);
}

TEST_F(RigidbodyTest, ABodyLeftWithoutItsRigidbodyStandsAsAWall) {
  Rigidbody* wall = test::MakeDrop(scene(), {0, 0.5f, 0}, 1, "Was a drop");
  Destroy(wall);
  world.RunFrames(1);
  Rigidbody* ball = test::MakeDrop(scene(), {-3, 0.5f, 0}, 1);
  ball->SetVelocity({2, 0, 0});
  Steps(100);
  EXPECT_LT(ball->transform().position().x, -0.99f);
  EXPECT_EQ(scene().Find("Was a drop")->transform().position(), Vector3(0, 0.5f, 0));
}

}  // namespace
}  // namespace oil
