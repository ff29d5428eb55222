// What the pool plane and rays see of a collider on a scaled, turned object.
#include <gtest/gtest.h>

#include "platform/physics/Footprint.h"

namespace oil {
namespace {

TEST(FootprintTest, OutlinesFollowScaleAndTilt) {
  struct Case {
    const char* name;
    ColliderShape shape;
    PlanarPose pose;
    bool box;
    float radius;
    Vector2 halfSize;
    float minY, maxY;
  };
  const ColliderShape sphere{false, {}, {1, 1, 1}, 0.5f, -1};
  const ColliderShape capsuleUp{false, {}, {1, 2, 1}, 0.5f, 1};
  const ColliderShape box{true, {}, {1, 1, 1}, 0, -1};
  // minY and maxY are heights in the world and include the object's own y. For the sphere scaled
  // (2, 0.5, 3) the radius is 0.5 * 3 = 1.5 and the half height 0.5 * 0.5 = 0.25. A tilt of 90
  // about x swaps the roles of y and z: the box of scale (4, 2, 1) then lies 4 by 2 in the plane,
  // half size (2, 1), and is 1 high.
  const Case cases[] = {
      {"sphere, unscaled", sphere, {{0, 0.5f, 0}, 0, {0, 0}, {1, 1, 1}}, false, 0.5f, {}, 0, 1},
      {"sphere, widest of x and z",
       sphere,
       {{0, 0, 0}, 0, {0, 0}, {2, 0.5f, 3}},
       false,
       1.5f,
       {},
       -0.25f,
       0.25f},
      {"drop on its side: (s, s, min(1, s))",
       sphere,
       {{0, 0.5f, 0}, 0, {-90, 0}, {2, 2, 1}},
       false,
       1,
       {},
       0,
       1},
      {"capsule: its length only sets the height",
       capsuleUp,
       {{0, 1, 0}, 0, {0, 0}, {1, 1, 1}},
       false,
       0.5f,
       {},
       0,
       2},
      {"box", box, {{0, 1, 0}, 0, {0, 0}, {4, 2, 1}}, true, 0, {2, 0.5f}, 0, 2},
      {"box standing on its end",
       box,
       {{0, 0, 0}, 0, {90, 0}, {4, 2, 1}},
       true,
       0,
       {2, 1},
       -0.5f,
       0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Footprint f = Footprint::InBodyFrame(c.shape, c.pose);
    EXPECT_EQ(f.box, c.box);
    // A round outline is described by its radius and a box by its half size, so just the one that
    // applies is compared.
    if (c.box) {
      EXPECT_NEAR(f.halfSize.x, c.halfSize.x, 1e-5);
      EXPECT_NEAR(f.halfSize.y, c.halfSize.y, 1e-5);
    } else {
      EXPECT_NEAR(f.radius, c.radius, 1e-5);
    }
    EXPECT_NEAR(f.minY, c.minY, 1e-5);
    EXPECT_NEAR(f.maxY, c.maxY, 1e-5);
  }
}

TEST(FootprintTest, PlacingTurnsTheOffsetAndTheOutline) {
  ColliderShape box{true, {1, 0, 0}, {2, 1, 1}, 0, -1};
  Footprint local = Footprint::InBodyFrame(box, {{0, 0, 0}, 0, {0, 0}, {1, 1, 1}});
  // A yaw of 90 turns +x to -z: in the plane (x, z) a quarter turn clockwise.
  PlanarPose turned{{5, 0, 5}, 90, {0, 0}, {1, 1, 1}};
  Footprint placed = local.Placed(turned.planePosition(), turned.planeAngle());
  // The offset of 1 along +x turns to -z, so the centre lands at (5, 5 - 1). The y of a plane
  // vector is the world's z.
  EXPECT_NEAR(placed.center.x, 5, 1e-5);
  EXPECT_NEAR(placed.center.y, 4, 1e-5);
  // Once turned, the box reaches 1 along z and 0.5 along x from its centre. This ray is 0.8 away
  // along z and hits, though it would miss an unturned box. The next one is 1.2 away along x and
  // misses.
  Ray down{{5, 5, 3.2f}, {0, -1, 0}};
  EXPECT_TRUE(placed.Raycast(down, 10).has_value());
  down.origin = {6.2f, 5, 4};
  EXPECT_FALSE(placed.Raycast(down, 10).has_value());
}

}  // namespace
}  // namespace oil
