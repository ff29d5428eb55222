// One drop on its own: growth, hit points, tints, the pause and the edges of the field.
#include <gtest/gtest.h>

#include <cmath>

#include "PoolTestWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace oil::test {
namespace {

// The Renderer is used without a null check, so the drop must carry one.
Color ColourOf(Oil& drop) { return drop.gameObject().GetComponent<Renderer>()->material().color(); }

// The drop starts at 0.1 with a target of 1.0. Each frame may only enlarge it, and the last step
// must land exactly on the target, not near it.
TEST(Drop, GrowsTowardsItsTargetAndSnapsOntoItOnceTheGapIsSmall) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* drop = world.PlaceGrowing(0.1f, 1.0f, 0, 0);
  float before = 0.1f;
  int frames = 0;
  // The comparison is exact because the loop should end only when the drop has been set onto its
  // target. The 600 frames are just a bound: a drop that never arrives falls out of the loop and
  // fails the check after it.
  while (drop->size() != 1.0f && frames < 600) {
    world.RunFrames(1);
    ++frames;
    ASSERT_GE(drop->size(), before) << "shrank at frame " << frames;
    if (drop->size() != 1.0f) {
      // A gap of ENLARGE_SPEED or less must not be left standing at the end of a frame, since that
      // is where the snap takes over.
      ASSERT_GT(1.0f - drop->size(), Oil::ENLARGE_SPEED) << "did not snap";
    }
    before = drop->size();
  }
  ASSERT_EQ(drop->size(), 1.0f);
  EXPECT_FLOAT_EQ(drop->gameObject().GetComponent<Rigidbody>()->mass, 1.0f);
  // Thirty more frames show that growth has really stopped and the size does not creep past the
  // target.
  world.RunFrames(30);
  EXPECT_EQ(drop->size(), 1.0f);
  EXPECT_EQ(drop->transform().localScale().z, 1.0f);
}

TEST(Drop, IsDrawnUprightFromItsKeptPictureWhateverItsSpin) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* drop = world.Place(1.0f, 0, 0);
  auto* mesh = drop->gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(mesh->ignoreRotation) << "lit from a fixed light, the picture must not turn";
  EXPECT_TRUE(mesh->cachePicture);
}

// One frame is enough because the check reads the target, defaultScale, and not the size, which
// would need many frames to come near the limit.
TEST(Drop, ATargetAboveTheLargestSizeIsCutFirst) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* drop = world.PlaceGrowing(1.0f, 100.0f, 0, 0);
  world.RunFrames(1);
  EXPECT_EQ(drop->defaultScale, Game::maxOilSize);
}

// `big` picks startLevel as the size instead of 1.0, and `lost` is how many hit points one Vibrate
// call must take.
struct HitPointCase {
  const char* name;
  bool big;
  int16_t type;
  int lost;
};

class HitPoints : public ::testing::TestWithParam<HitPointCase> {};

// The big drop sits exactly at startLevel, so the bound itself already counts as big. Whatever the
// kind, the shake must start: countVib goes to 0 and vibLevel to a third of the size.
TEST_P(HitPoints, OnlySmallNormalDropsLoseThemWhenShaken) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* drop = world.Place(GetParam().big ? Game::startLevel : 1.0f, 0, 0, GetParam().type);
  int hp = drop->hp;
  drop->Vibrate(false);
  EXPECT_EQ(drop->hp, hp - GetParam().lost);
  EXPECT_EQ(drop->countVib, 0);
  EXPECT_FLOAT_EQ(drop->vibLevel, drop->size() / 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitPoints,
                         ::testing::Values(HitPointCase{"SmallNormal", false, Oil::TYPE_NORMAL, 1},
                                           HitPointCase{"BigNormal", true, Oil::TYPE_NORMAL, 0},
                                           HitPointCase{"SmallAlmighty", false, Oil::TYPE_ALMIGHTY,
                                                        0}),
                         [](const auto& p) { return std::string(p.param.name); });

// Size 1.5 gives a vibLevel of 1.5 / 3 = 0.5, which fixes how long the wobble lasts.
TEST(Drop, AWobbleShiversAlongThePoolAndEndsRoundAgain) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* drop = world.Place(1.5f, 0, 0);
  drop->Vibrate(false);
  world.RunFrames(3);
  EXPECT_NE(drop->transform().localScale().y, drop->size());
  world.RunFrames(40);  // vibLevel 0.5 runs out in half a second
  EXPECT_LT(drop->countVib, 0);
  // A negative countVib marks the end of the wobble. One more frame passes before the scale is
  // compared exactly with the size.
  world.RunFrames(1);
  EXPECT_EQ(drop->transform().localScale().y, drop->size());
}

// The fade is sampled at frame 30, about halfway, and again at frame 65, just past its end. By
// then countCol is negative and the colour equals colorExtra exactly.
TEST(Drop, ADropBigEnoughToBurstTurnsPinkOverOneSecond) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* big = world.Place(Game::startLevel, -1.5f, 0);
  Oil* red = world.Place(Game::startLevel, 1.5f, 0, Oil::TYPE_ALMIGHTY);
  EXPECT_TRUE(big->IsExtra);
  EXPECT_FALSE(red->IsExtra) << "almighty drops keep their red";
  world.RunFrames(30);
  Color half = ColourOf(*big);
  EXPECT_GT(half.g, big->colorExtra.g) << "the fade ended early";
  world.RunFrames(35);
  EXPECT_LT(big->countCol, 0);
  EXPECT_EQ(ColourOf(*big), big->colorExtra);
  EXPECT_EQ(ColourOf(*red), Oil::ALMIGHTY_COLOR);
}

// The growing drop gets one frame before the pause, so it is held in mid-growth. The second drop
// is already at its target size, so the goal line alone could change it.
TEST(Drop, WhilePausedItNeitherGrowsNorBurstsAtTheGoalLine) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* growing = world.PlaceGrowing(0.5f, 1.0f, 0, 0);
  world.RunFrames(1);
  Game::IsPause = true;
  float size = growing->size();
  float goal = Game::objGoalLine->transform().position().z;
  Oil* beyond = world.PlaceGrowing(1.0f, 1.0f, 0, goal + 1.5f);
  world.RunFrames(10);
  Game::IsPause = false;
  EXPECT_EQ(growing->size(), size);
  EXPECT_FALSE(beyond->IsBurst);
}

struct GoalLineCase {
  const char* name;
  Game::SCENE scene;
  bool bursts;
};

class BeyondTheGoalLine : public ::testing::TestWithParam<GoalLineCase> {};

TEST_P(BeyondTheGoalLine, ADropBurstsInAGameButStaysOnTheTitle) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::scene = GetParam().scene;
  world.HoldBackSpawns();
  float goal = Game::objGoalLine->transform().position().z;
  // A Ref turns false once its drop is destroyed, so the burst can be read from it afterwards. A
  // plain pointer would be left dangling.
  Ref<Oil> drop(world.PlaceGrowing(1.0f, 1.0f, 0, goal + 0.6f));
  world.RunFrames(2);
  EXPECT_EQ(!drop, GetParam().bursts);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BeyondTheGoalLine,
                         ::testing::Values(GoalLineCase{"Play", Game::SCENE::PLAY, true},
                                           GoalLineCase{"Title", Game::SCENE::TITLE, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Drop, ADropPastTheSideOfTheScreenIsRemoved) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  // Beyond the left wall's box too, so that no physics step pushes it back in first.
  Ref<Oil> outside(world.PlaceGrowing(1.0f, 1.0f, Game::screenArea.xMin() - 4.5f, 0));
  // The control: the same drop 1.5 inside the edge must survive the same two frames.
  Ref<Oil> inside(world.PlaceGrowing(1.0f, 1.0f, Game::screenArea.xMin() + 1.5f, 0));
  world.RunFrames(2);
  EXPECT_FALSE(outside);
  EXPECT_TRUE(inside);
}

}  // namespace
}  // namespace oil::test
