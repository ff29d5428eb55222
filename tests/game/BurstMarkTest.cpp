// The burst mark: a cue besides the pink tint that shows exactly while a tap would burst a
// drop, switched on the pause screen and kept in the settings store.
#include <gtest/gtest.h>

#include <string>

#include "PoolTestWorld.h"
#include "TitleTestWorld.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Toggle.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace oil::test {
namespace {

// These tests place drops of chosen sizes in a test world, run frames and read the mark through
// MarkOf and MarkShown. The mark is a child object of its drop, so it is looked up by name each
// time instead of being kept in a field. Its visibility is compared only after a frame has run,
// because the mark is brought up to date by the running game. The last two tests go through the
// title and pause screens to tie the static option to its stored value and its two toggles.
GameObject* MarkOf(Oil& drop) {
  Transform* mark = drop.transform().Find("BurstMark");
  return mark ? &mark->gameObject() : nullptr;
}

// A missing mark, an inactive parent and a disabled renderer all count as not shown.
bool MarkShown(Oil& drop) {
  GameObject* mark = MarkOf(drop);
  return mark && mark->activeInHierarchy() && mark->GetComponent<Renderer>()->enabled();
}

TEST(BurstMark, EveryDropCarriesItHiddenAndDrawnInItsOwnColours) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* drop = world.Place(1.0f, 0, 0);
  GameObject* mark = MarkOf(*drop);
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->activeSelf());
  const Material* material = mark->GetComponent<Renderer>()->activeMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_NE(material->mainTexture, nullptr);
}

// One drop and the option it meets. The smallest difference, 0.001 below startLevel, must still
// hide the mark, while 0 must show it, so the limit itself belongs to the shown side.
struct SizeCase {
  const char* name;
  float belowStartLevel;  // the drop's size is startLevel minus this
  int16_t type;
  bool option;
  bool shown;
};

class BurstMarkSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BurstMarkSize, ShowsExactlyAtBurstSize) {
  const SizeCase& c = GetParam();
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::flagBurstMark = c.option;
  // Subtracting turns a negative value into a larger drop: -2 gives startLevel + 2. startLevel is
  // read only after the world has been built.
  Oil* drop = world.Place(Game::startLevel - c.belowStartLevel, 0, 0, c.type);
  world.RunFrames(1);
  EXPECT_EQ(MarkShown(*drop), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BurstMarkSize,
    ::testing::Values(SizeCase{"JustBelow", 0.001f, Oil::TYPE_NORMAL, true, false},
                      SizeCase{"Small", 0.5f, Oil::TYPE_NORMAL, true, false},
                      SizeCase{"AtBurstSize", 0, Oil::TYPE_NORMAL, true, true},
                      SizeCase{"Above", -2, Oil::TYPE_NORMAL, true, true},
                      SizeCase{"OptionOff", -2, Oil::TYPE_NORMAL, false, false},
                      SizeCase{"AlmightyNeverBursts", -2, Oil::TYPE_ALMIGHTY, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(BurstMark, ComesWhileGrowingAndGoesWhenTheDropShrinksMergesOrBursts) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::flagBurstMark = true;
  // The drop starts 0.3 below the limit with its target 0.3 above it, so the first check can tell
  // the current size from the target.
  Oil* growing = world.PlaceGrowing(Game::startLevel - 0.3f, Game::startLevel + 0.3f, -3, 0);
  world.RunFrames(1);
  EXPECT_FALSE(MarkShown(*growing)) << "the target alone does not count";
  while (growing->size() < Game::startLevel) {
    ASSERT_FALSE(MarkShown(*growing));
    world.RunFrames(1);
  }
  // The loop stops as soon as the size reaches startLevel, without checking the mark in that
  // frame. One more frame lets the mark follow the new size.
  world.RunFrames(1);
  EXPECT_TRUE(MarkShown(*growing));

  growing->transform().SetLocalScale(DropGrowth::Scale(Game::startLevel - 0.05f));
  // The default size comes down with the scale, so the drop is not left with a larger size to grow
  // back to.
  growing->defaultScale = growing->size();
  world.RunFrames(1);
  EXPECT_FALSE(MarkShown(*growing)) << "shrunk below burst size";

  Oil* glider = world.Place(Game::startLevel + 1, 3, 0);
  Oil* target = world.Place(Game::startLevel + 1, 3, 4);
  world.RunFrames(1);
  ASSERT_TRUE(MarkShown(*glider));
  glider->Combine(&target->gameObject());
  world.RunFrames(1);
  EXPECT_FALSE(MarkShown(*glider)) << "merging drops cannot be tapped";
  EXPECT_FALSE(MarkShown(*target));

  Oil* big = world.Place(Game::startLevel + 1, 0, -4);
  world.RunFrames(1);
  // A weak handle turns false when its object is destroyed; a plain pointer could not be tested
  // after the burst.
  Ref<GameObject> mark(MarkOf(*big));
  big->Burst(false, false);
  world.RunFrames(1);
  EXPECT_FALSE(mark) << "the mark goes with its drop";
}

// Needs the pause canvas to exist and to hold a toggle of this name.
bool IsOn(const char* toggle) {
  return MyObject::GetChildFromAll(Game::canvasPause->gameObject(), toggle)
      ->GetComponent<Toggle>()
      ->isOn();
}

// From the title into a new game and on to its pause screen, as a player does it.
void NewGameToPause(TitleTestWorld& world) {
  world.StartNewGame();
  world.game().countSpawn = -1000;
  world.OpenPause();
}

TEST(BurstMark, IsOffWithoutAStoredChoiceAndComesBackFromTheStore) {
  {
    TitleTestWorld world;
    EXPECT_FALSE(Game::flagBurstMark);
  }
  // The callback writes the stored choice while the world is being set up, so the flag is already
  // true before the test runs a frame.
  TitleTestWorld world([] { SettingsStore::SetInt("BurstMark", 1); });
  EXPECT_TRUE(Game::flagBurstMark);
  NewGameToPause(world);
  EXPECT_TRUE(Game::flagBurstMark) << "an option, not part of the game that starts anew";
  EXPECT_TRUE(IsOn("Toggle_BurstMarkOn"));
  EXPECT_FALSE(IsOn("Toggle_BurstMarkOff"));
}

TEST(BurstMark, ThePauseSwitchShowsStoresAndAppliesItAtOnce) {
  TitleTestWorld world;
  NewGameToPause(world);
  Oil* big = world.game()
                 .OilGenerate(Oil::TYPE_NORMAL, Game::startLevel + 1, Game::startLevel + 1)
                 ->GetComponent<Oil>();
  world.RunFrames(1);
  EXPECT_TRUE(IsOn("Toggle_BurstMarkOff"));
  EXPECT_FALSE(MarkShown(*big));

  world.Tap("Toggle_BurstMarkOn");
  EXPECT_TRUE(IsOn("Toggle_BurstMarkOn"));
  EXPECT_TRUE(Game::flagBurstMark);
  // The fallback differs from the expected value here and after switching off, so a key that was
  // never written fails the check.
  EXPECT_EQ(SettingsStore::GetInt("BurstMark", 0), 1);
  world.RunFrames(1);
  EXPECT_TRUE(MarkShown(*big)) << "applied while the pause screen is still up";

  world.Tap("Toggle_BurstMarkOff");
  EXPECT_FALSE(Game::flagBurstMark);
  EXPECT_EQ(SettingsStore::GetInt("BurstMark", 1), 0);
  world.RunFrames(1);
  EXPECT_FALSE(MarkShown(*big));
}

}  // namespace
}  // namespace oil::test
