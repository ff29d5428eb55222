// The automatic player's choices on small pools: which pair it merges, which drop it bursts,
// when it stirs and when it leaves the pool alone.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "demo/AutoPlayerChoice.h"

namespace {

using Kind = PoolMove::Kind;

PoolDrop Drop(float x, float z, float size, bool almighty = false) {
  return {{x, z}, size, size, almighty, false};
}

// A level-2 pool of 10 x 10 cm with its goal line at z = 5. `crowd` small drops lie in a row
// below the tap area: they fill the pool (so it is not thin) but can be neither tapped nor
// merged with each other.
PoolView Pool(std::vector<PoolDrop> drops, int crowd = AutoPlayerChoice::FEW_DROPS) {
  PoolView v;
  v.startLevel = 2;
  v.level = 2;
  v.limitDifferenceSize = 0.2f;
  v.limitCombineDistance = 0.2f;
  v.burstPossibleSize = 2;
  v.tapArea = {-5, -5, 10, 10};
  v.goalLine = 5;
  v.drops = std::move(drops);
  for (int i = 0; i < crowd; ++i) v.drops.push_back(Drop(-20 + 1.0f * i, -20, 0.3f));
  return v;
}

struct ChoiceCase {
  const char* name;
  PoolView view;
  Kind kind;
  int first, second;  // -1: not checked
};

std::vector<ChoiceCase> Cases() {
  std::vector<ChoiceCase> cases;
  // A 1.0 and a 1.05 side by side merge; the 1.6 beside the first is too big for it.
  cases.push_back({"MergesTwoNearlyEqualNeighbours",
                   Pool({Drop(0, 0, 1.0f), Drop(1.1f, 0, 1.05f), Drop(-1.6f, 0, 1.6f)}),
                   Kind::Merge, 0, 1});
  // 1.0 and 1.5 refuse each other: nothing worth a tap.
  cases.push_back({"LeavesDropsOfDifferentSizesAlone",
                   Pool({Drop(0, 0, 1.0f), Drop(1.35f, 0, 1.5f)}), Kind::Wait, -1, -1});
  // Of two pairs the one that makes the bigger drop.
  cases.push_back(
      {"PrefersThePairThatMakesTheBiggerDrop",
       Pool({Drop(-3, 0, 1.0f), Drop(-1.9f, 0, 1.0f), Drop(1, 0, 1.5f), Drop(2.6f, 0, 1.55f)}),
       Kind::Merge, 2, 3});
  // The red drop merges with any size: it goes into the big neighbour.
  cases.push_back({"MergesTheAlmightyDropIntoItsBiggestNeighbour",
                   Pool({Drop(0, 0, 0.5f, true), Drop(1.2f, 0, 1.9f), Drop(-0.85f, 0, 1.0f)}),
                   Kind::Merge, 0, 1});
  // Two big drops within a wave's reach: bursting one sets off the other.
  {
    PoolView v =
        Pool({Drop(0, 0, 2.4f), Drop(2.6f, 0, 2.4f), Drop(-3, 3, 1.0f), Drop(-1.9f, 3, 1.0f)});
    v.level = 2.6f;
    cases.push_back({"BurstsADropThatStartsAChain", v, Kind::Burst, 0, -1});
  }
  // A lone drop just past the start level is worth little: merging comes first.
  cases.push_back({"GrowsDropsBeforeBurstingAPoorOne",
                   Pool({Drop(0, 0, 2.2f), Drop(-3, 3, 1.0f), Drop(-1.9f, 3, 1.0f)}), Kind::Merge,
                   1, 2});
  // A drop of one and a half levels bursts at once.
  cases.push_back({"BurstsARipeDrop",
                   Pool({Drop(0, 0, 3.1f), Drop(-3, 3, 1.0f), Drop(-1.9f, 3, 1.0f)}), Kind::Burst,
                   0, -1});
  // A big drop about to drift past the goal line is burst before anything else.
  cases.push_back(
      {"RescuesABigDropAtTheGoalLine",
       Pool({Drop(3, 0, 3.1f), Drop(0, 4, 2.2f), Drop(-3, -3, 1.0f), Drop(-1.9f, -3, 1.0f)}),
       Kind::Burst, 1, -1});
  // A crowded pool with nothing to merge makes room with a poor burst.
  {
    PoolView v = Pool({Drop(0, 0, 2.1f)}, AutoPlayerChoice::CROWDED);
    v.level = 2.5f;
    cases.push_back({"MakesRoomInACrowdedPool", v, Kind::Burst, 0, -1});
  }
  // The same pool, not crowded: the poor drop waits to grow.
  {
    PoolView v = Pool({Drop(0, 0, 2.1f)});
    v.level = 2.5f;
    cases.push_back({"KeepsAPoorDropInAnUncrowdedPool", v, Kind::Wait, -1, -1});
  }
  // A thin pool gets new drops stirred in, even with a pair to merge.
  cases.push_back(
      {"StirsAThinPool", Pool({Drop(0, 0, 1.0f), Drop(1.1f, 0, 1.05f)}, 0), Kind::Stir, -1, -1});
  // While a chain runs the game ignores taps.
  {
    PoolView v = Pool({Drop(0, 0, 3.1f)});
    v.chainRunning = true;
    cases.push_back({"WaitsWhileAChainRuns", v, Kind::Wait, -1, -1});
  }
  // A pair under a button is left alone, and so is a ripe drop under it.
  {
    PoolView v = Pool({Drop(0, 0, 1.0f), Drop(1.1f, 0, 1.05f), Drop(3, 3, 3.1f)});
    v.keepOff = {{-1, -1, 3, 2}, {2, 2, 2, 2}};
    cases.push_back({"NeverTapsUnderAButton", v, Kind::Wait, -1, -1});
  }
  return cases;
}

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class AutoPlayerChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(AutoPlayerChoiceTest, Chooses) {
  const ChoiceCase& c = GetParam();
  PoolMove m = AutoPlayerChoice::Choose(c.view);
  ASSERT_EQ(m.kind, c.kind);
  if (c.first >= 0) {
    EXPECT_EQ(std::min(m.first, m.second < 0 ? m.first : m.second), c.first);
  }
  if (c.second >= 0) {
    EXPECT_EQ(std::max(m.first, m.second), c.second);
  }
  if (m.kind == Kind::Burst) {
    // Tapped at the centre, where the game finds that drop alone.
    EXPECT_EQ(AutoPlayerChoice::NearestTwo(c.view, m.point), std::pair(m.first, -1));
  } else if (m.kind == Kind::Merge) {
    auto [f, s] = AutoPlayerChoice::NearestTwo(c.view, m.point);
    EXPECT_EQ(std::min(f, s), std::min(m.first, m.second));
    EXPECT_EQ(std::max(f, s), std::max(m.first, m.second));
  } else if (m.kind == Kind::Stir) {
    // Starts in open water, so that the press is no tap on a drop.
    EXPECT_EQ(AutoPlayerChoice::NearestTwo(c.view, m.point).first, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Pools, AutoPlayerChoiceTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ChoiceCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(AutoPlayerChoice, FindsTheTappedDropsAsTheGameDoes) {
  PoolView v = Pool({Drop(0, 0, 1), Drop(1.2f, 0, 1), Drop(0.6f, 0.7f, 0.2f)}, 0);
  // Between the first two: both edges 0.1 away, the small one 0.82 - 0.1 = 0.72 away.
  EXPECT_EQ(AutoPlayerChoice::NearestTwo(v, {0.6f, 0}), std::pair(0, 1));
  // Far from every edge: nothing.
  EXPECT_EQ(AutoPlayerChoice::NearestTwo(v, {4, 4}), std::pair(-1, -1));
  // Inside one drop, the other's edge too far: that drop alone.
  EXPECT_EQ(AutoPlayerChoice::NearestTwo(v, {-0.2f, 0}), std::pair(0, -1));
}

TEST(AutoPlayerChoice, AChainFollowsTheWavesFromDropToDrop) {
  // Each wave reaches about 0.7 of its drop's size beyond its centre: 0 sets off 1, 1 sets
  // off 2, which 0's wave alone would not reach; 3 is too small to be set off.
  PoolView v =
      Pool({Drop(0, 0, 2.4f), Drop(2.6f, 0, 2.4f), Drop(5.2f, 0, 2.4f), Drop(0, 2.0f, 1.0f)}, 0);
  EXPECT_EQ(AutoPlayerChoice::Chain(v, 0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(AutoPlayerChoice::Chain(v, 2), (std::vector<int>{2, 1, 0}));
  v.level = 2.4f;
  // 2.4 - 2.4 scores 1; 4.8 - 2.4 and 7.2 - 2.4 score (24)^1.6 and (48)^1.6.
  EXPECT_EQ(AutoPlayerChoice::ChainPoints(v, {0, 1, 2}),
            1 + static_cast<int>(std::pow(24.0f, 1.6f)) + static_cast<int>(std::pow(48.0f, 1.6f)));
}

}  // namespace
