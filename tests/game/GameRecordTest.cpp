// ResetRecord gives back the record that static initialisation gives a fresh program.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StateDump.h"

namespace {

// The scene is empty, so the dump depends on the static record alone and two dumps can be compared
// as a whole.
oil::Json RecordNow() {
  oil::Scene empty;
  return oil::StateDump::Make(empty)["Game"];
}

// The record before any test of this program has run.
class StartUpRecord : public ::testing::Environment {
 public:
  // Environments are set up before the first test, while the statics still hold their initial
  // values.
  void SetUp() override { record = RecordNow(); }
  inline static oil::Json record;
};
// Registered during static initialisation; the test framework takes ownership of the object.
const auto* const startUp = ::testing::AddGlobalTestEnvironment(new StartUpRecord);

TEST(GameRecordTest, ResetRecordRestoresEveryValueOfAFreshProgram) {
  ASSERT_TRUE(StartUpRecord::record.is_object());
  Game::scene = Game::SCENE::PAUSE;
  Game::level = 7.5f;
  Game::score = 900;
  Game::startLevel = 1.7f;
  Game::wallWidth = 0.2f;
  Game::flgHint[4] = true;
  Game::nowHint = Game::Hint::COMBO;
  Game::clearMessage = "Cleared";
  Game::rectStir = {1, 2, 3, 4};
  Game::PfOil = oil::Template::FromJson({{"name", "Ball"}}, "test").value();
  Game::PfTexLevel[1] = std::make_shared<oil::Texture>(2, 2);
  // Without this check, a dump blind to the changes would let the test pass even if ResetRecord
  // did nothing.
  ASSERT_NE(RecordNow(), StartUpRecord::record);

  Game::ResetRecord();
  EXPECT_EQ(RecordNow(), StartUpRecord::record);
  EXPECT_EQ(Game::PfOil, nullptr);
  EXPECT_EQ(Game::PfTexLevel[1], nullptr);
}

}  // namespace
