// The play field laid out in real centimetres for the physical screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GameTestWorld.h"
#include "platform/render/Camera.h"

namespace oil::test {
namespace {

struct ScreenCase {
  const char* name;
  int width, height;
  float dpi;
  Rect safe;  // pixels from the bottom left
};

class LayoutOnScreens : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    const ScreenCase& c = GetParam();
    TestWorldOptions o;
    o.width = c.width;
    o.height = c.height;
    o.dpi = c.dpi;
    o.safeArea = c.safe;
    world_ = std::make_unique<GameTestWorld>(o);
    world_->RunFrames(GameTestWorld::kWarmUpFrames);
  }
  // World x or z of a screen pixel after the layout.
  Vector3 World(float px, float py) { return Camera::main()->ScreenToWorldPoint({px, py, 0}); }
  // The title hides the walls and the goal line; the game keeps them at hand.
  Transform& Object(const char* name) {
    for (const auto& part :
         {Game::objWallLeft, Game::objWallRight, Game::objWallBottom, Game::objGoalLine})
      if (part && part->name == name) return part->transform();
    return world_->scene().Find(name)->transform();
  }

  std::unique_ptr<GameTestWorld> world_;
};

float Diagonal(const ScreenCase& c) {
  return std::sqrt(static_cast<float>(c.width * c.width + c.height * c.height)) / c.dpi;
}

TEST_P(LayoutOnScreens, SizesComeFromTheFullScreenInCentimetres) {
  const ScreenCase& c = GetParam();
  float widthCm = static_cast<float>(c.width) / c.dpi * 2.54f;
  EXPECT_NEAR(Game::screenArea.width, widthCm, 1e-4f);
  EXPECT_NEAR(Game::screenArea.height,
              widthCm * static_cast<float>(c.height) / static_cast<float>(c.width), 1e-3f);
  EXPECT_NEAR(Game::viewportPerCm, 1 / widthCm, 1e-6f);

  // The wall width follows the diagonal below eight inches.
  float inches = Diagonal(c);
  if (inches < 8) EXPECT_NEAR(Game::wallWidth, inches / 16, 1e-5f);
  else EXPECT_EQ(Game::wallWidth, Game::DEFAULT_WALL_WIDTH);

  // Drop sizes are fixed fractions of the full screen width, notch or not.
  float s = Game::screenArea.width;
  EXPECT_FLOAT_EQ(Game::minSpawnOilSize, s / 12);
  EXPECT_FLOAT_EQ(Game::maxSpawnOilSize, s * 3 / 12);
  EXPECT_FLOAT_EQ(Game::almightyOilSize, s / 12);
  EXPECT_FLOAT_EQ(Game::burstPossibleSize, s * 3 / 12);
  EXPECT_FLOAT_EQ(Game::limitCombineDistance, s * 0.3f / 12);
  EXPECT_FLOAT_EQ(Game::limitDifferenceSize, s * 0.2f / 12);
  // The start level is the largest spawn size rounded up to a tenth; the clear level lies a
  // sixth of the way to the largest drop, rounded down.
  EXPECT_GT(Game::startLevel, Game::maxSpawnOilSize);
  EXPECT_LE(Game::startLevel, Game::maxSpawnOilSize + 0.1f + 1e-5f);
  EXPECT_LE(Game::clearLevel, Game::startLevel + (Game::maxOilSize - Game::startLevel) / 6);
  EXPECT_GT(Game::clearLevel, Game::startLevel + (Game::maxOilSize - Game::startLevel) / 6 - 0.1f);
}

TEST_P(LayoutOnScreens, PoolSitsInsideTheSafeArea) {
  const ScreenCase& c = GetParam();
  Vector3 safeMin = World(c.safe.xMin(), c.safe.yMin()),
          safeMax = World(c.safe.xMax(), c.safe.yMax());
  float ww = Game::wallWidth;
  Transform& left = Object("WallLeft");
  Transform& right = Object("WallRight");
  Transform& bottom = Object("WallBottom");
  Transform& goal = Object("GoalLine");
  // Inner faces wallWidth inside the safe edges.
  EXPECT_NEAR(left.position().x + left.localScale().x / 2, safeMin.x + ww, 1e-4f);
  EXPECT_NEAR(right.position().x - right.localScale().x / 2, safeMax.x - ww, 1e-4f);
  EXPECT_NEAR(bottom.position().z + bottom.localScale().x / 2, safeMin.z + ww, 1e-4f);
  // The bottom wall and the goal line span the pool between the side walls.
  float pool = safeMax.x - safeMin.x - 2 * ww;
  EXPECT_NEAR(bottom.localScale().z, pool, 1e-4f);
  EXPECT_NEAR(goal.localScale().x, pool, 1e-4f);
  EXPECT_NEAR(goal.position().z, safeMax.z - 0.15f * (safeMax.z - safeMin.z), 1e-4f);
  EXPECT_LT(goal.position().z + goal.localScale().z / 2, safeMax.z);
  // Side walls reach from below the bottom wall's face to beyond the goal line.
  EXPECT_LT(left.position().z - left.localScale().z / 2, safeMin.z + ww);
  EXPECT_GT(left.position().z + left.localScale().z / 2, goal.position().z);
  EXPECT_EQ(left.position().z, right.position().z);

  // Spawning fills the lower pool, stirring all of it up to the goal line.
  float goalZ = goal.position().z;
  EXPECT_NEAR(Game::maxOilSize, pool, 1e-4f);
  EXPECT_NEAR(Game::rectSpawn.x, -pool / 2, 1e-4f);
  EXPECT_NEAR(Game::rectSpawn.y, safeMin.z + Game::wallWidth, 1e-4f);
  EXPECT_NEAR(Game::rectSpawn.width, pool, 1e-4f);
  EXPECT_NEAR(Game::rectSpawn.height, 0.6f * pool, 1e-4f);
  EXPECT_EQ(Game::rectStir.y, Game::rectSpawn.y);
  EXPECT_NEAR(Game::rectStir.yMax(), goalZ, 1e-4f);

  // The level ruler at the top left of the safe area.
  EXPECT_FLOAT_EQ(Game::posRuler.x, c.safe.xMin() / static_cast<float>(c.width));
  EXPECT_FLOAT_EQ(Game::posRuler.y, c.safe.yMax() / static_cast<float>(c.height) * 0.96f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutOnScreens,
    ::testing::Values(ScreenCase{"Phone", 1080, 1920, 432, {0, 0, 1080, 1920}},
                      ScreenCase{"SmallPhone", 720, 1280, 320, {0, 0, 720, 1280}},
                      ScreenCase{"TabletOfEightInches", 1536, 2048, 320, {0, 0, 1536, 2048}},
                      ScreenCase{"LargeTablet", 1600, 2560, 240, {0, 0, 1600, 2560}},
                      ScreenCase{"Notch", 1080, 1920, 432, {0, 60, 1080, 1740}},
                      ScreenCase{"NotchAndRoundedCorners", 1080, 2340, 400, {40, 70, 1000, 2150}}),
    [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

// A 1080 x 1920 phone at 432 pixels per inch, the whole screen safe, laid out; the record
// keeps the layout while the world lives.
std::unique_ptr<GameTestWorld> LayOutFiveInchPhone() {
  TestWorldOptions o;
  o.width = 1080;
  o.height = 1920;
  o.dpi = 432;
  auto world = std::make_unique<GameTestWorld>(o);
  world->RunFrames(GameTestWorld::kWarmUpFrames);
  return world;
}

TEST(Layout, PhoneOfFiveInchesMatchesTheWorkedExample) {
  auto world = LayOutFiveInchPhone();
  EXPECT_NEAR(Game::screenArea.width, 6.35f, 1e-4f);
  EXPECT_NEAR(Game::wallWidth, 0.3187f, 1e-4f);
  EXPECT_NEAR(Game::maxOilSize, 5.7126f, 1e-4f);
  EXPECT_NEAR(Game::minSpawnOilSize, 0.5292f, 1e-4f);
  EXPECT_NEAR(Game::maxSpawnOilSize, 1.5875f, 1e-5f);
  EXPECT_NEAR(Game::limitCombineDistance, 0.1588f, 1e-4f);
  EXPECT_NEAR(Game::limitDifferenceSize, 0.1058f, 1e-4f);
  EXPECT_FLOAT_EQ(Game::startLevel, 1.6f);
  EXPECT_FLOAT_EQ(Game::clearLevel, 2.2f);
  EXPECT_NEAR(Game::viewportPerCm, 0.1575f, 1e-4f);
}

TEST(Layout, LogsItsValuesAsInfoInOrder) {
  Log::StartRecording();
  auto world = LayOutFiveInchPhone();
  Log::StopRecording();
  const char* expected[] = {"PosLR(",
                            "Spawn Oil Size   = ",
                            "Combine Distance = ",
                            "Max Oil Size     = ",
                            "Start Level      = ",
                            "Centi Viewport   = "};
  size_t next = 0;
  for (const LogLine& line : Log::Recorded())
    if (line.level == LogLevel::Info && next < std::size(expected) &&
        line.text.rfind(expected[next], 0) == 0)
      ++next;
  EXPECT_EQ(next, std::size(expected));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Max Oil Size     = 5.712"));
}

struct RoundingCase {
  float value, expected;
};

TEST(Layout, StartLevelRoundsUpWithTheFloatRemainder) {
  for (RoundingCase c :
       {RoundingCase{1.5f, 1.5f}, RoundingCase{1.6f, 1.7f}, RoundingCase{1.55f, 1.6f},
        RoundingCase{1.5875f, 1.6f}, RoundingCase{1.51f, 1.6f}})
    EXPECT_FLOAT_EQ(Game::RoundUpToTenth(c.value), c.expected) << c.value;
}

TEST(Layout, ClearLevelRoundsDownWithTheFloatRemainder) {
  for (RoundingCase c : {RoundingCase{2.3f, 2.2f}, RoundingCase{2.2f, 2.2f},
                         RoundingCase{2.2854f, 2.2f}, RoundingCase{2.39f, 2.3f}})
    EXPECT_FLOAT_EQ(Game::RoundDownToTenth(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace oil::test
