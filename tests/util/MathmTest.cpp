/*
 * Checks the plane geometry, screen position, card dealing, index sorting and level table
 * functions of Mathm, mostly from tables of inputs and expected results. The screen position tests
 * share a fixture, because those functions read the global screen size and the active scene. The
 * dealing tests seed the global random generator where they look at drawn values, and the sorting
 * tests with strings fix the culture first, since both would otherwise depend on outside state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/CultureScope.h"
#include "util/Mathm.h"

namespace {

using oil::Vector2;

// The expected values equal 270 minus atan2(dy, dx) in degrees: for (1, 1) that is 270 - 45 = 225.
// The range therefore runs from 90 up towards 450, not from 0 to 360, and callers must not assume
// a wrapped angle.
TEST(MathmTest, GetAngleReadsLikeACompass) {
  struct Case {
    Vector2 from, to;
    float degrees;
  };
  for (const Case& c : {
           Case{{0, 0}, {1, 0}, 270}, Case{{0, 0}, {0, 1}, 180}, Case{{0, 0}, {-1, 0}, 90},
           Case{{0, 0}, {0, -1}, 360}, Case{{0, 0}, {1, 1}, 225}, Case{{0, 0}, {1, -1}, 315},
           Case{{5, 5}, {5, 8}, 180},  // only the direction counts
           Case{{2, 2}, {2, 2}, 270},  // no direction: atan2(0, 0) is 0
       }) {
    EXPECT_NEAR(Mathm::GetAngle(c.from, c.to), c.degrees, 1e-3f)
        << c.to.x - c.from.x << "," << c.to.y - c.from.y;
  }
  // Just below the left-pointing direction the reading approaches 450 without wrapping.
  EXPECT_NEAR(Mathm::GetAngle({0, 0}, {-1, -1e-6f}), 450, 1e-3f);
}

// The side is the sign of the cross product of b - a and c - a. For a line along +x and the point
// (0, 1) it is 1 * 1 - 0 * 0 = 1, so 1 means left of the direction from a to b.
TEST(MathmTest, CheckPointLine) {
  struct Case {
    Vector2 a, b, c;
    int side;
  };
  for (const Case& c : {
           Case{{0, 0}, {1, 0}, {0, 1}, 1}, Case{{0, 0}, {1, 0}, {0, -1}, -1},
           Case{{0, 0}, {1, 0}, {2, 0}, 0}, Case{{0, 0}, {1, 0}, {-5, 0}, 0},
           Case{{1, 0}, {0, 0}, {0, 1}, -1},  // reversed direction flips the side
           Case{{0, 0}, {0, 0}, {3, 4}, 0},   // a degenerate line has everything on it
       }) {
    EXPECT_EQ(Mathm::CheckPointLine(c.a, c.b, c.c), c.side)
        << c.c.x << "," << c.c.y << " against " << c.b.x << "," << c.b.y;
  }
}

// v1 and v2 are the second end points of the segments, not directions. Touching counts as
// crossing, but collinear segments do not cross even where they overlap.
TEST(MathmTest, CheckCrossingOver) {
  struct Case {
    Vector2 p1, v1, p2, v2;
    bool crosses;
  };
  for (const Case& c : {
           Case{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
           Case{{0, 0}, {1, 0}, {2, 0}, {3, 0}, false},   // collinear, apart
           Case{{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},   // collinear, overlapping
           Case{{0, 0}, {2, 0}, {1, 0}, {1, 1}, true},    // touching
           Case{{0, 0}, {2, 0}, {2, 0}, {3, 1}, true},    // sharing an endpoint
           Case{{0, 0}, {2, 0}, {3, -1}, {3, 1}, false},  // the line crosses, the segment not
           Case{{0, 0}, {1, 1}, {0, 1}, {1, 2}, false},   // parallel
       }) {
    EXPECT_EQ(Mathm::CheckCrossingOver(c.p1, c.v1, c.p2, c.v2), c.crosses)
        << c.p2.x << "," << c.p2.y << "-" << c.v2.x << "," << c.v2.y;
    // The answer must not depend on which segment is given first.
    EXPECT_EQ(Mathm::CheckCrossingOver(c.p2, c.v2, c.p1, c.v1), c.crosses) << "swapped";
  }
}

TEST(MathmTest, GetCrossPoint) {
  EXPECT_EQ(Mathm::GetCrossPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), Vector2(1, 1));
  // Lines, not segments: the point may lie beyond both.
  EXPECT_EQ(Mathm::GetCrossPoint({0, 0}, {1, 0}, {5, 1}, {5, 2}), Vector2(5, 0));
  // The lines y = 1 and x = 2.
  EXPECT_EQ(Mathm::GetCrossPoint({1, 1}, {3, 1}, {2, -4}, {2, 7}), Vector2(2, 1));

  // Parallel lines have no common point, and the result says so by being infinite or NaN in both
  // coordinates. A caller has to test for that before using it.
  Vector2 parallel = Mathm::GetCrossPoint({0, 0}, {1, 1}, {0, 1}, {1, 2});
  EXPECT_FALSE(std::isfinite(parallel.x));
  EXPECT_FALSE(std::isfinite(parallel.y));
}

// Sets up a 600 by 1000 screen and an empty active scene; each test adds the camera it needs.
class GuiPosTest : public testing::Test {
 protected:
  void SetUp() override {
    oil::Screen::SetSize(600, 1000, nullptr);
    oil::Scene::SetActive(&scene);
  }
  // Screen and the active scene are global. The scene pointer is cleared here because the scene
  // member dies with the fixture and would leave it dangling.
  void TearDown() override {
    oil::Scene::SetActive(nullptr);
    oil::Screen::SetSize(480, 800, nullptr);
  }
  oil::Camera* AddMainCamera(oil::Rect viewport) {
    oil::GameObject* object = scene.CreateObject("Main Camera");
    // The tag is what makes this the main camera; a camera without it is passed over.
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<oil::Camera>();
    camera->rect = viewport;
    return camera;
  }
  oil::Scene scene;
};

TEST_F(GuiPosTest, FullScreenCameraGivesOffsetFromCentre) {
  AddMainCamera({0, 0, 1, 1});
  EXPECT_EQ(Mathm::GetNewGuiPos({0.5f, 0.5f}), Vector2(0, 0));
  EXPECT_EQ(Mathm::GetNewGuiPos({1, 1}), Vector2(300, 500));
  // x is 0 * 600 - 300 = -300 and y is 0.25 * 1000 - 500 = -250.
  EXPECT_EQ(Mathm::GetNewGuiPos({0, 0.25f}), Vector2(-300, -250));
  EXPECT_EQ(Mathm::GetNewGuiPos({1.5f, -0.5f}), Vector2(600, -1000));  // beyond the screen
}

TEST_F(GuiPosTest, FollowsTheMainCamerasViewport) {
  AddMainCamera({0.5f, 0, 0.5f, 1});  // the right half of the screen
  // The values are the screen pixel less half of the viewport's own size, not half of the screen.
  // The viewport starts at pixel 300 and is 300 wide, so x is 300 + 0.5 * 300 - 150 = 300.
  EXPECT_EQ(Mathm::GetNewGuiPos({0.5f, 0.5f}), Vector2(300, 0));
  EXPECT_EQ(Mathm::GetNewGuiPos({1, 1}), Vector2(450, 500));
}

TEST_F(GuiPosTest, WithoutMainCameraUsesTheWholeScreen) {
  scene.CreateObject("Other")->AddComponent<oil::Camera>();  // untagged: not the main camera
  EXPECT_EQ(Mathm::GetNewGuiPos({0.75f, 0}), Vector2(150, -500));
}

// Five cards from a range of five values must use each value once, so every sorted deal is 1 to 5.
// Twenty rounds from one seed try different orders repeatably.
TEST(MathmTest, GetRandomCardDealsAPermutation) {
  oil::Random::InitState(7);
  for (int round = 0; round < 20; ++round) {
    auto deal = Mathm::GetRandomCard(1, 5, 5);
    ASSERT_TRUE(deal.ok()) << deal.error();
    std::vector<int> sorted = *deal;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  }
}

TEST(MathmTest, GetRandomCardPartialDealsAreDistinctAndInRange) {
  oil::Random::InitState(11);
  auto deal = Mathm::GetRandomCard(-3, 6, 4);
  ASSERT_TRUE(deal.ok()) << deal.error();
  ASSERT_EQ(deal->size(), 4u);
  std::vector<int> sorted = *deal;
  // Sorting brings equal values together for adjacent_find and puts the extremes at the ends for
  // the range checks.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_GE(sorted.front(), -3);
  EXPECT_LE(sorted.back(), 6);
}

TEST(MathmTest, GetRandomCardShufflesWithTheSeed) {
  oil::Random::InitState(3);
  auto first = Mathm::GetRandomCard(0, 19, 20);
  // Dealing advances the generator, so it is seeded again to repeat the first deal.
  oil::Random::InitState(3);
  auto again = Mathm::GetRandomCard(0, 19, 20);
  ASSERT_TRUE(first.ok() && again.ok());
  EXPECT_EQ(*first, *again);
  std::vector<int> identity(20);
  std::iota(identity.begin(), identity.end(), 0);
  // Without this check, a function that dealt the range in order would pass the comparison above.
  EXPECT_NE(*first, identity);
}

TEST(MathmTest, GetRandomCardEdges) {
  auto single = Mathm::GetRandomCard(3, 3, 1);
  ASSERT_TRUE(single.ok());
  EXPECT_EQ(*single, std::vector<int>{3});

  // A count of zero or less is an empty deal, not an error, and this holds even for a reversed
  // range.
  for (int num : {0, -2}) {
    auto none = Mathm::GetRandomCard(1, 5, num);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->empty());
  }
  auto reversedButEmpty = Mathm::GetRandomCard(5, 1, 0);
  ASSERT_TRUE(reversedButEmpty.ok());
  EXPECT_TRUE(reversedButEmpty->empty());

  auto tooMany = Mathm::GetRandomCard(1, 5, 6);
  ASSERT_FALSE(tooMany.ok());
  EXPECT_NE(tooMany.error().find("6"), std::string::npos);
  EXPECT_FALSE(Mathm::GetRandomCard(5, 1, 1).ok());
  // The full int range has 2^32 values, a count that does not fit in an int, and it must be
  // refused even for a single card.
  constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  EXPECT_FALSE(Mathm::GetRandomCard(lo, hi, 1).ok());
}

// Each result lists indexes into the input, in sorted order. For 3, 1, 2, 1 ascending gives 1, 3,
// 2, 0. Descending gives 0, 2, 1, 3 and not the reverse of that, because the equal values at 1 and
// 3 keep their list order both ways.
TEST(MathmTest, SortOrdersAreStableIndexLists) {
  CultureScope culture("C");
  std::vector<int> ints{3, 1, 2, 1};
  EXPECT_EQ(Mathm::SortAscending(ints), (std::vector<int>{1, 3, 2, 0}));
  EXPECT_EQ(Mathm::SortDecending(ints), (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(ints, (std::vector<int>{3, 1, 2, 1}));  // the list is not changed

  std::vector<float> floats{0.5f, -1.0f, 0.5f, 2.25f};
  EXPECT_EQ(Mathm::SortAscending(floats), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_EQ(Mathm::SortDecending(floats), (std::vector<int>{3, 0, 2, 1}));

  std::vector<std::string> strings{"b", "", "a", "b", "ab"};
  EXPECT_EQ(Mathm::SortAscending(strings), (std::vector<int>{1, 2, 4, 0, 3}));
  EXPECT_EQ(Mathm::SortDecending(strings), (std::vector<int>{0, 3, 4, 2, 1}));

  EXPECT_TRUE(Mathm::SortAscending(std::vector<int>{}).empty());
  EXPECT_EQ(Mathm::SortDecending(std::vector<int>{4}), std::vector<int>{0});
}

struct StringOrderCase {
  const char* culture;
  std::vector<std::string> list;
  std::vector<int> ascending;
};

// Even "C" is not byte order here: "á" comes between "a" and "b", and "b" before "B". In the en_US
// case "Äpfel" precedes "apple" because the third letter decides before the accent does.
TEST(MathmTest, StringsSortInTheCulturesOrder) {
  for (const StringOrderCase& c : {
           StringOrderCase{"C", {"b", "", "B", "á", "a", ""}, {1, 5, 4, 3, 0, 2}},
           StringOrderCase{"en_US", {"Zebra", "apple", "Äpfel", "apple"}, {2, 1, 3, 0}},
           StringOrderCase{
               "de_DE", {"über", "Ufer", "Uber", "", "Masse", "Maße"}, {3, 4, 5, 2, 0, 1}},
           StringOrderCase{"ja_JP", {"カメ", "あい", "アイ", "abc"}, {3, 1, 2, 0}},
           StringOrderCase{"fr_FR", {"élan", "Élan", "elle", "cote", "côte"}, {3, 4, 0, 1, 2}},
       }) {
    CultureScope culture(c.culture);
    EXPECT_EQ(Mathm::SortAscending(c.list), c.ascending) << c.culture;
    // Descending is the mirror, except that equal strings keep their order in the list.
    std::vector<int> descending = Mathm::SortDecending(c.list);
    // The loop below uses these entries as indexes in pairs, so a wrong count has to end the test
    // first.
    ASSERT_EQ(descending.size(), c.list.size());
    for (size_t i = 0; i + 1 < descending.size(); ++i) {
      const std::string& a = c.list[descending[i]];
      const std::string& b = c.list[descending[i + 1]];
      // Equal neighbours must have rising indexes; others must compare strictly greater in the
      // current culture.
      if (a == b) EXPECT_LT(descending[i], descending[i + 1]) << c.culture;
      else EXPECT_GT(oil::Culture::Current().Compare(a, b), 0) << c.culture;
    }
  }
}

// Comparisons with NaN are false, so NaN has no proper place in an order. The test fixes only that
// no index is lost or doubled, not where NaN ends up.
TEST(MathmTest, SortWithNaNStillListsEveryIndexOnce) {
  float nan = std::numeric_limits<float>::quiet_NaN();
  for (const auto& list : {std::vector<float>{nan, 2, 1}, std::vector<float>{2, nan, 1}}) {
    for (auto order : {Mathm::SortAscending(list), Mathm::SortDecending(list)}) {
      std::sort(order.begin(), order.end());
      EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    }
  }
}

// The first entry is 1. At entry i, addPts is added if trmStep is not 0 and divides i, then the
// sum is multiplied by rateRest if trmRest is not 0 and divides i, and the result is held within
// min and max. The running value keeps its fraction while the table stores whole numbers: with +5
// and *0.3, (1 + 5) * 0.3 = 1.8 is stored as 1, and (1.8 + 5) * 0.3 = 2.04 as 2.
TEST(MathmTest, MakeLevelTableInt) {
  struct Case {
    int size, min, max, addPts, trmStep, trmRest;
    float rateRest;
    std::vector<int> expected;
  };
  for (const Case& c : {
           Case{5, 1, 100, 10, 1, 0, 1.0f, {1, 11, 21, 31, 41}},
           Case{5, 1, 25, 10, 1, 0, 1.0f, {1, 11, 21, 25, 25}},
           Case{5, 1, 100, 10, 1, 2, 0.5f, {1, 11, 10, 20, 15}},
           Case{5, 1, 100, 10, 2, 0, 1.0f, {1, 1, 11, 11, 21}},
           Case{4, 1, 100, 10, -1, -1, 2.0f, {1, 22, 64, 100}},
           Case{3, 1, 100, 10, 0, 0, 2.0f, {1, 1, 1}},     // both terms off
           Case{3, 50, 100, 10, 0, 0, 1.0f, {1, 50, 50}},  // the start ignores min
           Case{3, 1, 100, 5, 1, 1, 0.3f, {1, 1, 2}},      // 1.8 is stored as 1
           Case{0, 1, 100, 10, 1, 0, 1.0f, {}},
           Case{-3, 1, 100, 10, 1, 0, 1.0f, {}},
       }) {
    EXPECT_EQ(
        Mathm::MakeLevelTable(c.size, c.min, c.max, c.addPts, c.trmStep, c.trmRest, c.rateRest),
        c.expected)
        << c.size << " " << c.min << ".." << c.max << " +" << c.addPts << " /" << c.trmStep << " *"
        << c.rateRest << " /" << c.trmRest;
  }
}

// The same rules without truncation: (11 + 10) * 0.5 = 10.5, then 20.5, then (20.5 + 10) * 0.5 =
// 15.25. In the second table 1.75 + 0.75 = 2.5 is cut to the maximum of 2.
TEST(MathmTest, MakeLevelTableFloatKeepsFractions) {
  EXPECT_EQ(Mathm::MakeLevelTable(5, 1.0f, 100.0f, 10.0f, 1, 2, 0.5f),
            (std::vector<float>{1, 11, 10.5f, 20.5f, 15.25f}));
  EXPECT_EQ(Mathm::MakeLevelTable(4, 0.0f, 2.0f, 0.75f, 1, 0, 1.0f),
            (std::vector<float>{1, 1.75f, 2, 2}));
}

}  // namespace
