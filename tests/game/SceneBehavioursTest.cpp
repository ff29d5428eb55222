// The tap marker, the finger trail's clean-up, effects that remove themselves, the sleep tint
// and the cursor effect of the frame step, in the real scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameTestWorld.h"
#include "game/AutoDestruct.h"
#include "game/Cursor.h"
#include "game/Indicator.h"
#include "game/SleepView.h"
#include "platform/device/Screen.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/RectTransform.h"
#include "widgets/MyTouch.h"

namespace oil::test {
namespace {

// Runs small scene behaviours frame by frame inside the real game scene and checks the moment at
// which they act. The fixture passes the warm-up first, so that the prefab and the tap marker held
// by Game are in place, and this constant turns seconds into frames. Objects that remove
// themselves are watched through a Ref, which turns false once they are gone, where a plain
// pointer would dangle. Checks around a deadline leave a few frames of slack, so they do not hang
// on one exact frame.
constexpr int kFramesPerSecond = 60;

// Clones the cursor asset at a height of 1.5, the height at which the trail test expects it under
// the pointer. value() requires the instantiation to succeed.
GameObject* MakeCursor() {
  return Instantiate(*Game::PfCursor, Vector3(0, 1.5f, 0), Quaternion::identity()).value();
}

class SceneBehaviours : public ::testing::Test {
 protected:
  void SetUp() override { world.RunFrames(GameTestWorld::kWarmUpFrames + 1); }
  GameTestWorld world;
};

TEST_F(SceneBehaviours, CursorStaysOffUntilSwitchedOnThenOutlivesItsTrailByTwoAndAHalfSeconds) {
  GameObject* cursor = MakeCursor();
  Cursor* fade = cursor->GetComponent<Cursor>();
  ASSERT_NE(fade, nullptr);
  EXPECT_FALSE(fade->enabled()) << "the asset carries it switched off";
  float life = cursor->GetComponent<TrailRenderer>()->time + 2.5f;
  EXPECT_FLOAT_EQ(fade->counter, life);
  Ref<GameObject> alive = cursor;
  // Longer than a switched-on cursor lasts, so surviving it shows that the countdown runs only
  // while the component is enabled.
  world.RunFrames(10 * kFramesPerSecond);
  ASSERT_TRUE(alive);

  fade->SetEnabled(true);
  // The cast drops a part of a frame. Checking two frames before and two after the result leaves
  // room for that and for rounding in the summed frame times.
  int frames = static_cast<int>(life * kFramesPerSecond);
  world.RunFrames(frames - 2);
  EXPECT_TRUE(alive);
  world.RunFrames(4);
  EXPECT_FALSE(alive);
}

TEST_F(SceneBehaviours, AutoDestructWaitsForTheLastParticle) {
  GameObject* effect = world.scene().CreateObject("Effect");
  auto* particles = effect->AddComponent<ParticleSystem>();
  particles->looping = false;
  particles->duration = 0.1f;
  // Particles born at the start outlast the 0.1 s of emission by 0.4 s, so an effect removed when
  // emission ends would go too early.
  particles->startLifetime = 0.5f;
  particles->burstCount = 5;
  particles->rateOverTime = 0;
  effect->AddComponent<AutoDestruct>();
  Ref<GameObject> alive = effect;

  world.RunFrames(kFramesPerSecond / 2 - 2);  // the burst particles still live
  EXPECT_TRUE(alive);
  EXPECT_GT(particles->particleCount(), 0);
  // The first check falls at 30 - 2 = 28 frames or 0.47 s, this one at 34 frames or 0.57 s, on
  // either side of the 0.5 s lifetime.
  world.RunFrames(6);
  EXPECT_FALSE(alive);
}

TEST_F(SceneBehaviours, AutoDestructKeepsALoopingEmitter) {
  GameObject* effect = world.scene().CreateObject("Effect");
  effect->AddComponent<ParticleSystem>();  // loops by default
  effect->AddComponent<AutoDestruct>();
  Ref<GameObject> alive = effect;
  world.RunFrames(3 * kFramesPerSecond);
  EXPECT_TRUE(alive);
}

// Two frames of half a second each, shown in turn.
TEST_F(SceneBehaviours, IndicatorShowsEachFrameForItsTermAndRepeats) {
  Indicator* marker = Game::indicatorTap.Get();
  ASSERT_NE(marker, nullptr);
  // Two patterns to alternate between, however many the scene gave the marker.
  marker->texture.resize(2);
  marker->termChange = 0.5f;
  marker->maxRepeat = 1;
  marker->SetActive(true);
  // With 30 frames to a term the pattern is the number of whole terms modulo 2: frame 35 gives 1,
  // frame 65 gives 2 and so 0, frame 95 gives 3 and so 1. The samples stay at least five frames
  // away from each switch.
  struct Sample {
    int frame;  // frames since shown
    int pattern;
  } samples[] = {{15, 0}, {25, 0}, {35, 1}, {55, 1}, {65, 0}, {95, 1}, {125, 0}};
  int at = 0;
  for (const Sample& s : samples) {
    // Sample frames count from the activation, so only the distance from the previous sample is
    // run.
    world.RunFrames(s.frame - at);
    at = s.frame;
    EXPECT_EQ(marker->nowPattrern, s.pattern) << "frame " << s.frame;
  }
  // The scale was set before the counter advanced, hence the one frame taken back. It swings
  // between 0.95 and 1.05.
  float pulse = 1 + 0.05f * std::cos(3 * (marker->sclCount - 1.0f / kFramesPerSecond));
  EXPECT_NEAR(marker->transform().localScale().x, pulse, 1e-5f);
}

TEST_F(SceneBehaviours, HiddenIndicatorNeitherAnimatesNorPulses) {
  Indicator* marker = Game::indicatorTap.Get();
  ASSERT_NE(marker, nullptr);
  marker->SetUp({0.85f, 0.15f}, 0.2f);
  EXPECT_FALSE(marker->gameObject().activeSelf());
  EXPECT_FALSE(marker->enabled());
  world.RunFrames(kFramesPerSecond);
  EXPECT_EQ(marker->count, 0);
  EXPECT_EQ(marker->sclCount, 0);
  // transform() hands out the base type, while sizeDelta belongs to the RectTransform of a UI
  // element.
  auto* rect = dynamic_cast<RectTransform*>(&marker->transform());
  ASSERT_NE(rect, nullptr);
  // The second argument of SetUp is a share of the screen width: 0.2 on a screen 1000 pixels wide
  // would give 200.
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 0.2f * static_cast<float>(Screen::width));
}

TEST_F(SceneBehaviours, SleepViewTintsOnlyWhileTheBodySleeps) {
  GameObject* object = world.scene().CreateObject("Sleeper");
  auto* shape = object->AddComponent<MeshRenderer>();
  auto material = std::make_shared<Material>();
  material->SetColor("_Color", {0.8f, 0.6f, 0.4f, 1});
  material->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.8f});
  shape->SetSharedMaterial(material);
  auto* body = object->AddComponent<Rigidbody>();
  body->useGravity = false;
  object->AddComponent<SleepView>();

  // Ten frames are too few for the motionless body to fall asleep by itself, so the colour is
  // still the untinted one.
  world.RunFrames(10);
  EXPECT_EQ(shape->material().GetColor("_Color"), Color(0.8f, 0.6f, 0.4f, 1));
  body->Sleep();
  world.RunFrames(1);
  // Sleep halves all four channels of _Color, so 0.8 becomes 0.4 and alpha 1 becomes 0.5, but only
  // the alpha of _TintColor, from 0.8 to 0.4.
  EXPECT_EQ(shape->material().GetColor("_Color"), Color(0.4f, 0.3f, 0.2f, 0.5f));
  EXPECT_EQ(shape->material().GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.4f));
  body->WakeUp();
  world.RunFrames(1);
  EXPECT_EQ(shape->material().GetColor("_Color"), Color(0.8f, 0.6f, 0.4f, 1));
  EXPECT_EQ(shape->material().GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.8f));
  EXPECT_EQ(material->GetColor("_Color"), Color(0.8f, 0.6f, 0.4f, 1)) << "the shared asset stays";
}

// Each press makes its own trail from the asset; on release it stops emitting and goes once
// its trail has faded, while the next press already has a new one.
TEST_F(SceneBehaviours, EachPressLeavesItsOwnFadingTrail) {
  world.Script(
      "f1 press 240 300\nf10 move 260 320\nf20 release 260 320\nf30 press 200 300\nf40 release 200 "
      "300");
  world.RunFrames(10);
  std::vector<Cursor*> trails = world.scene().FindObjectsOfType<Cursor>();
  ASSERT_EQ(trails.size(), 1u);
  // The pointers in trails hold only while the objects live; the Ref can still be asked after the
  // trail has gone.
  Ref<GameObject> first = &trails[0]->gameObject();
  // While the pointer is held the component stays off, so the countdown to removal has not begun.
  EXPECT_FALSE(trails[0]->enabled());
  EXPECT_TRUE(first->GetComponent<ParticleSystem>()->isPlaying());
  Vector3 under = MyTouch::PointerWorldPoint(1.5f);
  EXPECT_EQ(first->transform().position(), under) << "follows the pointer";

  world.RunFrames(20);  // released at f20, pressed again at f30
  EXPECT_TRUE(trails[0]->enabled()) << "switched on at the release";
  EXPECT_FALSE(first->GetComponent<ParticleSystem>()->isPlaying());
  // One is the first trail, still fading ten frames after its release, the other comes from the
  // press at f30.
  EXPECT_EQ(world.scene().FindObjectsOfType<Cursor>().size(), 2u);

  // These 210 frames lead from f30 to f240, which is 220 after the first release and 200, or 3.33
  // s, after the second, enough for both trails to go.
  world.RunFrames(3 * kFramesPerSecond + kFramesPerSecond / 2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(world.scene().FindObjectsOfType<Cursor>().empty());
}

}  // namespace
}  // namespace oil::test
