// The play field laid out again once the screen has settled at a new size.
#include <gtest/gtest.h>

#include <memory>

#include "GameTestWorld.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace oil::test {
namespace {

class Relayout : public ::testing::Test {
 protected:
  void SetUp() override {
    TestWorldOptions o;
    o.width = 1080;
    o.height = 1920;
    o.dpi = 432;
    world_ = std::make_unique<GameTestWorld>(o);
    world_->RunFrames(GameTestWorld::kWarmUpFrames + 1);
  }
  // What the engine does when a window settles at a new size.
  void ScreenSettlesAt(int w, int h, float dpi, const Rect* safe) {
    Screen::SetSize(w, h, safe);
    Screen::dpi = dpi;
    ++Screen::sizeVersion;
    world_->RunFrames(1);
  }
  // The title hides the walls and the goal line; the game keeps them at hand.
  static Transform& LeftWall() { return Game::objWallLeft->transform(); }
  static Transform& GoalLine() { return Game::objGoalLine->transform(); }

  std::unique_ptr<GameTestWorld> world_;
};

TEST_F(Relayout, ASmallerWindowOfTheSameScreenKeepsTheCentimetres) {
  Vector3 leftWall = LeftWall().position();
  float goalZ = GoalLine().position().z;
  float size = Camera::main()->orthographicSize;
  float maxOil = Game::maxOilSize, start = Game::startLevel, clear = Game::clearLevel;

  // Half the pixels at half the density: the same screen, zoomed out.
  ScreenSettlesAt(540, 960, 216, nullptr);

  EXPECT_EQ(world_->game().laidOutScreen, Screen::sizeVersion);
  EXPECT_FLOAT_EQ(MUI::dpi, 216);
  EXPECT_NEAR(Camera::main()->orthographicSize, size, 1e-4f);
  EXPECT_NEAR(LeftWall().position().x, leftWall.x, 1e-4f);
  EXPECT_NEAR(GoalLine().position().z, goalZ, 1e-4f);
  EXPECT_NEAR(Game::maxOilSize, maxOil, 1e-4f);
  EXPECT_FLOAT_EQ(Game::startLevel, start);
  EXPECT_FLOAT_EQ(Game::clearLevel, clear);
}

TEST_F(Relayout, TheWallsFollowANewSafeArea) {
  float leftWall = LeftWall().position().x;
  float goalZ = GoalLine().position().z;
  Rect notch{60, 0, 960, 1800};  // pixels from the bottom left
  ScreenSettlesAt(1080, 1920, 432, &notch);

  EXPECT_FLOAT_EQ(MUI::safeAreaViewport.x, 60.0f / 1080);
  EXPECT_GT(LeftWall().position().x, leftWall + 0.1f);
  EXPECT_LT(GoalLine().position().z, goalZ - 0.1f);
}

TEST_F(Relayout, NoSettledChangeNoNewLayout) {
  GoalLine().SetPosition({0, 1.2f, 0});  // a mark the layout would overwrite
  world_->RunFrames(3);
  EXPECT_EQ(GoalLine().position().z, 0);
}

}  // namespace
}  // namespace oil::test
