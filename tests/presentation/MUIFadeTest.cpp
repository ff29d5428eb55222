// Full-screen fades and flashes, one overlay pass at a time.
#include <gtest/gtest.h>

#include "presentation/MUI.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class MUIFade : public ::testing::Test {
 protected:
  void SetUp() override {
    MUI::IsFade = false;
    MUI::IsFlash = false;
  }
  // Passes until the flash stops (at most `limit`), counting the cycles that ended.
  static int FlashCycles(float dt, int limit, int stopAfterPasses = -1) {
    int cycles = 0;
    for (int pass = 0; pass < limit && MUI::IsFlash; ++pass) {
      if (pass == stopAfterPasses) MUI::FlashStop();
      float before = MUI::flashCount;
      MUI::AdvanceFlash(dt);
      if (MUI::flashCount < before) ++cycles;
    }
    return cycles;
  }
};

TEST_F(MUIFade, FadeOutStaysCoveredUntilTheNextFade) {
  MUI::FadeOut(0.5f, oil::Color(0.2f, 0.3f, 0.4f, 1));
  std::optional<oil::Color> tint;
  for (int pass = 0; pass < 600; ++pass) tint = MUI::AdvanceFade(kDt);
  ASSERT_TRUE(tint);
  EXPECT_TRUE(MUI::IsFade);
  EXPECT_EQ(tint->a, 1);
  EXPECT_EQ(tint->r, 0.2f);

  MUI::FadeIn(0.5f, oil::Color::black());
  tint = MUI::AdvanceFade(kDt);
  ASSERT_TRUE(tint);
  EXPECT_LT(tint->a, 1);
}

TEST_F(MUIFade, FadeInClearsAndIsDrawnOnTheClosingPass) {
  MUI::FadeIn(0.1f, oil::Color::white());
  int passes = 0;
  std::optional<oil::Color> last;
  while (auto tint = MUI::AdvanceFade(0.05f)) {
    last = tint;
    ++passes;
    ASSERT_LT(passes, 10);
  }
  EXPECT_EQ(passes, 2);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->a, 0);
  EXPECT_FALSE(MUI::IsFade);
}

TEST_F(MUIFade, ZeroDurationCompletesOnTheFirstPass) {
  for (float dt : {kDt, 0.0f}) {
    MUI::FadeIn(0, oil::Color::white());
    auto tint = MUI::AdvanceFade(dt);
    ASSERT_TRUE(tint) << dt;
    EXPECT_EQ(tint->a, 0) << dt;
    EXPECT_FALSE(MUI::IsFade) << dt;
    MUI::FadeOut(0, oil::Color::white());
    tint = MUI::AdvanceFade(dt);
    ASSERT_TRUE(tint);
    EXPECT_EQ(tint->a, 1) << dt;
  }
}

TEST_F(MUIFade, FadeAlphaScalesWithTheColourAlphaButFlashAlphaDoesNot) {
  MUI::FadeOut(1, oil::Color(1, 1, 1, 0.5f));
  auto fade = MUI::AdvanceFade(0.5f);
  ASSERT_TRUE(fade);
  EXPECT_FLOAT_EQ(fade->a, 0.25f);

  MUI::FlashStart(1, oil::Color(1, 0, 0, 0.2f), 1);
  auto flash = MUI::AdvanceFlash(0.5f);
  ASSERT_TRUE(flash);
  EXPECT_FLOAT_EQ(flash->a, 0.5f);
  flash = MUI::AdvanceFlash(1.0f);  // at 1.5 of the cycle: on the way back down
  EXPECT_FLOAT_EQ(flash->a, 0.5f);
  EXPECT_EQ(flash->r, 1);
}

struct FlashCase {
  int turn;
  int cycles;
};

TEST_F(MUIFade, FlashRunsItsTurns) {
  // 0 and 1 both flash once.
  for (FlashCase c : {FlashCase{0, 1}, FlashCase{1, 1}, FlashCase{3, 3}}) {
    MUI::FlashStart(2, oil::Color::white(), c.turn);
    EXPECT_EQ(FlashCycles(kDt, 10000), c.cycles) << "turn " << c.turn;
    EXPECT_FALSE(MUI::IsFlash);
  }
}

TEST_F(MUIFade, EndlessFlashFinishesTheRunningCycleAfterStop) {
  // Passes of a quarter second at speed 2: four passes a cycle.
  MUI::FlashStart(2, oil::Color::white());
  EXPECT_EQ(FlashCycles(0.25f, 40), 10);
  EXPECT_TRUE(MUI::IsFlash);
  // Stopped in the middle of the second cycle: that cycle still completes, then it ends.
  MUI::FlashStart(2, oil::Color::white());
  EXPECT_EQ(FlashCycles(0.25f, 1000, 6), 2);
  EXPECT_FALSE(MUI::IsFlash);
}

TEST_F(MUIFade, FlashDrawsOnTheClosingPass) {
  MUI::FlashStart(1, oil::Color::white(), 1);
  EXPECT_TRUE(MUI::AdvanceFlash(1.5f));
  auto last = MUI::AdvanceFlash(0.6f);  // passes 2: the cycle ends here
  ASSERT_TRUE(last);
  EXPECT_FALSE(MUI::IsFlash);
  EXPECT_NEAR(last->a, 0.1f, 1e-5f);
  EXPECT_FALSE(MUI::AdvanceFlash(kDt));
}

}  // namespace
