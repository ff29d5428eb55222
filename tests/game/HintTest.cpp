// Hints in a real game: each shows once when its situation first arises in play, freezes the
// pool for at least five seconds, is saved, and the two closing hints follow the last one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PoolTestWorld.h"
#include "game/Indicator.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/Signboard.h"
#include "util/MyObject.h"

namespace oil::test {
namespace {

using Hint = Game::Hint;
constexpr int HINT_COUNT = static_cast<int>(Hint::MAX);
constexpr int FIVE_SECONDS = 300;  // frames at 60 per second

bool Shown(Hint h) { return Game::flgHint[static_cast<size_t>(h)]; }
bool Showing(Hint h) { return Game::scene == Game::SCENE::HINT && Game::nowHint == h; }

struct HintWorld : PoolTestWorld {
  HintWorld() : PoolTestWorld(Empty{}) { HintsToCome(); }

  // A tap on open water, where no drop lies.
  void TapWater() { Tap(0, -6); }
  // Waits out the five seconds, taps, and lets the tap's lock on the pool run out.
  void Dismiss() {
    RunFrames(FIVE_SECONDS + 5);
    TapWater();
    RunFrames(20);
  }
  // An empty pool again, so that the next situation starts afresh.
  void ClearPool() {
    for (Oil* d : Drops()) scene().Destroy(&d->gameObject());
    RunFrames(1);
  }
  Signboard& Balloon() { return *Game::scrSignboard[1]; }
  float BalloonViewportY() {
    return Camera::main()->ScreenToViewportPoint(Balloon().transform().position()).y;
  }
};

// Each situation at a height z of the pool; a scoring one lands its points after its hint.
struct Situation {
  const char* name;
  Hint hint;
  std::function<void(HintWorld&, float z)> happen;
  bool scores = false;
};

const Situation kSituations[] = {
    {"Banish", Hint::BANISH,
     [](HintWorld& w, float) {
       float goal = Game::objGoalLine->transform().position().z;
       w.PlaceGrowing(1, 1, 0, goal + 0.6f);
       w.RunFrames(2);
     }},
    {"Burst", Hint::BURST,
     [](HintWorld& w, float z) {
       w.Place(Game::startLevel, 0, z);
       w.RunFrames(70);  // a second of turning pink
     }},
    {"RedBubble", Hint::RED_BUBBLE,
     [](HintWorld& w, float z) {
       w.PlaceGrowing(0.05f, Game::almightyOilSize, 0, z, Oil::TYPE_ALMIGHTY);
       w.RunFrames(120);  // growing until it snaps onto its size
     }},
    {"DifferentSize", Hint::DIFFERENT_SIZE,
     [](HintWorld& w, float z) {
       w.Place(1.0f, -0.6f, z);
       w.Place(1.5f, 0.85f, z);
       w.Tap(-0.05f, z);
     }},
    {"Damage", Hint::DAMAGE,
     [](HintWorld& w, float z) {
       Game::hintDamageCount = 0;  // ten taps on small drops have gone before
       w.Place(1.0f, 0, z);
       w.Tap(0.2f, z);
     }},
    {"Combo", Hint::COMBO,
     [](HintWorld& w, float z) {
       Game::recordSize = 99;  // no new record: its screen would come before the hint
       w.Place(Game::startLevel + 0.5f, 0, z);
       w.Tap(0.05f, z);
       w.RunFrames(90);
     },
     true},
};

TEST(Hint, EachShowsOnceInPlayAndIsSaved) {
  for (const Situation& s : kSituations) {
    SCOPED_TRACE(s.name);
    HintWorld world;
    s.happen(world, -3);
    ASSERT_TRUE(Showing(s.hint)) << "scene " << static_cast<int>(Game::scene);
    EXPECT_TRUE(Game::IsPause) << "the pool is frozen";
    EXPECT_TRUE(Game::scrSignboard[1]->gameObject().activeSelf());
    EXPECT_TRUE(Sound::Check(Sound::SE::TIPS));
    Game::SaveData();
    std::string key = "Hint " + std::to_string(static_cast<int>(s.hint));
    EXPECT_EQ(SettingsStore::GetInt(key, 0), 1);

    world.Dismiss();
    if (s.scores) {
      ASSERT_TRUE(Showing(Hint::POINT)) << "the points landed during the hint";
      world.Dismiss();
    }
    ASSERT_EQ(Game::scene, Game::SCENE::PLAY);
    EXPECT_FALSE(Game::IsPause);
    EXPECT_FALSE(Game::scrSignboard[1]->gameObject().activeSelf()) << "the balloon is put away";
    world.ClearPool();
    s.happen(world, 0);
    EXPECT_EQ(Game::scene, Game::SCENE::PLAY) << "the second time shows nothing";
    for (int i = 0; i < HINT_COUNT; ++i)
      EXPECT_EQ(Game::flgHint[i],
                i == static_cast<int>(s.hint) || (s.scores && i == static_cast<int>(Hint::POINT)))
          << i;
  }
}

TEST(Hint, NoneShowsOutsidePlayNorIsItUsedUp) {
  struct Case {
    const char* name;
    Game::SCENE scene;
    bool dialog;
  } cases[] = {
      {"Title", Game::SCENE::TITLE, false},   {"Pause", Game::SCENE::PAUSE, false},
      {"Help", Game::SCENE::HELP, false},     {"Level", Game::SCENE::LEVEL, false},
      {"Record", Game::SCENE::RECORD, false}, {"DialogOverPlay", Game::SCENE::PLAY, true},
  };
  HintWorld world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::scene = c.scene;
    MUI::IsDialog = c.dialog;
    EXPECT_FALSE(Game::ToHint(Hint::BURST, {0, 0.5f, 0}));
    EXPECT_EQ(Game::scene, c.scene);
    EXPECT_FALSE(Shown(Hint::BURST));
  }
  MUI::IsDialog = false;
  Game::scene = Game::SCENE::PLAY;
}

TEST(Hint, ADropBanishedWhilePausedLeavesItsHintForTheNextOneInPlay) {
  HintWorld world;
  Game::scene = Game::SCENE::PAUSE;
  float goal = Game::objGoalLine->transform().position().z;
  Ref<Oil> first(world.PlaceGrowing(1, 1, -1, goal + 0.6f));
  world.RunFrames(2);
  ASSERT_FALSE(first) << "the drop burst at the goal line";
  EXPECT_EQ(Game::scene, Game::SCENE::PAUSE);
  EXPECT_FALSE(Shown(Hint::BANISH));

  Game::scene = Game::SCENE::PLAY;
  world.PlaceGrowing(1, 1, 1, goal + 0.6f);
  world.RunFrames(2);
  EXPECT_TRUE(Showing(Hint::BANISH));
  EXPECT_NEAR(world.BalloonViewportY(), 0.25f, 1e-4f) << "below the goal line at the top";
}

TEST(Hint, NoTapDismissesItInItsFirstFiveSeconds) {
  HintWorld world;
  kSituations[1].happen(world, -3);
  ASSERT_TRUE(Showing(Hint::BURST));
  for (int tap = 0; tap < 28; ++tap) {
    world.TapWater();
    world.RunFrames(8);
    ASSERT_TRUE(Showing(Hint::BURST))
        << "dismissed by tap " << tap << " at " << Game::sceneCount << " s";
    ASSERT_FALSE(Game::indicatorTap->gameObject().activeSelf()) << "no tap marker yet";
  }
  world.RunFrames(FIVE_SECONDS - 28 * 10 + 5);
  EXPECT_GT(Game::sceneCount, 5);
  EXPECT_TRUE(Game::indicatorTap->gameObject().activeSelf()) << "the marker asks for a tap";
  world.TapWater();
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  EXPECT_FALSE(Game::indicatorTap->gameObject().activeSelf());
  EXPECT_GT(Game::touchLock, 0) << "the dismissing tap neither stirs nor merges";
  EXPECT_TRUE(Sound::Check(Sound::SE::CLICK));
}

// Declining hints for a new game counts every hint as shown; runs with --hints off show none
// and use none up.
TEST(Hint, AfterDecliningOrWithHintsOffNoneEverShows) {
  struct Case {
    const char* name;
    bool declined;
    bool showHints;
  } cases[] = {{"Declined", true, true}, {"HintsOff", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HintWorld world;
    if (c.declined) Game::InitHint(true);
    Application::showHints = c.showHints;
    for (const Situation& s : kSituations) {
      s.happen(world, -3);
      EXPECT_EQ(Game::scene, Game::SCENE::PLAY) << s.name;
      world.ClearPool();
    }
    for (Hint closing : {Hint::HELP, Hint::PAUSE, Hint::POINT})
      EXPECT_FALSE(Game::ToHint(closing, {0, 0.5f, 0}));
    EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
    for (int i = 0; i < HINT_COUNT; ++i) EXPECT_EQ(Game::flgHint[i], c.declined) << i;
  }
}

TEST(Hint, TheClosingHintsFollowTheLastOneHelpThenPauseThenNothing) {
  HintWorld world;
  for (int i = 0; i < HINT_COUNT; ++i) {
    auto h = static_cast<Hint>(i);
    if (h != Hint::HELP && h != Hint::PAUSE && h != Hint::BURST) Game::flgHint[i] = true;
  }
  kSituations[1].happen(world, -3);
  ASSERT_TRUE(Showing(Hint::BURST));
  struct Step {
    Hint next;
    bool rightHalf;  // where the tail points: the help button's corner or the menu button's
  } steps[] = {{Hint::HELP, true}, {Hint::PAUSE, false}};
  for (const Step& step : steps) {
    world.Dismiss();
    ASSERT_TRUE(Showing(step.next)) << static_cast<int>(step.next);
    world.RunFrames(30);
    ASSERT_TRUE(world.Balloon().objTail);
    Vector3 tip = world.Balloon().objTail->GetPosition(0);
    EXPECT_EQ(tip.x > 0, step.rightHalf) << tip.x;
    EXPECT_LT(tip.z, 0) << "a lower corner";
    EXPECT_NEAR(world.BalloonViewportY(), 0.75f, 1e-4f) << "the balloon above its corner";
  }
  world.Dismiss();
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  world.RunFrames(FIVE_SECONDS);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY) << "the tutorial is over";
  for (bool shown : Game::flgHint) EXPECT_TRUE(shown);
}

// The points of a burst land with their token; the next frame of play shows the point hint,
// its balloon below the score text at the top.
TEST(Hint, ThePointHintShowsInTheFirstFrameOfPlayAfterThePointsLand) {
  HintWorld world;
  Game::flgHint[static_cast<size_t>(Hint::COMBO)] = true;
  Game::recordSize = 99;  // no new record: its screen would come first
  world.Place(Game::startLevel + 0.5f, 0, -3);
  world.Tap(0.05f, -3);
  int frames = 0;
  while (Game::score < 1 && frames < 600) {
    world.RunFrames(1);
    ++frames;
    ASSERT_EQ(Game::scene, Game::SCENE::PLAY) << "before the points landed";
  }
  ASSERT_GE(Game::score, 1);
  world.RunFrames(1);
  EXPECT_TRUE(Showing(Hint::POINT));
  EXPECT_NEAR(world.BalloonViewportY(), 0.25f, 1e-4f);
}

// The level hints write the player's own level on their picture; the others write nothing.
TEST(Hint, TheLevelHintsShowThePlayersLevel) {
  HintWorld world;
  auto label = [&world]() -> Text* {
    GameObject* o = MyObject::GetChildFromAll(world.Balloon().gameObject(), "LevelLabel");
    return o && o->activeInHierarchy() ? o->GetComponent<Text>() : nullptr;
  };
  Game::level = 1.5f;
  ASSERT_TRUE(Game::ToHint(Hint::LEVEL, {}));
  world.RunFrames(2);
  ASSERT_NE(label(), nullptr);
  EXPECT_EQ(label()->text, "1.5cm");
  EXPECT_GT(label()->color.a, 0.5f) << "shown with the balloon";
  world.Dismiss();
  EXPECT_EQ(label(), nullptr) << "gone with its balloon";

  Game::level = 2.3f;
  ASSERT_TRUE(Game::ToHint(Hint::LEVEL_UP, {}));
  world.RunFrames(2);
  ASSERT_NE(label(), nullptr);
  EXPECT_EQ(label()->text, "2.3cm");
  world.Dismiss();
  ASSERT_TRUE(Game::ToHint(Hint::RECORD, {}));
  world.RunFrames(2);
  EXPECT_EQ(label(), nullptr) << "no number on another hint";
}

TEST(Hint, ABalloonSitsInTheHalfOfTheScreenAwayFromItsTarget) {
  struct Case {
    const char* name;
    float targetViewportY;
    float balloonY;
  } cases[] = {{"LowerHalf", 0.2f, 0.75f}, {"UpperHalf", 0.8f, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HintWorld world;
    Vector3 target = Camera::main()->ViewportToWorldPoint({0.5f, c.targetViewportY, 0});
    ASSERT_TRUE(Game::ToHint(Hint::DAMAGE, {target.x, 0.5f, target.z}));
    world.RunFrames(30);
    EXPECT_NEAR(world.BalloonViewportY(), c.balloonY, 1e-4f);
  }
}

}  // namespace
}  // namespace oil::test
