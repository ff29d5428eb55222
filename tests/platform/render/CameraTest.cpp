// Screen, viewport and world conversions for the camera above the pool and for a camera that
// looks along z (pitch below 45 degrees), orthographic and perspective.
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace oil {
namespace {

// Checks that a camera's conversions between screen, viewport and world agree with each other and
// with worked coordinates. SetUp builds a fresh scene and camera from each CameraCase, and the two
// parameterised tests send points out to the world and back, or compare them with a ray. The last
// test stands apart from the fixture and pins absolute positions, which a round trip alone could
// not catch if both directions shared an error.
struct CameraCase {
  const char* name;
  bool orthographic;
  float pitch;
  Vector3 position;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {
 protected:
  void SetUp() override {
    // The size is static state shared by all tests, so it is set anew before the camera is used.
    Screen::SetSize(1080, 1920, nullptr);
    GameObject* o = scene.CreateObject("cam");
    o->tag = "MainCamera";
    cam = o->AddComponent<Camera>();
    cam->orthographic = GetParam().orthographic;
    cam->orthographicSize = 8;
    cam->fieldOfView = 50;
    o->transform().SetLocalPosition(GetParam().position);
    o->transform().SetLocalEulerAngles({GetParam().pitch, 0, 0});
  }
  Scene scene;
  Camera* cam = nullptr;
};

TEST_P(CameraTest, ScreenToWorldAndBackRoundTrips) {
  // z is the distance in front of the camera, so it stays above zero; the points are two opposite
  // corners, the centre and one off centre.
  for (Vector3 screen : {Vector3(0, 0, 5), Vector3(1080, 1920, 5), Vector3(540, 960, 12),
                         Vector3(100, 1700, 3.5f)}) {
    Vector3 world = cam->ScreenToWorldPoint(screen);
    Vector3 back = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, screen.x, 0.01f);
    EXPECT_NEAR(back.y, screen.y, 0.01f);
    EXPECT_NEAR(back.z, screen.z, 0.001f);
    Vector3 viewport = cam->WorldToViewportPoint(world);
    EXPECT_NEAR(viewport.x, screen.x / 1080, 1e-5f);
    EXPECT_NEAR(viewport.y, screen.y / 1920, 1e-5f);
  }
}

// The dot product of two unit vectors is the cosine of the angle between them, so 1 within 1e-4
// allows under one degree. It starts at ray.origin, not at the camera, because orthographic rays
// start at different places.
TEST_P(CameraTest, RayThroughAScreenPointPassesThroughItsWorldPoint) {
  Vector3 screen(300, 1500, 7);
  Ray ray = cam->ScreenPointToRay(screen);
  Vector3 target = cam->ScreenToWorldPoint(screen);
  Vector3 toTarget = (target - ray.origin).Normalized();
  EXPECT_NEAR(Vector3::Dot(toTarget, ray.direction), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, CameraTest,
                         ::testing::Values(CameraCase{"TopDownOrtho", true, 90, {0, 20, 0}},
                                           CameraCase{"TopDownPerspective", false, 90, {0, 20, 0}},
                                           CameraCase{"AlongZOrtho", true, 0, {0, 0, -10}},
                                           CameraCase{"AlongZPerspective", false, 30, {1, 2, -10}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CameraAxes, TopDownCameraPutsScreenRightOnXAndScreenUpOnZ) {
  Screen::SetSize(1000, 2000, nullptr);
  Scene scene;
  GameObject* o = scene.CreateObject("cam");
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 10;
  o->transform().SetLocalPosition({0, 30, 0});
  o->transform().SetLocalEulerAngles({90, 0, 0});
  // Size 10 is half the view's height and the aspect is 1000 / 2000, so half the width is 5; depth
  // 30 from height 30 lands on y = 0.
  EXPECT_EQ(cam->ViewportToWorldPoint({1, 1, 30}), Vector3(5, 0, 10));
  EXPECT_EQ(cam->ViewportToWorldPoint({0, 0, 30}), Vector3(-5, 0, -10));
  Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 500, 1e-3);
  EXPECT_NEAR(centre.y, 1000, 1e-3);
  EXPECT_NEAR(centre.z, 30, 1e-4);
}

}  // namespace
}  // namespace oil
