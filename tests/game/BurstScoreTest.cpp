// Points, praise words and the texts of a scoring burst.
#include <gtest/gtest.h>

#include <cmath>

#include "game/BurstScore.h"

namespace {

// Fixed numbers pin down how BurstScore rates a burst, without a scene or any running frames.
// Points take the amount by which size times combo exceeds the level, and the two text functions
// combine those points with sizes, chain length and praise.
TEST(BurstScore, PointsGrowWithThePowerOfTheTenthsAboveTheLevel) {
  // The larger rows fit the tenths raised to 1.6 and cut to a whole number: 1 is ten tenths, 39.8,
  // so 39. At or below the level one point remains.
  struct Case {
    float diff;
    int points;
  } cases[] = {{-1, 1}, {0, 1}, {0.01f, 1}, {0.4f, 9}, {0.5f, 13}, {1, 39}, {1.4f, 68}, {2, 120}};
  for (const Case& c : cases) EXPECT_EQ(BurstScore::Points(c.diff), c.points) << "diff " << c.diff;
}

// A threshold still belongs to the lower word: exactly 1.1 is "ok!" and the next float above it is
// "fine!".
TEST(BurstScore, PraiseWordsChangeJustAboveEachThreshold) {
  struct Case {
    float r;
    const char* word;
  } cases[] = {{1.01f, "ok!"},
               {1.1f, "ok!"},
               {std::nextafter(1.1f, 2.0f), "fine!"},
               {1.75f, "great!"},
               {2.0f, "miracle!"},
               {3.5f, "marvelous!"},
               {4.0f, "fabulous!"},
               {std::nextafter(4.0f, 5.0f), "god!"},
               {40.0f, "god!"}};
  for (const Case& c : cases) EXPECT_STREQ(BurstScore::PraiseWord(c.r), c.word) << "r " << c.r;
}

struct TextCase {
  const char* name;
  float size;
  int combo;
  const char* popup;
  const char* log;
};

class BurstTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(BurstTexts, AtLevelOnePointSix) {
  const TextCase& c = GetParam();
  EXPECT_EQ(BurstScore::PopupText(c.size, c.combo, 1.6f, "cm"), c.popup);
  EXPECT_EQ(BurstScore::LogLine(c.size, c.combo, 1.6f), c.log);
}

// ThirdLink counts 1.0 x 3 = 3.0, which is 1.4 above 1.6 and worth 68 points.
INSTANTIATE_TEST_SUITE_P(
    Cases, BurstTexts,
    ::testing::Values(TextCase{"Single", 2.0f, 1, "good!\n0.40cm\n+9p", "9p (+0.4cm) 2.0cm"},
                      TextCase{"ThirdLink", 1.0f, 3, "miracle!\n1.40cm\n3 combo +68p",
                               "68p (+1.4cm) 1.0cm x 3 = 3.0cm"},
                      TextCase{"ExactlyTheLevel", 1.6f, 1, "under\n+1", "1p (0.0cm) 1.6cm"},
                      TextCase{"UnderInAChain", 0.5f, 2, "under\n+1 x 2 COMBO",
                               "1p (-0.6cm) 0.5cm x 2 = 1.0cm"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
