// The touch tracker: what lies under the primary pointer and each finger, the interface test,
// the finger table's slots, and the pinch scale.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"
#include "support/TestWorld.h"
#include "widgets/MyPinch.h"
#include "widgets/MyTouch.h"

namespace oil {
namespace {

// 480x800 pixels over 4.8 x 8 world units seen from above: pixel (240, 400) is the world
// origin, 100 pixels are one unit. A round target of radius 1 sits at the origin and an
// interface image covers pixels (0..100, 0..100).
class MyTouchTest : public ::testing::Test {
 protected:
  // The selection fields are static and keep their last value after a release, so without the two
  // resets a target from an earlier test would still be selected here.
  void SetUp() override {
    MyTouch::selectedGameObject.Reset();
    MyTouch::selectedGameObjectDown.Reset();
    GameObject* cam = world.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 20, 0});
    // Tilted by 90 degrees, the camera looks straight down from height 20 onto the target.
    cam->transform().SetLocalEulerAngles({90, 0, 0});
    // Half the visible height: 4 gives 8 units over 800 pixels, hence 100 pixels per unit.
    cam->AddComponent<Camera>()->orthographicSize = 4;

    target = world.scene().CreateObject("Target");
    target->transform().SetLocalScale({2, 2, 2});
    target->AddComponent<SphereCollider>();

    Canvas* canvas = test::MakeCanvas(world.scene());
    test::MakeElement(canvas->transform(), "Panel", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}})
        ->gameObject()
        .AddComponent<Image>();

    GameObject* tracker = world.scene().CreateObject("Touch");
    touch = tracker->AddComponent<MyTouch>();
    touch->useMultiTouch = true;
  }

  test::TestWorld world;
  GameObject* target = nullptr;
  MyTouch* touch = nullptr;
};

TEST_F(MyTouchTest, HoldingStillOnAnObjectSelectsItAndMarksOnlyTheFirstFrame) {
  world.Script("f1 press 250 400\nf4 release 250 400");
  world.RunFrames(1);
  EXPECT_EQ(MyTouch::selectedGameObject.Get(), target);
  EXPECT_EQ(MyTouch::selectedGameObjectDown.Get(), target);
  // Pixel 250 is 10 right of the centre at 240, which makes 0.1 units.
  EXPECT_NEAR(MyTouch::selectedHit.x, 0.1f, 1e-3f);
  world.RunFrames(1);
  EXPECT_EQ(MyTouch::selectedGameObject.Get(), target);
  EXPECT_FALSE(MyTouch::selectedGameObjectDown);
  world.RunFrames(3);  // released: the last selection stays
  EXPECT_EQ(MyTouch::selectedGameObject.Get(), target);
}

TEST_F(MyTouchTest, APressOnTheInterfaceSelectsNothingAndCountsAsOverIt) {
  // The first press leaves the target selected even after its release, so the press at (50, 50)
  // must clear a real selection and hit point, not merely find none.
  world.Script("f1 press 250 400\nf2 release 250 400\nf3 press 50 50\nf4 release 50 50");
  world.RunFrames(3);
  EXPECT_TRUE(MyTouch::IsPointerOverGameObjectAll());
  EXPECT_FALSE(MyTouch::selectedGameObject);
  EXPECT_EQ(MyTouch::selectedHit, Vector3());
}

TEST_F(MyTouchTest, APressOnEmptyWaterSelectsNothing) {
  // This point is 160 and 300 pixels from the centre, or 1.6 and 3 units: outside the target and
  // off the panel.
  world.Script("f1 press 400 700");
  world.RunFrames(1);
  EXPECT_FALSE(MyTouch::IsPointerOverGameObjectAll());
  EXPECT_FALSE(MyTouch::selectedGameObject);
}

TEST_F(MyTouchTest, WithoutTouchesTheMouseDrivesSlotZero) {
  world.RunFrames(1);
  EXPECT_EQ(MyTouch::status[0].fingerId, -1);
  // Script frames count from this call, not from the start of the world: f1 is the next frame run.
  world.Script("f1 press 250 400\nf3 release 250 400");
  world.RunFrames(1);
  EXPECT_EQ(MyTouch::status[0].fingerId, 0);
  EXPECT_EQ(MyTouch::status[0].phase, TouchPhase::Began);
  EXPECT_EQ(MyTouch::GetTouchGameObjectIndex(target), 0);
  world.RunFrames(1);
  // A held mouse is reported as Moved even though the pointer has stayed in place.
  EXPECT_EQ(MyTouch::status[0].phase, TouchPhase::Moved);
  world.RunFrames(1);
  EXPECT_EQ(MyTouch::status[0].phase, TouchPhase::Ended);
  world.RunFrames(1);
  // Ended lasts a single frame; after it the slot is free again, marked by -1.
  EXPECT_EQ(MyTouch::status[0].fingerId, -1);
  EXPECT_EQ(MyTouch::GetTouchGameObjectIndex(target), -1);
}

// Down and up in one frame: the tracker still sees the press, then the release a frame later.
TEST_F(MyTouchTest, APressAndReleaseInOneFrameShowBothPhases) {
  // The same tap once by mouse and once by finger 4; both must land in slot 0.
  for (const char* tap :
       {"f1 press 250 400\nf1 release 250 400", "f1 touch 4 down 250 400\nf1 touch 4 up 250 400"}) {
    SCOPED_TRACE(tap);
    world.Script(tap);
    world.RunFrames(1);
    EXPECT_EQ(MyTouch::status[0].phase, TouchPhase::Began);
    EXPECT_EQ(MyTouch::GetTouchGameObjectIndex(target), 0);
    world.RunFrames(1);
    EXPECT_EQ(MyTouch::status[0].phase, TouchPhase::Ended);
    world.RunFrames(1);
    EXPECT_EQ(MyTouch::status[0].fingerId, -1);
  }
}

// Six fingers, five slots: the sixth waits until a slot is freed, then takes it.
TEST_F(MyTouchTest, ASixthFingerGetsTheFirstSlotThatIsFreed) {
  // The fingers go down at x 251 to 256, so all of them are on the target.
  std::string s;
  for (int id = 1; id <= 6; ++id)
    s += "f1 touch " + std::to_string(id) + " down " + std::to_string(250 + id) + " 400\n";
  s += "f3 touch 2 up 252 400\n";
  world.Script(s);
  world.RunFrames(2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(MyTouch::status[i].fingerId, i + 1);
  EXPECT_EQ(MyTouch::status[0].selectedGameObject.Get(), target);
  world.RunFrames(1);  // finger 2 lifts this frame and is still reported
  world.RunFrames(1);
  // The freed slot stays empty for this frame although finger 6 is still down. The order is: lift
  // reported in frame 3, slot free in frame 4, finger 6 in it from frame 5.
  EXPECT_EQ(MyTouch::status[1].fingerId, -1) << "the lifted finger kept its slot";
  world.RunFrames(1);
  EXPECT_EQ(MyTouch::status[1].fingerId, 6);
}

// The expected scale is `spreadTo` / 100 held between 1 and 2, but only if both fingers move.
struct PinchCase {
  const char* name;
  float spreadTo;  // second finger's distance from the first, from 100 pixels
  bool bothMove;
  float scale;
};

class Pinch : public ::testing::TestWithParam<PinchCase> {};

TEST_P(Pinch, ScaleFollowsTheFingersWithinItsLimits) {
  const PinchCase& c = GetParam();
  test::TestWorld world;
  MyPinch* pinch = world.scene().CreateObject("Pinch")->AddComponent<MyPinch>();
  std::string s = "f1 touch 0 down 100 400\nf2 touch 1 down 200 400\n";
  // Each finger takes half of the change. For 150 that is 25, so they end at 75 and 225; for 50 it
  // is -25, and they close in to 125 and 175.
  float half = (c.spreadTo - 100) / 2;
  s += "f4 touch 1 move " + std::to_string(200 + half) + " 400\n";
  if (c.bothMove) s += "f4 touch 0 move " + std::to_string(100 - half) + " 400\n";
  world.Script(s);
  world.RunFrames(4);
  EXPECT_TRUE(pinch->IsPinch);
  EXPECT_FLOAT_EQ(pinch->scale, c.scale);
}

// 400 would give 4 and is held at 2; 50 would give 0.5 and is held at 1. In OneFingerStill the
// distance does grow, from 100 to 150, yet the scale stays 1.
INSTANTIATE_TEST_SUITE_P(Spreads, Pinch,
                         ::testing::Values(PinchCase{"TwiceApart", 200, true, 2},
                                           PinchCase{"HalfWay", 150, true, 1.5f},
                                           PinchCase{"BeyondTheTop", 400, true, 2},
                                           PinchCase{"BelowTheStart", 50, true, 1},
                                           PinchCase{"OneFingerStill", 200, false, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PinchEnd, LiftingAFingerEndsThePinchAndKeepsTheScale) {
  test::TestWorld world;
  MyPinch* pinch = world.scene().CreateObject("Pinch")->AddComponent<MyPinch>();
  // Frame 3 spreads the fingers from 100 to 200 pixels, giving scale 2, and frame 4 lifts one. The
  // frames after that must not return the scale to 1.
  world.Script(
      "f1 touch 0 down 100 400\nf2 touch 1 down 200 400\nf3 touch 0 move 50 400\nf3 touch 1 move "
      "250 400\n"
      "f4 touch 1 up 250 400");
  world.RunFrames(6);
  EXPECT_FALSE(pinch->IsPinch);
  EXPECT_FLOAT_EQ(pinch->scale, 2);
}

}  // namespace
}  // namespace oil
