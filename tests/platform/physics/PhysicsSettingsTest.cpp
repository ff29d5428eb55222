// The "physics" section of a scene file.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneFile.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

TEST(PhysicsSettingsTest, ASceneSetsThePoolsGravityAndDefaultDrag) {
  test::TestWorld world;
  Json scene =
      Json::parse(R"({"settings": {"physics": {"gravityDirection": [3, 0, -4], "gravityStrength": 2,
                               "drag": 1.5, "angularDrag": 3}}, "objects": []})");
  ASSERT_TRUE(LoadSceneJson(world.scene(), scene, "Pool.json").ok());
  const PhysicsSettings& s = PhysicsWorld::active()->settings();
  // The direction is normalised before the strength applies: (3, 0, -4) has length 5, which gives
  // (0.6, -0.8) in the plane, times 2. World z becomes the plane's y.
  EXPECT_NEAR(s.PlaneGravity().x, 1.2f, 1e-5);
  EXPECT_NEAR(s.PlaneGravity().y, -1.6f, 1e-5);
  EXPECT_FLOAT_EQ(s.drag, 1.5f);
  EXPECT_FLOAT_EQ(s.angularDrag, 3);
}

TEST(PhysicsSettingsTest, BadValuesAreNamedAndChangeNothing) {
  struct Case {
    const char* section;
    const char* message;
  };
  // 1e39 is a valid JSON number but too large for a float, whose maximum is about 3.4e38, so it is
  // refused like a value of the wrong kind. The last row pairs a good drag with a bad direction,
  // to show that one bad key rejects the whole section.
  const Case cases[] = {
      {R"([1, 2])", "Pool.json: /settings/physics: expected an object"},
      {R"({"gravity": 9.8})", "Pool.json: /settings/physics/gravity: unknown key"},
      {R"({"drag": "much"})", "Pool.json: /settings/physics/drag: expected a number of 0 or more"},
      {R"({"friction": -1})",
       "Pool.json: /settings/physics/friction: expected a number of 0 or more"},
      {R"({"gravityStrength": 1e39})",
       "Pool.json: /settings/physics/gravityStrength: expected a number of 0 or more"},
      {R"({"gravityDirection": [0, 0, 1e39]})",
       "Pool.json: /settings/physics/gravityDirection: expected an array of 3"},
      {R"({"drag": 2, "gravityDirection": [0, 1]})",
       "Pool.json: /settings/physics/gravityDirection: expected an array of 3"},
  };
  test::TestWorld world;
  PhysicsSettings before = PhysicsWorld::active()->settings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    // Parse returns its result without touching the world, so the exact message can be checked
    // here. The same section then goes through the scene loader, which must fail too.
    auto parsed =
        PhysicsSettings::Parse(Json::parse(c.section), before, "Pool.json", "/settings/physics");
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find(c.message), std::string::npos) << parsed.error();
    Json scene = {{"settings", {{"physics", Json::parse(c.section)}}}};
    EXPECT_FALSE(LoadSceneJson(world.scene(), scene, "Pool.json").ok());
    // Compared after each case. A loader that applied keys one by one could leave the last row's
    // drag of 2 behind.
    EXPECT_FLOAT_EQ(PhysicsWorld::active()->settings().drag, before.drag);
  }
}

}  // namespace
}  // namespace oil
