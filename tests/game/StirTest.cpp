// Stirring: drops laid along a drag, and the shuffled rounds of stir sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "PoolTestWorld.h"
#include "services/Sound.h"

namespace oil::test {
namespace {

// A press at `from`, then one move a frame for `frames` frames along a zigzag across the
// stir area, `step` centimetres a frame; the release comes afterwards.
std::string Zigzag(Vector2 from, float step, int frames) {
  // The rectangle's y is the world's z. Turning one unit inside both edges keeps the whole path
  // within the stir area.
  const Rect& r = Game::rectStir;
  float lo = r.yMin() + 1, hi = r.yMax() - 1;
  std::string s = "f1 press world " + std::to_string(from.x) + " " + std::to_string(from.y) + "\n";
  float z = from.y, dir = 1;
  for (int f = 2; f <= frames + 1; ++f) {
    z += dir * step;
    // A step past a bound is taken back twice over, which leaves the point one step behind where
    // it stood before. With a bound of 4 and a step of 0.15, 3.90 goes to 4.05 and then to 3.75.
    // Each move therefore covers exactly one step, and the drag keeps its speed through the turns.
    if (z > hi || z < lo) {
      dir = -dir;
      z += 2 * dir * step;
    }
    s += "f" + std::to_string(f) + " move world " + std::to_string(from.x) + " " +
         std::to_string(z) + "\n";
  }
  // The press takes frame 1 and the moves frames 2 to frames + 1, so the release needs the frame
  // after them.
  return s + "f" + std::to_string(frames + 2) + " release\n";
}

bool AnyStirSound() {
  // The stir sounds are five neighbouring values of the enum, counted up from STIR.
  for (int i = 0; i < 5; ++i)
    if (Sound::Check(static_cast<Game::SE>(static_cast<int>(Game::SE::STIR) + i))) return true;
  return false;
}

TEST(Stir, AFingerHeldStillLaysNothingAndMakesNoSound) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  // Two seconds is four times the half second that a moving finger needs for its first drop, so
  // time alone must not lay one.
  world.Script("f1 press world 0 0\nf120 release world 0 0");
  world.RunFrames(120);
  EXPECT_TRUE(world.Drops().empty());
  EXPECT_FALSE(AnyStirSound());
}

struct Laid {
  int frame;
  Vector3 position;
};

TEST(Stir, AFastDragLaysItsFirstDropAfterHalfASecondThenAtMostTwoASecondApart) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  world.Script(Zigzag({0, Game::rectStir.yMin() + 1}, 0.15f, 300));  // 9 cm a second
  std::vector<Laid> laid;
  size_t seen = 0;
  // One press, 300 moves and one release make 302 frames.
  for (int f = 1; f <= 302; ++f) {
    world.RunFrames(1);
    std::vector<Oil*> drops = world.Drops();
    // The pool starts empty and the newest drop is last in the list, so a growing count marks the
    // frame in which a drop was laid.
    if (drops.size() > seen) {
      laid.push_back({f, drops.back()->transform().position()});
      seen = drops.size();
      EXPECT_EQ(world.game().countSpawn, 0) << "a stir drop did not restart the timed spawn's wait";
    }
  }
  ASSERT_GE(laid.size(), 2u);
  // The stir's clock starts in the last frame without the finger, the frame before the press.
  EXPECT_GE(laid[0].frame, 30) << "the first drop came before half a second";
  EXPECT_LE(laid[0].frame, 32);
  for (size_t i = 1; i < laid.size(); ++i) {
    EXPECT_GE(laid[i].frame - laid[i - 1].frame, 30) << "drop " << i;
    EXPECT_GE(Vector3::Distance(laid[i].position, laid[i - 1].position),
              Game::STIR_MIN_DISTANCE * 0.95f)
        << "drop " << i << " (physics may nudge a drop a little in its first frame)";
  }
  // With at least 30 frames between drops, 302 frames have room for ten.
  EXPECT_LE(laid.size(), 10u);
}

TEST(Stir, ADragFromOutsideThePoolRecordsItsFirstPointWhenItEnters) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  const Rect& r = Game::rectStir;
  float z = r.yMin() + 2;
  float x0 = r.xMin() - 0.3f;
  // The first two points lie 0.3 and 0.2 left of the stir area, the third 0.5 inside it. The
  // recorded point must be that third one, not the place where the path crosses the edge.
  world.Script("f1 press world " + std::to_string(x0) + " " + std::to_string(z) +
               "\nf2 move world " + std::to_string(x0 + 0.1f) + " " + std::to_string(z) +
               "\nf3 move world " + std::to_string(r.xMin() + 0.5f) + " " + std::to_string(z));
  world.RunFrames(2);
  // A zero vector here means that no point has been recorded yet.
  EXPECT_EQ(world.game().stirBefPoint, Vector3());
  world.RunFrames(1);
  EXPECT_NEAR(world.game().stirBefPoint.x, r.xMin() + 0.5f, 1e-3f);
  EXPECT_NEAR(world.game().stirBefPoint.z, z, 1e-3f);
}

// Each round of five sounds plays every stir sound once; the order is drawn anew each round.
TEST(Stir, EveryRoundOfFiveSoundsPlaysEachStirSoundOnceInAShuffledOrder) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game& game = world.game();
  world.Script(Zigzag({0, Game::rectStir.yMin() + 1}, 0.2f, 30 * 30));
  std::vector<int> played;
  int16_t index = game.stirSoundIndex;
  for (int f = 0; f < 30 * 30 && played.size() < 20; ++f) {
    world.RunFrames(1);
    // A sound is noticed by its index moving on, so frames in which it stays the same are passed
    // over.
    if (game.stirSoundIndex == index) continue;
    index = game.stirSoundIndex;
    // The index already stands one past the entry just played. Reading the table afterwards works
    // only while a new shuffle waits for the next round's first sound; a shuffle right after the
    // fifth would hide what was played.
    int id = game.stirSoundTable[index - 1];
    played.push_back(id);
    EXPECT_TRUE(Sound::Check(static_cast<Game::SE>(static_cast<int>(Game::SE::STIR) + id)));
  }
  ASSERT_EQ(played.size(), 20u);
  std::vector<std::vector<int>> rounds;
  for (size_t r = 0; r < 4; ++r) {
    std::vector<int> round(played.begin() + r * 5, played.begin() + r * 5 + 5);
    // The round is stored before it is sorted, because the comparison of orders below needs it as
    // played.
    rounds.push_back(round);
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, (std::vector<int>{0, 1, 2, 3, 4})) << "round " << r;
  }
  bool reshuffled = false;
  // One round that differs from the first is enough, since a fair shuffle may repeat an order now
  // and then.
  for (size_t r = 1; r < rounds.size(); ++r) reshuffled = reshuffled || rounds[r] != rounds[0];
  EXPECT_TRUE(reshuffled) << "every round had the same order";
}

}  // namespace
}  // namespace oil::test
