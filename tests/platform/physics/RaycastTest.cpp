// Rays through the pool: colliders are upright cylinders and boxes of their height, and a
// ray reports the first it enters: from a camera above, the top-most.
#include <gtest/gtest.h>

#include "PoolObjects.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Each test starts from the same stage: a floor with its top at 0.1, Low and Under with tops at 1,
// and High with its top at 2.5. High's underside is at 1.5, so there is a gap between it and
// Under.
class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeWall(scene(), {0, 0, 0}, {10, 0.2f, 10})->gameObject().name = "Floor";
    test::MakeDrop(scene(), {0, 0.5f, 0}, 1, "Low");
    test::MakeDrop(scene(), {2, 2, 0}, 1, "High");
    test::MakeDrop(scene(), {2.3f, 0.5f, 0}, 1, "Under");  // partly under High, made after it
    GameObject* cam = scene().CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 10, 0});
    // Pitched by 90 degrees, the camera looks straight down on the pool.
    cam->transform().SetLocalEulerAngles({90, 0, 0});
    cam->AddComponent<Camera>()->orthographicSize = 6;
  }
  test::TestWorld world;
  Scene& scene() { return world.scene(); }
};

TEST_F(RaycastTest, RaysReportTheFirstColliderTheyEnter) {
  struct Case {
    const char* name;
    Ray ray;
    float maxDistance;
    const char* expected;  // nullptr: a miss
    Vector3 point;
  };
  const Vector3 down(0, -1, 0);
  // At x = 2.2 the ray is within 0.5 of both High (x = 2) and Under (x = 2.3); at 2.65 it is 0.65
  // from High and 0.35 from Under. The top of a drop is flat, so the hit at 2.2 is still at height
  // 2.5. Low's top is 9 below the start, just out of reach at 8.9. The slanted ray is at height
  // 1.5 when it crosses Low's edge at x = -0.5, so it enters through the top, at (0, 1, 0).
  const Case cases[] = {
      {"down onto a drop", {{0, 10, 0}, down}, 100, "Low", {0, 1, 0}},
      {"down where two overlap: the higher", {{2.2f, 10, 0}, down}, 100, "High", {2.2f, 2.5f, 0}},
      {"down beside the high drop: the one under it",
       {{2.65f, 10, 0}, down},
       100,
       "Under",
       {2.65f, 1, 0}},
      {"down onto the floor", {{4, 10, 0}, down}, 100, "Floor", {4, 0.1f, 0}},
      {"outside every collider", {{20, 10, 0}, down}, 100, nullptr, {}},
      {"too short to reach", {{0, 10, 0}, down}, 8.9f, nullptr, {}},
      {"level, into the side of a drop", {{-10, 0.5f, 0}, {1, 0, 0}}, 100, "Low", {-0.5f, 0.5f, 0}},
      {"level, above everything", {{-10, 3, 0}, {1, 0, 0}}, 100, nullptr, {}},
      {"slanted onto the top of a drop",
       {{-3, 4, 0}, Vector3(1, -1, 0).Normalized()},
       100,
       "Low",
       {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    bool found = Physics::Raycast(c.ray, c.maxDistance, hit);
    ASSERT_EQ(found, c.expected != nullptr);
    // A miss leaves nothing in hit worth checking.
    if (!found) continue;
    EXPECT_EQ(hit.gameObject()->name, c.expected);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-4);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-4);
    EXPECT_NEAR(hit.point.z, c.point.z, 1e-4);
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.ray.origin, hit.point), 1e-4);
  }
}

TEST_F(RaycastTest, AllHitsComeNearestFirst) {
  auto hits = Physics::RaycastAll({{2.2f, 10, 0}, {0, -1, 0}}, 100);
  ASSERT_EQ(hits.size(), 3u);
  // The distances are 7.5, 9 and 9.9. The floor was made first and comes last, so the order can't
  // be that of creation.
  EXPECT_EQ(hits[0].gameObject()->name, "High");
  EXPECT_EQ(hits[1].gameObject()->name, "Under");
  EXPECT_EQ(hits[2].gameObject()->name, "Floor");
}

TEST_F(RaycastTest, TheCameraRayThroughAScreenPointFindsWhatIsDrawnThere) {
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  RaycastHit hit;
  // Goes from world to screen and back to a ray: the pixel where High's top is drawn must lead to
  // High again.
  Vector3 high = cam->WorldToScreenPoint({2, 2.5f, 0});
  ASSERT_TRUE(Physics::Raycast(*cam, {high.x, high.y}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "High");
  EXPECT_FALSE(Physics::Raycast(*cam, {1, 1}, 100, hit));  // a corner beyond the floor
}

TEST_F(RaycastTest, RaysSeeObjectsWhereGameCodeJustPutThem) {
  GameObject* low = scene().Find("Low");
  // No physics step runs between these changes and the rays, so the raycast itself has to take up
  // the new transforms.
  low->transform().SetLocalPosition({-4, 0.5f, 3});
  low->transform().SetLocalScale({2, 2, 2});  // grown as well: radius 1
  RaycastHit hit;
  // 0.9 from the new centre: inside the grown radius of 1 but outside the old 0.5, so both the
  // move and the growth must be seen. The second ray finds the floor where Low used to be.
  ASSERT_TRUE(Physics::Raycast({{-4.9f, 10, 3}, {0, -1, 0}}, 100, hit));
  EXPECT_EQ(hit.gameObject(), low);
  ASSERT_TRUE(Physics::Raycast({{0, 10, 0}, {0, -1, 0}}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "Floor");
}

TEST_F(RaycastTest, TurnedBoxesAreHitWhereTheyStand) {
  test::MakeWall(scene(), {0, 5, -4}, {0.5f, 1, 4}, 90)->gameObject().name =
      "Turned";  // long along x
  RaycastHit hit;
  // Once turned, the box reaches 2 along x and 0.25 along z. The ray at x = 1.8 hits and the one
  // 0.4 off in z misses; for an unturned box both would be the other way round.
  ASSERT_TRUE(Physics::Raycast({{1.8f, 10, -4}, {0, -1, 0}}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "Turned");
  ASSERT_TRUE(Physics::Raycast({{0, 10, -4.4f}, {0, -1, 0}}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "Floor");
}

// A collider below a parent takes the parent's place, turn and scale into its outline.
TEST_F(RaycastTest, AColliderBelowAParentStandsWhereTheParentPutsIt) {
  GameObject* parent = scene().CreateObject("Parent");
  parent->transform().SetLocalPosition({-2, 0, 2});
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  BoxCollider* child = test::MakeWall(scene(), {0, 1, 1}, {0.5f, 0.5f, 1.5f});  // long along z
  child->gameObject().name = "Child";
  // With false the child's numbers are read relative to the parent. Its offset (0, 1, 1) is
  // doubled and turned to (2, 2, 0), which puts it at (0, 2, 2), and it measures 3 along x and 1
  // along z.
  child->transform().SetParent(&parent->transform(), false);
  const Transform& t = child->transform();
  struct Case {
    const char* name;
    Vector3 local;  // where the ray comes down, in the child's own space
    const char* expected;
  } cases[] = {
      {"its middle", {0, 0, 0}, "Child"},
      {"along its length", {0, 0, 0.4f}, "Child"},
      {"along its length, the other way", {0, 0, -0.4f}, "Child"},
      {"beside it", {0.8f, 0, 0}, "Floor"},
      {"beside it, the other way", {-0.8f, 0, 0}, "Floor"},
  };
  // In the child's own space the box ends at 0.5 on each side whatever its scale, so 0.4 hits and
  // 0.8 misses. In the world these are 1.2 along x, inside 1.5, and 0.8 along z, outside 0.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vector3 at = t.TransformPoint(c.local);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{at.x, 10, at.z}, {0, -1, 0}}, 100, hit));
    EXPECT_EQ(hit.gameObject()->name, c.expected);
  }
}

}  // namespace
}  // namespace oil
