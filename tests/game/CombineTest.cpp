// Taps on the pool: merges, refusals, shakes and the start of a burst chain.
#include <gtest/gtest.h>

#include <cmath>

#include "PoolTestWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "services/Sound.h"

namespace oil::test {
namespace {

int CountType(PoolTestWorld& world, int16_t type) {
  int n = 0;
  for (Oil* d : world.Drops()) n += d->type == type ? 1 : 0;
  return n;
}

TEST(Combine, ATapOutOfReachOfEveryEdgeDoesNothing) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* a = world.Place(1.0f, -1.0f, 0);
  Oil* b = world.Place(1.0f, 1.0f, 0);
  // The tap at the centre is 0.5 from both edges, farther than limitCombineDistance.
  ASSERT_LT(Game::limitCombineDistance, 0.5f);
  world.Tap(0, 0);
  EXPECT_EQ(world.Drops().size(), 2u);
  for (Oil* d : {a, b}) {
    EXPECT_FALSE(d->IsCombine);
    EXPECT_LT(d->countVib, 0) << "a drop out of reach shook";
    EXPECT_FLOAT_EQ(d->defaultScale, 1.0f);
    EXPECT_FALSE(d->sound[Oil::SOUND_BUBBLE]->isPlaying());
  }
  EXPECT_FALSE(Sound::Check(Game::SE::CANTCOMBINE));
}

TEST(Combine, TwoEqualDropsMergeIntoTheAreaOfBothWithOneAlmightyDrop) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* first = world.Place(1.0f, -0.55f, 0);
  Oil* second = world.Place(1.0f, 0.55f, 0);
  world.Tap(-0.02f, 0);  // nearer the first drop's edge
  EXPECT_NEAR(first->defaultScale, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(second->defaultScale, std::sqrt(2.0f), 1e-5f);
  EXPECT_EQ(CountType(world, Oil::TYPE_ALMIGHTY), 1);
  EXPECT_TRUE(first->sound[Oil::SOUND_COMBINE]->isPlaying());
  EXPECT_TRUE(Sound::Check(Game::SE::BUBBLE_ALMIGHTY));
  // Of two equal drops the second glides into the first, which no longer collides with it.
  EXPECT_GE(second->count, 0);
  EXPECT_EQ(second->targetObj.Get(), &first->gameObject());
  EXPECT_TRUE(first->IsCombine);
  EXPECT_TRUE(Physics::GetIgnoreCollision(*first->gameObject().GetComponent<SphereCollider>(),
                                          *second->gameObject().GetComponent<SphereCollider>()));

  Ref<Oil> mover(second);
  world.HoldBackSpawns();  // the merge restarted the timed spawn's wait
  world.RunFrames(70);     // the glide lasts a second; the target then grows to the merged size
  EXPECT_FALSE(mover) << "the gliding drop was not absorbed";
  EXPECT_FALSE(first->IsCombine);
  world.RunFrames(120);
  EXPECT_NEAR(first->size(), std::sqrt(2.0f), 1e-5f);
  EXPECT_EQ(CountType(world, Oil::TYPE_NORMAL), 1);
}

struct PairCase {
  const char* name;
  float size1;
  int16_t type1;
  float size2;
  int16_t type2;
  bool merges;
};

class TwoDrops : public ::testing::TestWithParam<PairCase> {};

// 1.0 and 1.5 are further apart than limitDifferenceSize (about 0.106 on this screen).
TEST_P(TwoDrops, RefuseWhenTooDifferentUnlessOneIsAlmighty) {
  const PairCase& c = GetParam();
  PoolTestWorld world{PoolTestWorld::Empty{}};
  ASSERT_NEAR(Game::limitDifferenceSize, 0.1058f, 1e-3f);
  Oil* first = world.Place(c.size1, -0.1f - c.size1 / 2, 0, c.type1);
  Oil* second = world.Place(c.size2, 0.1f + c.size2 / 2, 0, c.type2);
  world.Tap(-0.05f, 0);
  float merged = std::sqrt(c.size1 * c.size1 + c.size2 * c.size2);
  if (c.merges) {
    EXPECT_NEAR(first->defaultScale, merged, 1e-5f);
    EXPECT_TRUE(first->IsCombine && second->IsCombine);
    EXPECT_FALSE(Sound::Check(Game::SE::CANTCOMBINE));
    bool almighty = c.type1 == Oil::TYPE_ALMIGHTY || c.type2 == Oil::TYPE_ALMIGHTY;
    EXPECT_EQ(world.Drops().size(), almighty ? 2u : 3u)
        << "only a merge of two normal drops makes a new one";
  } else {
    EXPECT_FLOAT_EQ(first->defaultScale, c.size1);
    EXPECT_FLOAT_EQ(second->defaultScale, c.size2);
    EXPECT_FALSE(first->IsCombine || second->IsCombine);
    EXPECT_GE(first->countVib, 0);
    EXPECT_GE(second->countVib, 0);
    EXPECT_TRUE(first->sound[Oil::SOUND_BUBBLE]->isPlaying());
    EXPECT_FALSE(second->sound[Oil::SOUND_BUBBLE]->isPlaying()) << "only the first drop sounds";
    EXPECT_TRUE(Sound::Check(Game::SE::CANTCOMBINE));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TwoDrops,
    ::testing::Values(
        PairCase{"NormalPair", 1.0f, Oil::TYPE_NORMAL, 1.5f, Oil::TYPE_NORMAL, false},
        PairCase{"FirstAlmighty", 1.0f, Oil::TYPE_ALMIGHTY, 1.5f, Oil::TYPE_NORMAL, true},
        PairCase{"SecondAlmighty", 1.0f, Oil::TYPE_NORMAL, 1.5f, Oil::TYPE_ALMIGHTY, true},
        PairCase{"JustWithinReach", 1.0f, Oil::TYPE_NORMAL, 1.1f, Oil::TYPE_NORMAL, true}),
    [](const auto& p) { return std::string(p.param.name); });

// A drop still growing towards 1.0 merges with a drop of 1.05 by its target size.
TEST(Combine, AGrowingDropMergesByItsTargetSize) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* growing = world.PlaceGrowing(0.6f, 1.0f, -0.4f, 0);
  // The drop would grow within a frame; it is held at 0.6 by starting it just now.
  Oil* other = world.Place(1.05f, 0.1f + 1.05f / 2, 0);
  growing->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
  world.Tap(-0.05f, 0);
  EXPECT_TRUE(growing->IsCombine);
  EXPECT_TRUE(other->IsCombine);
  EXPECT_FALSE(Sound::Check(Game::SE::CANTCOMBINE));
}

TEST(Combine, ARimTapOnABigDropOnlyShakesIt) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  float big = Game::startLevel + 0.5f;
  Oil* drop = world.Place(big, 0, 0);
  world.Tap(0.3f * big, 0);  // farther than 15 % of its size from the centre
  EXPECT_FALSE(drop->IsBurst);
  EXPECT_FALSE(Game::NowBurst);
  EXPECT_GE(drop->countVib, 0);
  EXPECT_EQ(world.Drops().size(), 1u);
}

TEST(Combine, ACentreTapOnABigDropStartsABurstChainThatBlocksFurtherTaps) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  float big = Game::startLevel + 0.5f;
  Oil* drop = world.Place(big, 0, 0);
  Oil* a = world.Place(1.0f, -1.75f, -3);
  Oil* b = world.Place(1.0f, -0.65f, -3);
  world.Script(
      "f1 press world 0.05 0\nf2 release world 0.05 0\nf3 press world -1.2 -3\nf4 release world "
      "-1.2 -3");
  Ref<Oil> tapped(drop);
  world.RunFrames(1);
  EXPECT_FALSE(tapped) << "the big drop did not burst";
  EXPECT_TRUE(Game::NowBurst);
  EXPECT_EQ(Game::combo, 1);
  world.RunFrames(3);
  EXPECT_FALSE(a->IsCombine || b->IsCombine) << "a tap during the chain merged";
}

// Small drops lose a hit point on every tap and burst on the tap that brings them to 0.
TEST(Combine, ASmallDropBurstsOnTheTapThatEmptiesItsHitPoints) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* drop = world.Place(1.0f, 0, 0);
  int hp = drop->hp;
  ASSERT_GE(hp, 10);
  ASSERT_LE(hp, 19);
  for (int tap = 1; tap < hp; ++tap) {
    world.Tap(0.2f, 0);
    ASSERT_EQ(drop->hp, hp - tap);
    ASSERT_FALSE(drop->IsBurst) << "burst early, tap " << tap;
  }
  world.Tap(0.2f, 0);
  EXPECT_TRUE(world.Drops().empty());
  EXPECT_EQ(Game::hintDamageCount, 10 - hp)
      << "every tap on a small drop counts towards the damage hint";
}

}  // namespace
}  // namespace oil::test
