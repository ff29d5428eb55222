// Lines, trails and particles as the camera above the pool draws them.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Renders lines, trails and particles through a real frame and judges them by the colour of single
// pixels. SetUp places an orthographic camera looking straight down on a black background, so an
// uncovered spot reads as zero in every colour channel. Each test sets up its effect, runs frames,
// and then asks PixelAt for world positions, so frames must have run before a pixel is read.
class EffectRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cam = world.scene().CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 10, 0});
    cam->transform().SetLocalEulerAngles({90, 0, 0});
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 4;  // 800 px high: 100 px per unit
    c->clearBackground = true;
    c->backgroundColor = Color::black();
  }
  // Reads the whole screen again on each call, so it shows the latest frame. The point must lie in
  // view; its height has no effect, as the camera looks straight down without perspective.
  Color PixelAt(Vector3 at) {
    auto shot = world.engine().ReadScreen();
    EXPECT_TRUE(shot.ok());
    Vector3 s = Camera::main()->WorldToScreenPoint(at);
    return shot.value()->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  test::TestWorld world;
};

TEST_F(EffectRenderTest, ALineBlendsItsColoursAndWidthsFromStartToEnd) {
  auto* line = world.scene().CreateObject("Tail")->AddComponent<LineRenderer>();
  line->SetPosition(0, {-2, 1, 0});
  line->SetPosition(1, {2, 1, 0});
  line->SetPosition(5, {9, 9, 9});  // beyond the line: ignored
  line->startWidth = 0.1f;
  line->endWidth = 1;
  line->startColor = Color::red();
  line->endColor = Color::blue();
  world.RunFrames(1);
  Color start = PixelAt({-1.9f, 1, 0}), end = PixelAt({1.9f, 1, 0});
  EXPECT_GT(start.r, 0.8f);
  EXPECT_LT(start.b, 0.2f);
  EXPECT_GT(end.b, 0.8f);
  EXPECT_LT(end.r, 0.2f);
  // Wide at the end, narrow at the start.
  EXPECT_GT(PixelAt({1.8f, 1, 0.35f}).b, 0.5f);
  // At x = -1.8 the line is about 0.145 wide, reaching 0.07 from its middle, so 0.35 away is
  // background. At x = 1.8 it is about 0.955 wide and reaches 0.48, which covers the same offset.
  EXPECT_LT(PixelAt({-1.8f, 1, 0.35f}).r, 0.1f);
  EXPECT_EQ(line->GetPosition(5), Vector3::zero());
}

TEST_F(EffectRenderTest, ATrailFollowsItsObjectAndFadesOutWhenItStopsEmitting) {
  GameObject* o = world.scene().CreateObject("Cursor");
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->startWidth = trail->endWidth = 0.3f;
  trail->endColor = Color::white();
  // The last position is x = -0.05. At 0.05 a frame, x = -0.5 was passed 9 frames ago (0.15 s) and
  // x = -1.95 38 frames ago (0.63 s), beyond the trail's 0.5 s.
  for (int i = 0; i < 40; ++i) {  // two thirds of a second along x
    o->transform().SetLocalPosition({-2 + 0.05f * static_cast<float>(i), 1, 0});
    world.RunFrames(1);
  }
  EXPECT_GT(trail->pointCount(), 10);
  EXPECT_GT(PixelAt({-0.5f, 1, 0}).g, 0.8f);   // passed a few frames ago
  EXPECT_LT(PixelAt({-1.95f, 1, 0}).g, 0.1f);  // older than its time: gone
  trail->emitting = false;
  // 31 frames are just over the half second that the newest point has left.
  world.RunFrames(31);
  EXPECT_EQ(trail->pointCount(), 0);
  EXPECT_LT(PixelAt({-0.5f, 1, 0}).g, 0.1f);
}

TEST_F(EffectRenderTest, ParticlesAreDrawnWhereTheyFly) {
  GameObject* o = world.scene().CreateObject("Burst");
  o->transform().SetLocalPosition({1, 2, 1});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->startSpeed = 0;
  ps->startSize = 0.5f;
  ps->startColor = ps->endColor = Color::green();
  ps->rateOverTime = 0;
  ps->Emit(1);
  world.RunFrames(1);
  // The particle reaches 0.25 from its centre, so the second spot, 0.5 away on both axes, stays
  // black.
  EXPECT_GT(PixelAt({1, 0, 1}).g, 0.8f);
  EXPECT_LT(PixelAt({1.5f, 0, 1.5f}).g, 0.1f);
}

}  // namespace
}  // namespace oil
