// Pausing a subtree: bodies sleep and come back at their old velocities, behaviours stop and
// go on, ignored objects and the engine's own components keep working.
#include <gtest/gtest.h>

#include "game/Pausable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

// Drives a Pausable on a root object through whole frames of a small test world and checks what
// its flag does to the objects below. The fixture builds the root, Drop() hangs moving bodies
// under it, and every drop carries this frame counter, whose total shows whether its behaviours
// ran. Setting the flag changes nothing by itself: the switch takes effect in the next frame, so
// the tests run a frame after setting it before they look at bodies or counters.
class CountUpdates : public Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

class PausableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = world_.scene().CreateObject("Root");
    pausable_ = root_->AddComponent<Pausable>();
  }
  // A moving drop below the root, with a behaviour that counts its frames; each drop has a
  // lane of its own so that none touches another.
  GameObject* Drop(const char* name, Vector3 velocity) {
    GameObject* drop = world_.scene().CreateObject(name);
    drop->transform().SetParent(&root_->transform(), false);
    // Successive drops lie 3 apart in z, at 0, 3, 6 and so on, while their starting velocities run
    // along x.
    drop->transform().SetPosition({0, 0.5f, 3.0f * static_cast<float>(drops_++)});
    drop->AddComponent<SphereCollider>();
    drop->AddComponent<MeshRenderer>();
    drop->AddComponent<CountUpdates>();
    Rigidbody* body = drop->AddComponent<Rigidbody>();
    // Drag would shave the speed at each step, and the tests compare velocities exactly with the
    // ones set here.
    body->drag = 0;
    body->angularDrag = 0;
    body->SetVelocity(velocity);
    return drop;
  }
  static Vector3 VelocityOf(GameObject* o) { return o->GetComponent<Rigidbody>()->velocity(); }
  static int UpdatesOf(GameObject* o) { return o->GetComponent<CountUpdates>()->updates; }

  TestWorld world_;
  GameObject* root_ = nullptr;
  Pausable* pausable_ = nullptr;
  int drops_ = 0;
};

TEST_F(PausableTest, APausedBodyResumesAtItsOldVelocity) {
  GameObject* drop = Drop("Drop", {3, 0, 0});
  drop->GetComponent<Rigidbody>()->SetAngularVelocity({0, 1.5f, 0});
  world_.RunFrames(2);
  pausable_->pausing = true;
  world_.RunFrames(1);
  Rigidbody* body = drop->GetComponent<Rigidbody>();
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_FALSE(body->useGravity);
  const Vector3 heldAt = drop->transform().position();
  const int updates = UpdatesOf(drop);
  // Whatever happens to it while asleep, it comes back as it went.
  body->SetVelocity({0, 0, -7});
  // Puts the body back to sleep whatever the new velocity did to it, so that it stays asleep
  // through the frames below.
  body->Sleep();
  world_.RunFrames(30);
  EXPECT_EQ(drop->transform().position(), heldAt);
  EXPECT_EQ(UpdatesOf(drop), updates);
  EXPECT_TRUE(drop->GetComponent<MeshRenderer>()->enabled());
  // Pausable must not stop itself along with the rest, since it still has to notice the flag being
  // cleared.
  EXPECT_TRUE(pausable_->enabled());
  pausable_->pausing = false;
  world_.RunFrames(1);
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_TRUE(body->useGravity);
  EXPECT_EQ(VelocityOf(drop), Vector3(3, 0, 0));
  EXPECT_EQ(body->angularVelocity(), Vector3(0, 1.5f, 0));
  // The counter gets one more frame than the velocity, so the check does not depend on whether the
  // drop updates before or after Pausable in the resuming frame.
  world_.RunFrames(1);
  EXPECT_GT(UpdatesOf(drop), updates);
  EXPECT_GT(drop->transform().position().x, heldAt.x);
}

TEST_F(PausableTest, PausingAndBackWithinAFrameDoesNothing) {
  GameObject* drop = Drop("Drop", {3, 0, 0});
  world_.RunFrames(1);
  pausable_->pausing = true;
  pausable_->pausing = false;
  world_.RunFrames(1);
  EXPECT_TRUE(pausable_->pausingRigidbodies.empty());
  EXPECT_FALSE(drop->GetComponent<Rigidbody>()->IsSleeping());
}

TEST_F(PausableTest, IgnoredObjectsAndStillThingsAreLeftAlone) {
  GameObject* paused = Drop("Paused", {3, 0, 0});
  GameObject* ignored = Drop("Ignored", {2, 0, 0});
  GameObject* resting = Drop("Resting", {});
  // A body asleep and a behaviour switched off before the pause: a resume that woke and enabled
  // everything would wrongly start both.
  resting->GetComponent<Rigidbody>()->Sleep();
  resting->GetComponent<CountUpdates>()->SetEnabled(false);
  pausable_->ignoreGameObjects.emplace_back(ignored);
  world_.RunFrames(1);
  pausable_->pausing = true;
  world_.RunFrames(1);
  // Of three drops one is ignored and one already sleeps, which leaves a single body to record.
  ASSERT_EQ(pausable_->pausingRigidbodies.size(), 1u);
  EXPECT_EQ(pausable_->pausingRigidbodies[0].Get(), paused->GetComponent<Rigidbody>());
  const int ignoredUpdates = UpdatesOf(ignored);
  const float ignoredX = ignored->transform().position().x;
  world_.RunFrames(10);
  EXPECT_EQ(VelocityOf(ignored), Vector3(2, 0, 0));
  EXPECT_GT(ignored->transform().position().x, ignoredX);
  EXPECT_EQ(UpdatesOf(ignored), ignoredUpdates + 10);
  pausable_->pausing = false;
  world_.RunFrames(1);
  // What was still before the pause stays so.
  EXPECT_TRUE(resting->GetComponent<Rigidbody>()->IsSleeping());
  EXPECT_FALSE(resting->GetComponent<CountUpdates>()->enabled());
}

TEST_F(PausableTest, ABodyDestroyedWhilePausedIsSkippedOnResume) {
  GameObject* gone = Drop("Gone", {1, 0, 0});
  GameObject* kept = Drop("Kept", {-1, 0, 0});
  world_.RunFrames(1);
  pausable_->pausing = true;
  world_.RunFrames(1);
  // The body was awake at the pause; the frame after this lets its removal finish, so the resume
  // has to cope with a body that is gone.
  Destroy(gone);
  world_.RunFrames(1);
  pausable_->pausing = false;
  world_.RunFrames(1);
  EXPECT_EQ(VelocityOf(kept), Vector3(-1, 0, 0));
}

}  // namespace
}  // namespace oil::test
