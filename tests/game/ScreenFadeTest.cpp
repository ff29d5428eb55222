// Fades and flashes reach the screen over the laid-out pool.
#include <gtest/gtest.h>

#include <cmath>

#include "GameTestWorld.h"

namespace oil::test {
namespace {

Color Centre(TestWorld& world) {
  auto shot = world.engine().ReadScreen();
  EXPECT_TRUE(shot.ok());
  return shot.ok() ? (*shot)->GetPixel(240, 400) : Color::clear();
}

TEST(ScreenFade, StartsCoveredInWhiteAndTheTitleUncoversThePool) {
  TestWorldOptions quarterSecondFrames;
  quarterSecondFrames.fixedDt = 0.25f;
  GameTestWorld world(quarterSecondFrames);
  world.RunFrames(1);
  EXPECT_EQ(Centre(world), Color::white());
  // The title's three-second fade has ended.
  world.RunFrames(GameTestWorld::kWarmUpFrames + 13);
  EXPECT_FALSE(MUI::IsFade);
  Color pool = Centre(world);
  EXPECT_LT(pool.r, 0.9f);
  EXPECT_GT(pool.g, pool.r) << "water is teal";
}

// One fade from white: the title only ever uncovers, through the logo's entrance and the
// flash of its sound, and is clear from three seconds on.
TEST(ScreenFade, TheTitleFadesInOnceWithoutAWhiteFlash) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames);
  float before = 2;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    world.RunFrames(1);
    float white = MUI::IsFade ? 1 - MUI::fadeCount : 0;
    ASSERT_LE(white, before) << "covered again at frame " << frame;
    before = white;
    if (frame >= 3 * 60 + 1) EXPECT_FALSE(MUI::IsFade) << "frame " << frame;
  }
}

TEST(ScreenFade, FadeOutCoversTheScreenInItsColourAndStays) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames);
  MUI::FadeOut(0, Color(0, 0, 1, 1));
  world.RunFrames(30);
  EXPECT_EQ(Centre(world), Color(0, 0, 1, 1));
}

TEST(ScreenFade, FlashIsDrawnOverTheFade) {
  GameTestWorld world;
  world.RunFrames(GameTestWorld::kWarmUpFrames);
  MUI::FadeOut(0, Color(0, 0, 1, 1));
  // At 60 per second one frame of 1/60 s brings the flash to its peak.
  MUI::FlashStart(60, Color(1, 0, 0, 1), 1);
  world.RunFrames(1);
  auto shot = world.engine().ReadScreen();
  ASSERT_TRUE(shot.ok());
  // The flash picture is opaque at the border and clear in the middle (blending in 8 bits may
  // leave a step of rounding).
  auto near = [](Color a, Color b) {
    return std::fabs(a.r - b.r) <= 2 / 255.0f && std::fabs(a.g - b.g) <= 2 / 255.0f &&
           std::fabs(a.b - b.b) <= 2 / 255.0f;
  };
  EXPECT_TRUE(near((*shot)->GetPixel(1, 400), Color(1, 0, 0, 1)));
  EXPECT_TRUE(near((*shot)->GetPixel(240, 400), Color(0, 0, 1, 1)));
}

}  // namespace
}  // namespace oil::test
